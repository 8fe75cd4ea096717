/*
 * Opens notices by word number, answers them by button, back key or direct call, and checks what
 * their callers are told. A callback receives 1 for OK and 0 for Cancel, exactly once per notice.
 * Only one notice is on the stack at a time; later ones wait and follow in the order asked. The
 * tests collect the results in a shared list, so its length shows repeated answers and its order
 * shows the queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/shell/ShellFixture.h"
#include "flow/shell/UIPopup_Notice.h"

namespace {

class Notice : public ShellFixture {
protected:
    // Expect and Press each build one script line with its line break, so calls can be joined with
    // + into a single script.
    std::string Expect(const std::string& rest) { return std::string("expect ") + kNotice + "/" + rest + "\n"; }
    std::string Press(const std::string& rest) { return std::string("press ") + kNotice + "/" + rest + "\n"; }
    std::vector<int> answers;
    // Packs the notice's tag and its result into one number: Record(2) answered with OK adds 2 *
    // 10 + 1 = 21. The callback holds a pointer to the fixture, so it must not run after the test
    // has ended.
    UIPopupManager::Result Record(int tag) {
        return [this, tag](int r) { answers.push_back(tag * 10 + r); };
    }
};

TEST_F(Notice, OKOnlyShowsTheWordAndOKJustCloses) {
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430);
    t.Frames(1);
    ASSERT_TRUE(Run(Expect("Notice text No network connection. Please check your connection and try again.") +
                    Expect("OKOnly active") + Expect("OKCancel inactive") + Expect("OKOnly/OK text OK") +
                    Press("OKOnly/OK") + std::string("expect ") + kNotice + " inactive"));
    EXPECT_EQ(popups->openCount(), 0);
}

TEST_F(Notice, OKAndCancelAnswerOnceAfterTheNoticeIsOffTheStack) {
    // Set inside the callback, because only there can the test see whether the notice had already
    // left the stack when the answer came.
    bool offStackWhenAnswered = false;
    popups->OpenPopup_Notice(UIPopupOKStype::OKCancel, 446, [&](int r) {
        answers.push_back(r);
        offStackWhenAnswered = popups->stack().empty();
    });
    t.Frames(1);
    ASSERT_TRUE(Run(Expect("OKCancel active") + Expect("OKOnly inactive") + Expect("OKCancel/Cancel text Cancel") +
                    Press("OKCancel/Cancel")));
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_TRUE(offStackWhenAnswered);
    popups->OpenPopup_Notice(UIPopupOKStype::OKCancel, 446, Record(1));
    t.Frames(1);
    ASSERT_TRUE(Run(Press("OKCancel/OK")));
    // The 0 is the first notice's Cancel, stored without a tag; 11 is tag 1 with OK.
    EXPECT_EQ(answers, (std::vector<int>{0, 11}));
}

// A notice closed by the back key still answers: as Cancel, or as OK when it offered only OK.
TEST_F(Notice, TheBackKeyClosesTheNoticeAndAnswersItOnce) {
    popups->OpenPopup_Notice(UIPopupOKStype::OKCancel, 486, Record(1));
    t.Frames(1);
    ASSERT_TRUE(Run("key back"));
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 10087, Record(2));
    t.Frames(1);
    // The first press closes the OK-only notice; the second must not answer it again.
    ASSERT_TRUE(Run("key back\nkey back"));
    // 10 is tag 1 with Cancel, 21 is tag 2 with OK.
    EXPECT_EQ(answers, (std::vector<int>{10, 21}));
    EXPECT_TRUE(eng::YesNoDialog::Open());  // the second press found no popup
}

TEST_F(Notice, AMissingWordShowsNoData) {
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 999999);
    t.Frames(1);
    EXPECT_TRUE(Run(Expect("Notice text no data")));
}

TEST_F(Notice, ASecondNoticeWaitsForTheFirstAndEachIsAnsweredOnce) {
    popups->OpenPopup_Notice(UIPopupOKStype::OKCancel, 486, [&](int r) {
        answers.push_back(10 + r);
        // Asked from the first one's answer: it queues behind the one already waiting.
        popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 10088, Record(3));
    });
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 10087, Record(2));
    t.Frames(1);
    EXPECT_EQ(popups->stack().size(), 1u);
    EXPECT_EQ(popups->waitingNotices(), 1);
    ASSERT_TRUE(Run(Expect("OKCancel active") + Press("OKCancel/OK") + Expect("Notice text Not enough gold.") +
                    Expect("OKOnly active") + Press("OKOnly/OK") + Expect("Notice text Not enough gems.") +
                    Press("OKOnly/OK") + std::string("expect ") + kNotice + " inactive"));
    // Notice 3 was asked for while 2 was already waiting, so 2 comes first.
    EXPECT_EQ(answers, (std::vector<int>{11, 21, 31}));
    EXPECT_EQ(popups->openCount(), 0);
}

// Two taps on OK before the frame ends close one notice, answered once.
TEST_F(Notice, ADoubleTapAnswersOnce) {
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430, Record(1));
    popups->OpenPopup_Setting();
    t.Frames(1);
    popups->ClosePopup(false);
    t.Frames(1);
    UIPopup_Notice* notice = popups->notice();
    // Called directly with no frame between, since closes apply only at the frame end and the
    // second tap arrives before that.
    notice->OnOK();
    notice->OnOK();
    t.Frames(1);
    EXPECT_EQ(answers, std::vector<int>{11});
    EXPECT_EQ(popups->openCount(), 0);
}

}  // namespace
