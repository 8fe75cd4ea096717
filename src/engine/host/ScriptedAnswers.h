#pragma once
// What a script decides for the host's services that have no player to ask headless: the
// answer the next rewarded video gives, and whether the AI plays the player's fighter.
// The video answer is read by the desktop's rewarded video (engine/host/RewardedVideo) and, until
// the advertising front is wired everywhere, by platform/ads/ScriptedRewardVideo. Autoplay is read
// when today's duel builds the battle screen.
namespace eng {

enum class VideoAnswer { Watched, Skipped, Failed };

class ScriptedAnswers {
public:
    static void SetVideoAnswer(VideoAnswer answer);
    // Watched until a script says otherwise.
    static VideoAnswer videoAnswer();

    static void SetAutoplay(bool on);
    static bool autoplay();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace eng
