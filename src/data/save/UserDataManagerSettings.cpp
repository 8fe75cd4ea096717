// The settings record: sound, notifications, language, review, run count and nickname changes.
#include "data/save/UserDataManager.h"

// Reads and writes settings held in one shared record, userEtcInfo. Each setter stores its value
// as given and then calls SaveEtcInfo, so no separate save step is needed.
int UserDataManager::GetSoundState() const { return userEtcInfo.soundState; }

void UserDataManager::SetSoundState(int s) {
    userEtcInfo.soundState = s;
    SaveEtcInfo();
}

int UserDataManager::GetNotificationState() const { return userEtcInfo.notificationState; }

void UserDataManager::SetNotificationState(int s) {
    userEtcInfo.notificationState = s;
    SaveEtcInfo();
}

int UserDataManager::GetLanguageType() const { return userEtcInfo.languageType; }

void UserDataManager::SetLanguageState(int language) {
    userEtcInfo.languageType = language;
    SaveEtcInfo();
}

int UserDataManager::GetReviewState() const { return userEtcInfo.reviewState; }

void UserDataManager::SetReviewState(int s) {
    userEtcInfo.reviewState = s;
    SaveEtcInfo();
}

int UserDataManager::GetGameRunCount() const { return userEtcInfo.gameRunCount; }
// True only while the count is 0: the first UpdateChangeNickName makes it 1 and closes the change
// for good, as nothing here lowers it.
bool UserDataManager::ChangeNickNameEnable() const { return userEtcInfo.changeNickNameCount == 0; }

void UserDataManager::UpdateChangeNickName() {
    userEtcInfo.changeNickNameCount += 1;
    SaveEtcInfo();
}
