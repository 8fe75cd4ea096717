#pragma once
// Where an interrupted first-play tutorial goes on. Once its match is over, the lesson's round,
// its rewards and its free chest are the player's: a run stopped after that (the game killed, the
// phone switched off) must not play them again, so the next start goes on from the lobby's steps.
// Kept in the preferences beside the player record; a new player has none.
class TutorialProgress {
public:
    static constexpr const char* kKey = "TutorialResumeStep";
    // The step the next start of the first-play tutorial enters; 0: from the beginning.
    // `roundCleared`: the saved world tour is past its first round (the lesson's match was won).
    static int ResumeStep(bool roundCleared);
    static void Save(int step);
    static void Clear();
};
