#include "flow/tutorial/TutorialProgress.h"

#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "flow/tutorial/UITutorialManager.h"

int TutorialProgress::ResumeStep(bool roundCleared) {
    const int saved = eng::Prefs::Current().GetInt(kKey, 0);
    // Only the one step after the match is a place to go on from; anything else starts afresh.
    if (saved == UITutorialManager::kAfterMatchStep) return saved;
    // A run stopped between the match's rewards and the note of its end: the round is cleared all
    // the same, and replaying it would pay it twice.
    return roundCleared ? UITutorialManager::kAfterMatchStep : 0;
}

void TutorialProgress::Save(int step) { eng::Prefs::Current().SetInt(kKey, step); }

void TutorialProgress::Clear() { eng::Prefs::Current().SetInt(kKey, 0); }
