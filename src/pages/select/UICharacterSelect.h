#pragma once
// The right-hand panel of the two character-select pages: the plain and the duel character
// lists with the pick, player-1/player-2, buy and upgrade buttons. It keeps the picks for the
// next match and tells the left panel when the start button may be offered and who joins the tag
// team. Picks are kept as character numbers, not list positions: the list re-sorts whenever it
// becomes active (a bought character moves into the owned group), and a pick must keep naming
// the character the player chose.
#include <vector>

#include "core/UIMessage.h"
#include "engine/scene/Component.h"

class UIScrollView_Character;
class UIScrollView_CharacterBase;
class UIScrollView_CharacterVS;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UICharacterSelect : public eng::Component {
public:
    // Seconds before the next tag match may be picked (0 or less: it may now).
    static int TagMatchCoolDownLeft();
    static constexpr int kMaxTagPicks = 9;
    static constexpr int kWordSelect = 211;
    static constexpr int kWordUnSelect = 216;

    void Init();
    void ResetCharacterSelectInfo();
    void OnMessage(const UIMessage& message);

    void OnSelectCharacter();
    void OnSelectCharacterP1();
    void OnSelectCharacterP2();
    void OnBuy();
    void OnUpgrade();

    // The picks in pick order (character numbers; -1 for a duel player who has not picked).
    const std::vector<int>& picks() const { return selectCharacterList; }
    bool isSelectState() const { return isSelectState_; }
    UIScrollView_Character* plainList() const { return CharacterScrollView; }
    UIScrollView_CharacterVS* duelList() const { return CharacterScrollViewVS; }

    void Awake() override;
    void OnEnable() override;

private:
    void BindWidgets();
    void ChangeSelectState(bool enable);
    void SetSelectCharacterInfo(int characterIndex, int slot);
    int RemoveSelectCharacter(int characterNo);
    bool IsSelectCharacterAlready(int characterNo) const;
    UIScrollView_CharacterBase* ShownList() const;
    void MarkP1(int characterNo, bool enable, const std::string& no);
    void MarkP2(int characterNo, bool enable);
    void MarkTagPicks();
    void Send(UIMessageDefine id, int p1 = 0, int p2 = 0, int p3 = 0);

    eng::GameObject* SelectInfo = nullptr;
    eng::GameObject* ButtonSelect = nullptr;
    eng::GameObject* ButtonSelectVS = nullptr;
    eng::GameObject* ButtonBuy = nullptr;
    eng::Text* Text_Select = nullptr;
    eng::Text* Text_Price = nullptr;
    eng::Image* Price_Icon = nullptr;
    eng::GameObject* ButtonUpgrade = nullptr;
    eng::GameObject* ButtonUpgradeDisable = nullptr;
    UIScrollView_Character* CharacterScrollView = nullptr;
    UIScrollView_CharacterVS* CharacterScrollViewVS = nullptr;
    eng::GameObject* UpgradeEnableNotify = nullptr;

    std::vector<int> selectCharacterList;
    bool isSelectState_ = true;
    bool isCharacterSelectEnable = false;
    bool isCharacterUpgradeEnable = false;
    int currentSelectCharacterIndex = 0;
    int currentSelectCharacterSlot = -1;
    bool bound_ = false;
    bool initialized_ = false;
};
