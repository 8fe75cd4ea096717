/*
 * Reads a text script into a list of lines and plays it against a world with taps, drags and keys.
 * Load hands the file's text to Parse, which gives back either the whole script or its first bad
 * line. Run takes the lines in order and advances the game only through the frame callback, such
 * as the one Headless makes; it stops at the first line that fails or when the game ends. Objects
 * are looked up by path again for each line, because the frames in between may have changed the
 * scene.
 */
#include "engine/script/UiScript.h"

#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <typeinfo>
#include <fstream>
#include <sstream>

#include "engine/host/Network.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/host/YesNoDialog.h"
#include "engine/input/Input.h"
#include "engine/net/HttpService.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"

namespace eng {
namespace {

// The bound in seconds for an "until" line that names none, and for "until ... text", which cannot
// name one.
constexpr double kUntilSeconds = 10;

// The carriage return is cut only at the end, for files with Windows line endings. The result is a
// view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The first word, and the rest after it.
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
    // Only the blanks around the cut are dropped; those inside the rest stay, so a press path may
    // hold spaces. Empty input gives two empty views.
    s = Trim(s);
    const auto space = s.find_first_of(" \t");
    if (space == std::string_view::npos) return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space + 1))};
}

// The copy is there because strtod needs a terminated string. The end check refuses "3x", isfinite
// refuses "inf" and "nan", and the last test refuses "-1". out may be written even when the answer
// is false.
bool ReadNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    std::string w(word);
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && out >= 0;
}

// A movement: either way.
bool ReadSigned(std::string_view word, double& out) {
    // The same checks as ReadNumber without the lower bound, so "-120" is a valid distance.
    if (word.empty()) return false;
    std::string w(word);
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Rounds up, so a wait is never cut short: 0.51 s is 30.6 frames and gives 31. The small amount
// taken off keeps a quotient that rounding put just above 30 from becoming 31. Callers keep
// seconds within kMostSeconds, so the result fits an int.
int FramesOf(double seconds) { return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)); }

// Frame counts and seconds a line may hold: any more would not fit the frame counter.
constexpr double kMostFrames = INT_MAX;
// One frame below the limit, to leave room for FramesOf rounding up.
constexpr double kMostSeconds = (kMostFrames - 1) * kFrameSeconds;

// Whether a web request of the world is still running (none when the world has no service).
bool RequestInFlight(const World& world) {
    // The entry is looked up under HttpService's own type, which is what the static_cast relies
    // on. A null result stays null and counts as no request.
    const auto* service = static_cast<const HttpService*>(world.RegisteredSingleton(typeid(HttpService)));
    return service && service->pendingCount() > 0;
}

// A steady clock, so a change of the system time cannot stretch or cut a wait. Only differences
// between two readings mean anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Any object on the path, shown or not: the first segment names a root (or, for a single
// name, any object of that name).
GameObject* FindAny(const World& world, std::string_view path) {
    // World::Find passes over hidden objects, but lines such as "until menu inactive" have to see
    // them. When two roots share the first segment, the second is tried if the first has no such
    // child.
    const auto slash = path.find('/');
    for (auto& r : world.roots()) {
        if (r->destroyed()) continue;
        if (slash != std::string_view::npos) {
            if (r->name() == path.substr(0, slash))
                if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
            continue;
        }
        if (r->name() == path) return r.get();
        if (GameObject* g = r->FindChild(path)) return g;
    }
    return nullptr;
}

