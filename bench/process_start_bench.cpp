// The whole `tobrel` process, as a shell starts it: a headless test match (`--headless --match
// 1on1 --seed 7`, goal: at most 15 ms) and the start alone, which plays nothing (`--match
// nosuchmode`: the dynamic loader, static set-up and the command line), each beside a process
// that does nothing (/bin/true) started the same way in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end with its output thrown away; the exit status, or -1.
int Run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_Process(benchmark::State& state, std::vector<std::string> argv, int expected) {
    argv.insert(argv.begin(), TOBREL_APP_PATH);
    double game = 0, nothing = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (Run(argv) != expected) {
            state.SkipWithError("tobrel did not run as expected");
            return;
        }
        game += Seconds(std::chrono::steady_clock::now() - t0);
        t0 = std::chrono::steady_clock::now();
        Run({"/bin/true"});
        nothing += Seconds(std::chrono::steady_clock::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tobrel_ms"] = game / n * 1e3;
    state.counters["true_ms"] = nothing / n * 1e3;
    state.counters["over_true"] = game / nothing;
}
BENCHMARK_CAPTURE(BM_Process, match_1on1_seed7, {"--headless", "--match", "1on1", "--seed", "7"}, 0)
    ->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, start_only, {"--headless", "--match", "nosuchmode"}, 1)
    ->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
