#pragma once
// The currency display: the rank-point, gold and gem groups at the top of the screen. Each
// counter counts to a new value; a change pops up beside it ("+" and the gain with an effect and
// a sound, a spend as its bare negative number) for 5 s. It owns no amounts: gold and gems are
// the saved ones, rank points the rank-server client's. Its gold and gem buttons show what the
// currencies are for while enabled.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class IRankScore;
class UINumericChange;
namespace eng {
class AudioSource;
class GameObject;
class Text;
}

class UIGoldGem : public eng::Component {
public:
    static constexpr int kRank = 0;
    static constexpr int kGold = 1;
    static constexpr int kGem = 2;
    static constexpr float kAddSeconds = 5;
    static constexpr int kInfoWord = 10086;

    void FirstInit() {}
    void SetGold(int amount);
    void SetGem(int amount);
    void SetRankPoint(int amount);
    void RefreshGold(int addAmount);
    void RefreshGem(int addAmount);
    void RefreshRankPoint(int addAmount);
    void Show(bool rank, bool gold, bool gem);
    bool GetShowState(int group) const;
    void SetEnable(bool enable) { enable_ = enable; }
    bool GetEnable() const { return enable_; }
    eng::GameObject* GetIconGold() const { return gold_.icon; }
    eng::GameObject* GetIconGem() const { return gem_.icon; }
    eng::GameObject* GetIconRankPoint() const { return rank_.icon; }
    void OnOpenGoldPopup();
    void OnOpenGemPopup();

    // Where the rank points come from (the rank-server client); none counts 0, logged once.
    void SetRankScore(const IRankScore* score) { rankScore_ = score; }
    int rankScore() const { return RankScore(); }

    // Read by tests.
    const eng::Text* counterText(int group) const;
    const eng::Text* addText(int group) const;
    eng::GameObject* addLabel(int group) const;
    eng::GameObject* effect(int group) const;

    // {"goldSound": clip, "gemSound": clip, "rankPointSound": clip}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Group {
        eng::GameObject* root = nullptr;
        eng::Text* text = nullptr;
        UINumericChange* counter = nullptr;
        eng::GameObject* add = nullptr;
        eng::Text* addText = nullptr;
        eng::GameObject* icon = nullptr;
        eng::GameObject* effect = nullptr;
        eng::AudioClip sound;
    };

    void BindWidgets();
    void BindGroup(Group& g, const char* root, const char* text, const char* add, const char* addText,
                   const char* icon, const char* effect);
    const Group* GroupOf(int group) const;
    void SetCounter(Group& g, int amount);
    void Refresh(Group& g, int amount, int addAmount);
    int RankScore() const;
    eng::Task HideLater(eng::GameObject* add, eng::GameObject* effect);

    Group rank_, gold_, gem_;
    eng::AudioSource* audio_ = nullptr;
    // The add label reads green for a gain and red for a spend.
    eng::Color gainColor_{0.6f, 1, 0.6f, 1};
    eng::Color spendColor_{1, 0.55f, 0.5f, 1};
    const IRankScore* rankScore_ = nullptr;
    mutable bool rankScoreMissingLogged_ = false;
    bool enable_ = false;
    bool bound_ = false;
};
