#include "flow/shell/ShellPorts.h"

#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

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
    ui->SetEnableGoldGemPopup(!show);
    ui->ShowGoldGem(show);
}

void ShellPorts::RefreshGem(int delta) {
    if (UIManager* ui = Shell(); ui && ui->GetGoldGem()) ui->GetGoldGem()->RefreshGem(delta);
}
