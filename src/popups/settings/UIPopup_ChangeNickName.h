#pragma once
// The player's one rename: a name of 1 to 14 characters without the filtered signs, moved on the
// rank server first. The new name is stored only once the server has moved the board entry
// (answer 1); then the rename is used up, the highscore popup's cached row and the lobby take
// the name and the relay and three-against-three league profiles are uploaded again. Any other
// answer (or none) asks the board which id it holds: the new one counts as answer 1, the old
// one keeps the old name and tells the player, and with no answer the rename stays pending
// until the next start settles it.
#include <functional>
#include <string>

#include "online/rank/PendingRename.h"

#include "flow/shell/UIPopup.h"

namespace eng {
class InputField;
}

class RankDataManager;

class UIPopup_ChangeNickName : public UIPopup {
public:
    static constexpr int kMaxLength = 14;  // in UTF-16 units
    static constexpr int kRenameFailedWord = 8520;

    // 0 for a sign names may not hold (the field drops it), else the character itself.
    static char32_t MyValidate(char32_t c);
    // A name's length as the rule counts it (UTF-16 units).
    static int NameLength(const std::string& utf8);

    // At start: settles a rename whose outcome was not known, then calls `then`.
    static void SettlePendingRename(std::function<void()> then);

    void Open();
    void OnOK();
    void OnCancel() { OnClosePopup(); }

    void Awake() override;

private:
    void BindWidgets();
    static void OnRenamed(int code, const std::string& newName, const std::string& prevUserKey);
    // tell: the player is waiting on the popup's loading sign and hears of a failure.
    static void Settled(PendingRename::Outcome outcome, const std::string& newName, const std::string& prevUserKey,
                        bool tell);
    static void Renamed(const std::string& newName, const std::string& prevUserKey);
    // Asks the board which id it holds and settles the rename by the answer, then `then`.
    static void AskBoard(RankDataManager& rank, const std::string& newName, const std::string& prevUserKey, bool tell,
                         std::function<void()> then = {});

    eng::InputField* inputNickName = nullptr;
    std::string nickName;  // the name shown at opening
    bool bound_ = false;
};
