#pragma once
// The team-slot character popup: the snapping list of every character; the centred one goes
// into the slot when it is owned (Select), or is bought first for gold or gems (Buy). Select
// closes the popup and tells the league page and its slots with SelectBattleModeCharacter
// {param1 slot, param2 character}.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"

class UIScrollView_Character;

class UIPopup_BattleModeSelectCharacter : public UIPopup {
public:
    static constexpr int kTooLittleGoldWord = 10087;
    static constexpr int kTooFewGemsWord = 10088;

    // Builds the list once (UI start-up).
    void InitList();
    void Open(int slotNo);
    void OnMessage(const UIMessage& message) override;
    void OnSelect();
    void OnBuy();
    int slot() const { return slotNo; }
    int centred() const { return currentSelectCharacterIndex; }

    void Awake() override;
    void Update() override;

private:
    void ShowCharacter(int characterNo);

    eng::WidgetRef<UIScrollView_Character> CharacterScrollView{"CharacterScrollView"};
    eng::WidgetRef<eng::GameObject> ButtonSelect{"ButtonSelect"};
    eng::WidgetRef<eng::GameObject> ButtonBuy{"ButtonBuy"};
    eng::WidgetRef<eng::GameObject> ButtonDisable{"ButtonDisable"};
    eng::WidgetRef<eng::Text> Text_Price{"ButtonBuy/Text_Price"};
    eng::WidgetRef<eng::Image> Price_Icon{"ButtonBuy/Price_Icon"};
    int currentSelectCharacterIndex = 0;
    int slotNo = 0;
    bool heardReport_ = false;
};
