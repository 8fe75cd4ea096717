#pragma once
// Until the lobby's left and right panels arrive, this does for the upgrade pages (2, 3 and 9)
// what they will: it prepares the upgrade view at start-up, shows the character last announced
// by CharacterChange or SelectCharacterFromTraining (the first owned one before any) when an
// upgrade page opens, redraws the character card after a level-up and hands the UI messages to
// the view.
#include "lobby/UILobby.h"

class UICharacterInfo;
class UICharacterUpgrade;
class UICharacterUpgradeInfo;
namespace eng {
class Image;
}

class UpgradePageHost : public UILobby {
public:
    void Init() override;
    void ChangePage(UIPage page) override;
    void OnMessage(const UIMessage& message) override;
    int characterNo() const { return characterNo_; }
    UICharacterUpgrade* upgrade() {
        Bind();
        return upgrade_;
    }
    UICharacterUpgradeInfo* info() {
        Bind();
        return info_;
    }

    void Awake() override { Bind(); }

private:
    void Bind();

    eng::Image* icon_ = nullptr;
    UICharacterInfo* card_ = nullptr;
    UICharacterUpgradeInfo* info_ = nullptr;
    UICharacterUpgrade* upgrade_ = nullptr;
    int characterNo_ = 0;
    bool shown_ = false;
    bool bound_ = false;
};
