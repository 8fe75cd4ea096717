#pragma once
// The front of match-clip sharing. The game has no clip service, so nothing makes it ready and
// the share buttons of the result popups change nothing.
#include "core/SceneSingleton.h"

class HighscoreShare : public SceneSingleton<HighscoreShare> {
public:
    void Share() {}  // acts only when ready, and nothing sets ready
    void Setup() { ready = true; }
    bool IsReady() const { return ready; }
    void StartRecording() {
        if (ready) startRecording = true;
    }
    void StopRecording() {
        if (ready) startRecording = false;
    }

    bool ready = false;
    bool startRecording = false;
};
