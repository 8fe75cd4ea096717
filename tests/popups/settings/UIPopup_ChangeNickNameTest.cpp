#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/InputField.h"
#include "online/ranking/RankingFixture.h"
#include "popups/settings/IWebAddressOpener.h"
#include "popups/settings/UIPopup_ChangeNickName.h"
#include "popups/settings/UIPopup_Rate.h"

namespace fakes {

class WebOpener : public IWebAddressOpener {
public:
    bool OpenWebAddress(const std::string& address) override {
        opened.push_back(address);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

}  // namespace fakes

class UIPopup_ChangeNickNameTest : public RankingFixture {
protected:
    static constexpr const char* kPopup = "UIManager/UIPopupManager/Pop_ChangeNickName";

    void SetUp() override {
        RankingFixture::SetUp();
        rankServer.SetScore("board2", udm->GetFullUserKey(), 300);
        oldName = udm->GetNickName();
        input = popups->gameObject().FindChild("Pop_ChangeNickName/InputNickName")->GetComponent<eng::InputField>();
    }
    // Opens the popup, types over the name and presses OK.
    void Rename(const std::string& name) {
        popups->OpenPopup_ChangeNickName();
        t.Frames(1);
        input->SetText("");
        input->InsertText(name);
        ASSERT_TRUE(Run(std::string("press ") + kPopup + "/OK"));
    }
    int Renames() { return rankServer.http().RequestCount("changeNickName"); }
    bool NoticeShown() { return popups->IsOpen(popups->gameObject().FindChild("Pop_Notice")); }

