#pragma once
// A script that drives a screen the way a player would, one line a step, so any page or popup
// can be opened, checked and pictured end to end, headless or in the window. Lines:
//
//   press <object path>                   taps the element's centre (it must be shown and top-most)
//   key <name>                            a key press; "back" (or "Escape") is the back key
//   frames <n>                            runs n frames
//   wait <seconds>                        runs the frames of that many seconds
//   until <object path> active|inactive [<seconds>]   runs frames until it holds (default 10 s)
//   until <object path> text <text>       runs frames until the element reads <text> (10 s)
//   expect <object path> text <text>      the element's text is exactly <text>
//   expect <object path> active|inactive  the object is (not) shown now
//   shot <file.png>                       saves the screen as a PNG
//   video watched|skipped|failed          the answer of the next rewarded video
//   dialog yes|no                         answers the open yes/no question
//   autoplay on|off                       the AI plays the player's fighter in matches started later
//   network on|off                        the network counts as reachable (or not) from now on
//   drag <object path> <dx> <dy>          presses the element's centre, moves by (dx, dy), lets go
//
// Blank lines and lines starting with '#' are skipped. Object paths are names joined by '/',
// from a root object, like "UIRoot_Popup/UIPopupManager/Pop_Notice/OKOnly/OK". A press, key
// or dialog line runs one frame after it, so what it asked for is applied. An until line does not
// count the frames run while a web request is on its way, so a server's answer is waited for
// however fast frames run. Numbers past what the frame counter holds are refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class UiScript {
public:
    // Runs one frame (and draws it, in the window); false once the game has ended.
    using FrameStep = std::function<bool()>;

    struct Result {
        bool ok = true;
        int line = 0;          // the failing line's number, from 1
        std::string text;      // the failing line as written
        std::string reason;
        // "script line 7 (press Foo): Foo is hidden"
        std::string Message() const;
    };

    // A script with a line that is not a command fails to parse, naming that line.
    static std::optional<UiScript> Parse(std::string_view source, Result* error);
    static std::optional<UiScript> Load(const std::string& path, Result* error);

    // Relative shot files go below this folder (default: the working folder).
    void SetShotFolder(std::string folder) { shotFolder_ = std::move(folder); }

    // Runs every line in order; stops at the first one that is not met.
    Result Run(World& world, const FrameStep& frame) const;
    // One frame of the headless world.
    static FrameStep Headless(World& world);

    int lineCount() const { return static_cast<int>(lines_.size()); }

private:
    enum class Op { Press, Key, Frames, Wait, Until, UntilText, ExpectText, ExpectActive, Shot, Video, Dialog, Autoplay, Network, Drag };
    struct Line {
        Op op;
        int number;
        std::string text;  // as written
        std::string path;  // object path, key name, file, or answer word
        std::string value; // expected text
        bool flag = false; // active / on / yes
        double amount = 0; // frames or seconds
        double dx = 0, dy = 0;  // a drag's way
    };
    static std::optional<Line> ParseLine(std::string_view text, int number, std::string* why);

    std::vector<Line> lines_;
    std::string shotFolder_;
};

}  // namespace eng
