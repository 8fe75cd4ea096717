/*
 * Passes each battle request on to the UIManager found at that moment. No pointer is kept between
 * calls, so a screen change cannot leave a stale one; with no shell the requests do nothing and
 * the page query answers false.
 */
#include "flow/shell/ShellPorts.h"

#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "engine/util/Log.h"

namespace {

UIManager* Shell() { return UIManager::IsInstance() ? UIManager::instance() : nullptr; }

}  // namespace

bool ShellPorts::IsMainPage() const {
    const UIManager* ui = Shell();
    return ui && ui->IsMainPageCurrent();
}

void ShellPorts::OpenNotice(int wordCode) {
    if (UIManager* ui = Shell(); ui && ui->GetPopup()) ui->GetPopup()->OpenPopup_Notice(UIPopupOKStype::OKOnly, wordCode);
}

void ShellPorts::ShowGoldGem(bool show) {
    UIManager* ui = Shell();
    if (!ui) return;
    // The two calls take opposite values: showing the display turns its buttons off, and hiding it
    // turns them on again.
    ui->SetEnableGoldGemPopup(!show);
    ui->ShowGoldGem(show);
}

void ShellPorts::RefreshGem(int delta) {
    if (UIManager* ui = Shell(); ui && ui->GetGoldGem()) ui->GetGoldGem()->RefreshGem(delta);
}

void ShellPorts::TellSaveProblem(SaveProblem problem) {
    int word = kCannotSaveWord;
    switch (problem) {
        case SaveProblem::CannotSave: word = kCannotSaveWord; break;
        case SaveProblem::RecordUnreadable: word = kRecordUnreadableWord; break;
        case SaveProblem::NotKept: word = kNotKeptWord; break;
    }
    UIManager* ui = Shell();
    // The problem must not pass unnoticed, so without a popup stack it goes to the log with its
    // word code.
    if (!ui || !ui->GetPopup()) {
        eng::Log::Error("ShellPorts: no screen to tell the saved-data problem, word " + std::to_string(word));
        return;
    }
    ui->GetPopup()->OpenNoticeWhenReady(word);
}