    eng::InputField* input = nullptr;
    std::string oldName;
};

TEST_F(UIPopup_ChangeNickNameTest, TheFieldDropsFilteredSignsAndOKChecksTheLength) {
    popups->OpenPopup_ChangeNickName();
    t.Frames(1);
    input->SetText("");
    input->InsertText("a!b c-d_한");
    EXPECT_EQ(input->text(), "ab c-d_한");
    ASSERT_TRUE(Run("shot shots/nickname.png"));
    input->SetText("");
    input->InsertText("123456789012345");
    EXPECT_EQ(input->text(), "12345678901234");  // the field stops at 14
    input->SetText("123456789012345");            // set past the field's limit: OK refuses it
    ASSERT_TRUE(Run(std::string("press ") + kPopup + "/OK\nexpect " + kPopup + " active"));
    input->SetText("");
    ASSERT_TRUE(Run(std::string("press ") + kPopup + "/OK\nexpect " + kPopup + " active"));
    input->SetText(oldName);
    ASSERT_TRUE(Run(std::string("press ") + kPopup + "/OK\nexpect " + kPopup + " inactive"));
    EXPECT_EQ(Renames(), 0);
    EXPECT_TRUE(udm->ChangeNickNameEnable());
}

TEST_F(UIPopup_ChangeNickNameTest, TheNameIsStoredOnlyWhenTheRankServerMovedIt) {
    // Answer 0 (the server does not know the old entry): the old name stays, the player is told.
    rankServer.http().Answer("changeNickName", 200, "0");
    Rename("Neo");
    EXPECT_EQ(udm->GetNickName(), oldName);  // not stored while the request runs
    ASSERT_TRUE(Until([&] { return NoticeShown(); }));
    EXPECT_EQ(udm->GetNickName(), oldName);
    EXPECT_TRUE(udm->ChangeNickNameEnable());
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKOnly/OK"));

    // No answer at all (both tries dropped) and the board still holds the old id: the same.
    rankServer.http().Fail("changeNickName", ServerFault::DroppedConnection, 2);
    Rename("Neo");
    ASSERT_TRUE(Until([&] { return NoticeShown(); }, 5000));
    EXPECT_EQ(udm->GetNickName(), oldName);
    EXPECT_EQ(rankServer.http().RequestCount("changeNickName"), 3);
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Pop_Notice/OKOnly/OK"));
    rankServer.http().ClearFaults();

    // Answer 1: stored, the rename used up, the board entry moved, the relay profile sent again.
    const int uploads = leagueServer.http(kNew).RequestCount("updateplayerinfo");
    const std::string prevKey = udm->GetFullUserKey();
    Rename("Neo");
    ASSERT_TRUE(Until([&] { return udm->GetNickName() == "Neo"; }, 5000));
    EXPECT_FALSE(udm->ChangeNickNameEnable());
    EXPECT_EQ(rankServer.Score("board2", udm->GetFullUserKey()), 300);
    EXPECT_EQ(rankServer.Score("board2", prevKey), -1);  // no entry
    ASSERT_TRUE(Until([&] { return leagueServer.http(kNew).RequestCount("updateplayerinfo") == uploads + 1; }));
    EXPECT_FALSE(NoticeShown());
}

// The server moved the entry but its answer was lost: the game takes the new name (asking the
// board at once, or, when the board cannot be asked either, at the next start or the player's
// next try), never says the rename failed, and the next scores add to the moved entry.
TEST_F(UIPopup_ChangeNickNameTest, ARenameWhoseAnswerWasLostIsSettledByTheBoard) {
    enum class Settles { AtOnce, AtTheNextStart, AtTheNextTry };
    const struct {
        Settles when;
        const char* name;
    } cases[] = {{Settles::AtOnce, "Neo"}, {Settles::AtTheNextStart, "Max"}, {Settles::AtTheNextTry, "Ida"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = udm->GetNickName(), next = c.name;
        const std::string prevKey = udm->GetFullUserKey();
        const int had = rankServer.Score("board2", prevKey);
        ASSERT_GT(had, 0);
        // The server moves the entry, then answers too late.
        rankServer.http().SetSlowDelay(std::chrono::minutes(10));
        rankServer.http().Fail("changeNickName", ServerFault::SlowReply, 2);
        const bool boardAnswers = c.when == Settles::AtOnce;
        if (!boardAnswers) rankServer.http().Fail("getmyrank", ServerFault::DroppedConnection, 2);
        const int lookupsBefore = rankServer.http().RequestCount("getmyrank");
        Rename(next);
        ASSERT_TRUE(Until([&] { return rankServer.Score("board2", udm->GetFullUserKeyFor(next)) == had; }));
        PastTheBound();
        const int asked = boardAnswers ? 1 : 2;
        ASSERT_TRUE(Until([&] { return rankServer.http().RequestCount("getmyrank") >= lookupsBefore + asked; }));
        t.Frames(30);
        EXPECT_FALSE(NoticeShown());
        if (!boardAnswers) {
            EXPECT_EQ(udm->GetNickName(), before);  // not known yet
            rankServer.http().ClearFaults();
            if (c.when == Settles::AtTheNextStart) {
                bool started = false;
                UIPopup_ChangeNickName::SettlePendingRename([&] { started = true; });  // what the start does
                ASSERT_TRUE(Until([&] { return started; }));
            } else {
                // Another name typed meanwhile: the board is asked first and no second rename goes out.
                const int renames = Renames();
                Rename("Zed");
                ASSERT_TRUE(Until([&] { return udm->GetNickName() == next; }));
                EXPECT_EQ(Renames(), renames);
            }
        }
        ASSERT_TRUE(Until([&] { return udm->GetNickName() == next; }));
        EXPECT_FALSE(udm->ChangeNickNameEnable());
        EXPECT_FALSE(NoticeShown());
        int sent = -9;
        rank->RequestSendScore(udm->GetFullUserKey(), 30, [&](int r) { sent = r; });
        ASSERT_TRUE(Until([&] { return sent != -9; }));
        EXPECT_EQ(rankServer.Score("board2", udm->GetFullUserKey()), had + 30);
        EXPECT_EQ(rankServer.Score("board2", prevKey), -1);
        // Settled: a later start asks nothing.
        const int lookups = rankServer.http().RequestCount("getmyrank");
        bool started = false;
        UIPopup_ChangeNickName::SettlePendingRename([&] { started = true; });
        EXPECT_TRUE(started);
        EXPECT_EQ(rankServer.http().RequestCount("getmyrank"), lookups);
        rankServer.http().ClearFaults();
    }
}

TEST_F(UIPopup_ChangeNickNameTest, TheRatePopupStoresTheReviewOnlyWhenThePageOpened) {
    fakes::WebOpener web;
    UIPopup_Rate::SetWebOpener(&web);
    const std::string p = "UIManager/UIPopupManager/Popup_Rate";
    popups->OpenPopup_Rate();
    ASSERT_TRUE(Run("frames 1\nshot shots/rate.png\npress " + p + "/Close\nexpect " + p + " inactive"));
    EXPECT_EQ(udm->GetReviewState(), 0);
    web.answer = false;
    popups->OpenPopup_Rate();
    ASSERT_TRUE(Run("frames 1\npress " + p + "/Review"));
    EXPECT_EQ(udm->GetReviewState(), 0);
    web.answer = true;
    popups->OpenPopup_Rate();
    ASSERT_TRUE(Run("frames 1\npress " + p + "/Review\nexpect " + p + " inactive"));
    EXPECT_EQ(udm->GetReviewState(), 1);
    ASSERT_EQ(web.opened.size(), 2u);
    EXPECT_EQ(web.opened[1], "https://www.tobrel.net/a/116966.htm");
    UIPopup_Rate::SetWebOpener(nullptr);
}
