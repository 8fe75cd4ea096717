/*
 * Holds the scripted choices in one process-wide record that lasts until it is set again or reset;
 * reading an answer does not use it up.
 */
#include "engine/host/ScriptedAnswers.h"

namespace eng {
namespace {

struct Answers {
    VideoAnswer video = VideoAnswer::Watched;
    bool autoplay = false;
};

Answers& State() {
    static Answers a;
    return a;
}

}  // namespace

void ScriptedAnswers::SetVideoAnswer(VideoAnswer answer) { State().video = answer; }
VideoAnswer ScriptedAnswers::videoAnswer() { return State().video; }
void ScriptedAnswers::SetAutoplay(bool on) { State().autoplay = on; }
bool ScriptedAnswers::autoplay() { return State().autoplay; }
// Takes the defaults from the initialisers in Answers, so a new field is reset too.
void ScriptedAnswers::Reset() { State() = Answers{}; }

}  // namespace eng
