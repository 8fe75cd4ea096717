#pragma once
// The settings: sound and notifications on and off, the display language, the game-services
// sign-in with cloud save and load, the review page, the achievements screen and the reset to a
// new player. Every change is stored at once; the labels show a word followed by "ON" or "OFF".
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"

class UIPopup_Setting : public UIPopup {
public:
    static constexpr const char* kLoginStateKey = "GPlayLoginState";
    static constexpr int kSoundWord = 402, kNotificationWord = 403, kLanguageWord = 404, kGooglePlayWord = 405,
                         kReviewWord = 406;
    static constexpr int kSaveDoneWord = 445, kSaveFailedWord = 453, kLoadQuestionWord = 446, kLoadDoneWord = 447,
                         kLoadFailedWord = 475;
    // The game's own words: the reset question and its answer.
    static constexpr int kResetQuestionWord = 8900, kResetDoneWord = 8901;
    static constexpr int kLanguageCount = 15;

    void Open();
    void OnSound();
    void OnNotification();
    void OnLanguage();
    void OnGooglePlay();
    void OnReview();
    void OnShowAchievement();
    void OnReset();
    void OnSave();
    void OnLoad();

    void SetSound();
    void SetNotification();
    void SetLanguage();
    void SetGooglePlay();
    void SetReview();

    void Awake() override;

private:
    void BindWidgets();
    void SignIn();
    // After the player record was replaced: today's missions, the main page and the saved
    // amounts on the currency display.
    void ReloadGame();
    // Every label again, in the current language.
    void RelabelAll();
    std::string Word(int code, eng::Text& text) const;

    eng::WidgetRef<eng::Text> Sound{"ButtonSound/Label"};
    eng::WidgetRef<eng::Text> Notification{"ButtonNotification/Label"};
    eng::WidgetRef<eng::Text> Language{"ButtonLanguage/Label"};
    eng::WidgetRef<eng::Text> GooglePlay{"ButtonGooglePlay/Label"};
    eng::WidgetRef<eng::Text> Review{"ButtonReview/Label"};
    eng::WidgetRef<eng::GameObject> GameSaveLoad{"GameSaveLoad"};
    std::string sound, notification, language, googleplay;
    bool bound_ = false;
};
