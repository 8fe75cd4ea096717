/*
 * Each log line goes through one process-wide sink, which starts as a stderr printer. A capture
 * swaps in its own sink and puts the earlier one back when destroyed, so nested captures must end
 * in reverse order.
 */
#include "engine/util/Log.h"

#include <cstdio>

namespace eng {
namespace {

bool g_verbose = false;

void StderrSink(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !g_verbose) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

LogCapture::LogCapture() {
    // Filtering by verbosity happens in the stderr sink, so a capture also gets Info lines that
    // would not be printed.
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
