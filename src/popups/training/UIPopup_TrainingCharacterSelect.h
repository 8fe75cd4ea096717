#pragma once
// The picker of an empty training room: the character list of the lobby; the centred character
// is stationed with Select when it is owned and trains nowhere else, shows a greyed button when
// it already trains, and can be bought for its gold or gem price when it is not owned (a bought
// character still waits for Select). The slot is saved before the room is told
// (SelectTrainingCharacter {slot, character}), once the popup is off the stack.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"

class UIScrollView_Character;

class UIPopup_TrainingCharacterSelect : public UIPopup {
public:
    static constexpr int kTooLittleGoldWord = 10087;
    static constexpr int kTooFewGemsWord = 10088;

    void InitList();
    void Open(int slot);
    void OnSelect();
    void OnBuy();
    void OnMessage(const UIMessage& message) override;
    void OnClosed() override;

    int slotNo() const { return slotNo_; }
    int currentSelectCharacterIndex() const { return currentSelectCharacterIndex_; }
    UIScrollView_Character* list() const { return CharacterScrollView; }

    void Awake() override;

private:
    void BindWidgets();
    void ShowButtons(int characterNo);

    eng::WidgetRef<UIScrollView_Character> CharacterScrollView{"CharacterScrollView"};
    eng::WidgetRef<eng::GameObject> ButtonSelect{"ButtonSelect"};
    eng::WidgetRef<eng::GameObject> ButtonBuy{"ButtonBuy"};
    eng::WidgetRef<eng::GameObject> ButtonDisable{"ButtonDisable"};
    eng::WidgetRef<eng::Text> Text_Price{"ButtonBuy/Price"};
    eng::WidgetRef<eng::Image> Price_Icon{"ButtonBuy/Icon"};
    int currentSelectCharacterIndex_ = 0;
    int slotNo_ = -1;
    int chosen_ = 0;  // stationed by this opening, told to the room once the popup is closed
    bool bound_ = false;
};
