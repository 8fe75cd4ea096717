#pragma once
// The player's one rename: a name of 1 to 14 characters without the filtered signs, moved on the
// rank server first. The new name is stored only once the server has moved the board entry
// (answer 1); then the rename is used up, the highscore popup's cached row and the lobby take
// the name and the relay and three-against-three league profiles are uploaded again. Any other
// answer keeps the old name and tells the player.
#include <string>

#include "flow/shell/UIPopup.h"

namespace eng {
class InputField;
}

class UIPopup_ChangeNickName : public UIPopup {
public:
    static constexpr int kMaxLength = 14;  // in UTF-16 units
    static constexpr int kRenameFailedWord = 8520;

    // 0 for a sign names may not hold (the field drops it), else the character itself.
    static char32_t MyValidate(char32_t c);
    // A name's length as the rule counts it (UTF-16 units).
    static int NameLength(const std::string& utf8);

    void Open();
    void OnOK();
    void OnCancel() { OnClosePopup(); }

    void Awake() override;

private:
    void BindWidgets();
    static void OnRenamed(int code, const std::string& newName, const std::string& prevUserKey);

    eng::InputField* inputNickName = nullptr;
    std::string nickName;  // the name shown at opening
    bool bound_ = false;
};
