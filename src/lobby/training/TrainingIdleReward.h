#pragma once
// The training rooms' earnings while the game was away: every occupied room's store grows by its
// per-second gold and gems for the seconds since the saved logout time (up to the room's caps),
// the logout time is cleared in the same save, and the cards are told (UpdateTrainingReward).
// The game flow controller runs it at start-up and on each return to the foreground.
class TrainingIdleReward {
public:
    // `now` is TimeManager's current time in seconds. False when nothing was credited.
    static bool Credit(int now);
    // The way out: the logout time becomes `now`.
    static void Leave(int now);
};