// Climbs to the root and puts each name in front, giving "menu/panel/button", the form scripts
// use. It names the covering object in failure messages.
std::string PathOf(const GameObject* g) {
    std::string path = g->name();
    for (const GameObject* p = g->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// A shown UI element a finger can be put on, or why there is none.
struct Touchable {
    // target and rect are both set or both null, and why is filled only when they are null, so
    // callers need to test target alone.
    GameObject* target = nullptr;
    RectTransform* rect = nullptr;
    std::string why;
};

// The checks go from missing to hidden to not a UI element, so the reason names the first thing
// wrong. An object under a hidden parent counts as hidden too.
Touchable FindTouchable(const World& world, const std::string& path) {
    GameObject* target = FindAny(world, path);
    if (!target) return {nullptr, nullptr, fmt::format("there is no {}", path)};
    if (!target->activeInHierarchy()) return {nullptr, nullptr, fmt::format("{} is hidden", path)};
    auto* rect = target->GetComponent<RectTransform>();
    if (!rect) return {nullptr, nullptr, fmt::format("{} is not a UI element", path)};
    return {target, rect, {}};
}

Vec2 CentreOf(const RectTransform& rect) {
    const Rect r = rect.WorldRect();
    // A rect at x 100 with width 40 has its centre at 120.
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

std::string UiScript::Result::Message() const {
    if (ok) return "the script ran to its end";
    return fmt::format("script line {} ({}): {}", line, text, reason);
}

// On failure the result is empty and *why holds the reason, so why must not be null. The operation
// set at the start is a placeholder that each accepted command replaces.
std::optional<UiScript::Line> UiScript::ParseLine(std::string_view text, int number, std::string* why) {
    Line line{Op::Frames, number, std::string(Trim(text))};
    auto [command, rest] = Split(text);
    // "drag menu/knob 30 -5" gives command "drag", rest "menu/knob 30 -5", first "menu/knob" and
    // tail "30 -5". Commands that take one free-form argument use rest, the others first and tail.
    auto [first, tail] = Split(rest);
    auto need = [&](bool ok, const char* usage) {
        if (!ok) *why = fmt::format("expected \"{}\"", usage);
        return ok;
    };
    if (command == "press") {
        if (!need(!rest.empty(), "press <object path>")) return std::nullopt;
        line.op = Op::Press;
        line.path = rest;
    } else if (command == "key") {
        if (!need(!rest.empty() && tail.empty(), "key <name>")) return std::nullopt;
        line.op = Op::Key;
        line.path = rest;
    } else if (command == "frames" || command == "wait") {
        const bool frames = command == "frames";
        // "wait 2.5" passes and "frames 2.5" does not. The whole-number test comes after
        // ReadNumber in the chain because it reads the amount that call stores.
        if (!need(tail.empty() && ReadNumber(first, line.amount) && (!frames || line.amount == std::floor(line.amount)),
                  frames ? "frames <n>" : "wait <seconds>"))
            return std::nullopt;
        // Run turns the amount into an int frame count, so a larger one has to be refused here.
        if (line.amount > (frames ? kMostFrames : kMostSeconds)) {
            *why = fmt::format("{} is more {} than a script can run", first, frames ? "frames" : "seconds");
            return std::nullopt;
        }
        line.op = frames ? Op::Frames : Op::Wait;
    } else if (command == "until") {
        auto [state, seconds] = Split(tail);
        // Set before the optional number is read, which then overwrites it.
        line.amount = kUntilSeconds;
        line.path = first;
        // Everything after "text" is the text to wait for, digits included: "until menu/score text
        // 12 30" waits for "12 30". It returns here because the checks below would read that part
        // as seconds.
        if (state == "text" && !first.empty()) {
            line.op = Op::UntilText;
            line.value = seconds;
            return line;
        }
        if (!need(!first.empty() && (state == "active" || state == "inactive") &&
                      (seconds.empty() || ReadNumber(seconds, line.amount)),
                  "until <object path> active|inactive [<seconds>]"))
            return std::nullopt;
        if (line.amount > kMostSeconds) {
            *why = fmt::format("{} is more seconds than a script can run", seconds);
            return std::nullopt;
        }
        line.op = Op::Until;
        line.flag = state == "active";
    } else if (command == "expect") {
        auto [what, value] = Split(tail);
        if (what == "text" && !first.empty()) {
            line.op = Op::ExpectText;
            // The value may be empty, which asks for an empty text.
            line.value = value;
        } else if ((what == "active" || what == "inactive") && value.empty() && !first.empty()) {
            line.op = Op::ExpectActive;
            line.flag = what == "active";
        } else {
            need(false, "expect <object path> text <text>");
            return std::nullopt;
        }
        line.path = first;
    } else if (command == "shot") {
        if (!need(!rest.empty(), "shot <file.png>")) return std::nullopt;
        line.op = Op::Shot;
        line.path = rest;
    } else if (command == "video") {
        // Run treats any word other than "watched" and "skipped" as failed, so an unknown one has
        // to be stopped here.
        if (!need(rest == "watched" || rest == "skipped" || rest == "failed", "video watched|skipped|failed"))
            return std::nullopt;
        line.op = Op::Video;
        line.path = rest;
    } else if (command == "dialog") {
        if (!need(rest == "yes" || rest == "no", "dialog yes|no")) return std::nullopt;
        line.op = Op::Dialog;
        line.flag = rest == "yes";
    } else if (command == "drag") {
        // dy takes all that is left, so in "drag knob 1 2 3" it is "2 3", which ReadSigned
        // refuses. A missing dy is empty and refused as well.
        auto [dx, dy] = Split(tail);
        double x = 0, y = 0;
        if (!need(!first.empty() && ReadSigned(dx, x) && ReadSigned(dy, y), "drag <object path> <dx> <dy>"))
            return std::nullopt;
        line.op = Op::Drag;
        line.path = first;
        line.dx = x;
        line.dy = y;
    } else if (command == "network") {
        if (!need(rest == "on" || rest == "off", "network on|off")) return std::nullopt;
        line.op = Op::Network;
        line.flag = rest == "on";
    } else if (command == "autoplay") {
        if (!need(rest == "on" || rest == "off", "autoplay on|off")) return std::nullopt;
        line.op = Op::Autoplay;
        line.flag = rest == "on";
    } else {
        *why = fmt::format("unknown command \"{}\"", command);
        return std::nullopt;
    }
    return line;
}

// All or nothing: the first bad line ends the parse and no partial script comes back. error may be
// null when the caller does not want the reason.
std::optional<UiScript> UiScript::Parse(std::string_view source, Result* error) {
    UiScript script;
    std::istringstream in{std::string(source)};
    std::string raw;
    // number goes up for blank and comment lines too, so it matches the line in an editor.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string_view text = Trim(raw);
        // "#" starts a comment only as the first character after blanks; later in a line it
        // belongs to the command.
        if (text.empty() || text.front() == '#') continue;
        std::string why;
        auto line = ParseLine(text, number, &why);
        if (!line) {
            if (error) *error = Result{false, number, std::string(text), why};
            return std::nullopt;
        }
        script.lines_.push_back(std::move(*line));
    }
    return script;
}

std::optional<UiScript> UiScript::Load(const std::string& path, Result* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = Result{false, 0, path, "the script cannot be read"};
        return std::nullopt;
    }
    std::stringstream all;
    all << in.rdbuf();
    return Parse(all.str(), error);
}

// The callback answers false once the game has quit, both before a step and after the step in
// which it quit. It holds a reference, so the world must outlive it.
UiScript::FrameStep UiScript::Headless(World& world) {
    return [&world] {
        if (world.quitting()) return false;
        world.Step();
        return !world.quitting();
    };
}

UiScript::Result UiScript::Run(World& world, const FrameStep& frame) const {
    // One pointer serves every line of the run.
    UiInput pointer(world);
    for (const Line& line : lines_) {
        auto fail = [&](std::string reason) { return Result{false, line.number, line.text, std::move(reason)}; };
        // A game that has ended runs no more lines: only a line that still had to be met fails.
        auto ended = [&]() { return Result{true, line.number, line.text, "the game ended"}; };
        switch (line.op) {
            case Op::Press: {
                const Touchable t = FindTouchable(world, line.path);
                if (!t.target) return fail(t.why);
                GameObject* target = t.target;
                // A Selectable is not required: an object without one can still be pressed. One
                // that has it must be interactable.
                if (auto* s = target->GetComponent<Selectable>(); s && !s->interactable())
                    return fail(fmt::format("{} does not react now", line.path));
                const Vec2 centre = CentreOf(*t.rect);
                GameObject* hit = UiRoot::HitTestAll(world, centre);
                if (!hit) return fail(fmt::format("{} takes no taps", line.path));
                // The hit may be a part inside the target, such as a button's label. Anything else
                // lies on top and would take the tap instead.
                if (hit != target && !hit->IsChildOf(target))
                    return fail(fmt::format("{} is covered by {}", line.path, PathOf(hit)));
                pointer.Tap(centre);
                // One frame lets the game react before the next line looks at it.
                if (!frame()) return ended();
                break;
            }
            case Op::Key:
                if (line.path == "back" || line.path == "Back" || line.path == "Escape") Input::PressBack();
                else Input::PressKey(line.path);
                if (!frame()) return ended();
                break;
            case Op::Frames:
            case Op::Wait: {
                // ParseLine has bounded both amounts, so the conversions fit. "frames 0" runs no
                // frame and the script goes on.
                const int n = line.op == Op::Frames ? static_cast<int>(line.amount) : FramesOf(line.amount);
                for (int i = 0; i < n; ++i)
                    if (!frame()) return ended();
                break;
            }
            case Op::Until:
            case Op::UntilText: {
                const Text* lastText = nullptr;
                // Looks the object up anew at each call, since it may be made, destroyed or
                // replaced while frames run. lastText is refreshed with it, and no frame runs
                // between the last call and the failure message that reads it.
                auto met = [&] {
                    GameObject* g = FindAny(world, line.path);
                    if (line.op == Op::UntilText) {
                        lastText = g ? g->GetComponent<Text>() : nullptr;
                        return lastText && lastText->text() == line.value;
                    }
                    // A missing object counts as not shown, so "until popup inactive" is also met
                    // when the popup has been destroyed.
                    const bool shown = g && g->activeInHierarchy();
                    return shown == line.flag;
                };
                // Frames run while a server is still to answer do not count toward the bound: a
                // run without a window steps thousands of frames while a loaded machine's server
                // takes its milliseconds. Every request ends within its own real-time bound, and
                // past that every frame counts, so the line always ends.
                const int limit = FramesOf(line.amount);
                // Past this moment frames count even with a request in flight. For a 10 s line
                // that is 10 s of real time plus the service's timeout.
                const double realBound = SteadySeconds() + line.amount + HttpService::kTimeoutSeconds;
                // Tested before any frame, so a state already reached costs none, and a bound of 0
                // s means a single look.
                bool ok = met();
                for (int counted = 0; counted < limit && !ok;) {
                    // At 10 s the limit is 600. A frame begun with a request in flight leaves
                    // counted as it is, so the loop may run more than 600 frames.
                    if (!RequestInFlight(world) || SteadySeconds() > realBound) ++counted;
                    if (!frame()) return fail("the game ended first");
                    ok = met();
                }
                if (!ok && line.op == Op::UntilText)
                    return fail(fmt::format("{} did not read \"{}\" within {} s (it reads \"{}\")", line.path,
                                            line.value, line.amount, lastText ? lastText->text() : "no text"));
                if (!ok)
                    return fail(fmt::format("{} was not {} within {} s", line.path, line.flag ? "shown" : "hidden",
                                            line.amount));
                break;
            }
            case Op::ExpectText: {
                // No frame runs for an expect line: it judges what the line before left behind.
                // Hidden objects are found too, and the text must match exactly.
                GameObject* g = FindAny(world, line.path);
                if (!g) return fail(fmt::format("there is no {}", line.path));
                auto* text = g->GetComponent<Text>();
                if (!text) return fail(fmt::format("{} has no text", line.path));
                if (text->text() != line.value) return fail(fmt::format("its text is \"{}\"", text->text()));
                break;
            }
            case Op::ExpectActive: {
                GameObject* g = FindAny(world, line.path);
                // "expect popup inactive" passes for a missing object as well. Only the failure
                // message tells missing from hidden.
                const bool shown = g && g->activeInHierarchy();
                if (shown != line.flag)
                    return fail(fmt::format("{} is {}", line.path, g ? (shown ? "shown" : "hidden") : "missing"));
                break;
            }
            case Op::Shot: {
                std::filesystem::path file(line.path);
                // The shot folder applies to relative paths only; an absolute path is used as
                // written.
                if (file.is_relative() && !shotFolder_.empty()) file = std::filesystem::path(shotFolder_) / file;
                std::error_code ec;
                // The error_code form reports trouble without throwing. ec is not read, because
                // the result of Save decides whether the line fails.
                if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
                if (!Screenshot::Save(world, file.string())) return fail("the picture could not be saved");
                break;
            }
            case Op::Video:
                // Runs no frame: it sets the answer that a video set off by a later line will get.
                ScriptedAnswers::SetVideoAnswer(line.path == "watched"   ? VideoAnswer::Watched
                                                : line.path == "skipped" ? VideoAnswer::Skipped
                                                                         : VideoAnswer::Failed);
                break;
            case Op::Dialog:
                // The question must be open already, so a script has to run the frames that bring
                // it up before this line.
                if (!YesNoDialog::AnswerOpen(line.flag)) return fail("no question is open");
                if (!frame()) return ended();
                break;
            case Op::Autoplay:
                ScriptedAnswers::SetAutoplay(line.flag);
                break;
            case Op::Drag: {
                const Touchable t = FindTouchable(world, line.path);
                if (!t.target) return fail(t.why);
                GameObject* target = t.target;
                const Vec2 from = CentreOf(*t.rect);
                // Only the starting point has to be free. The finger may then pass over other
                // objects.
                GameObject* hit = UiRoot::HitTestAll(world, from);
                if (!hit || (hit != target && !hit->IsChildOf(target)))
                    return fail(fmt::format("{} is covered by {}", line.path, hit ? PathOf(hit) : "nothing"));
                // The finger moves in ten even steps, a frame each, then lifts.
                constexpr int kSteps = 10;
                pointer.Press(from);
                // Each point is worked out from the start, so rounding does not add up: with dx 50
                // the moves are 5, 10 and so on to 50. It begins at 1 because Press already put
                // the finger at the start, and the last move lands where Release lifts it.
                for (int i = 1; i <= kSteps; ++i) {
                    const float f = static_cast<float>(i) / kSteps;
                    pointer.Move({from.x + static_cast<float>(line.dx) * f, from.y + static_cast<float>(line.dy) * f});
                    // If the game ends here, the run is over and no release is sent.
                    if (!frame()) return ended();
                }
                pointer.Release({from.x + static_cast<float>(line.dx), from.y + static_cast<float>(line.dy)});
                if (!frame()) return ended();
                break;
            }
            case Op::Network:
                Network::SetReachable(line.flag);
                break;
        }
    }
    // Reached when every line was met; a script without lines gets here without running a frame.
    return {};
}

}  // namespace eng
