#include "ui/DKDJCustomDlg.h"

#include "frame/HostBridge.h"
#include "platform/xp/XPTillerComboBox.h"

Tfrm_DKDJCustomDlg::Tfrm_DKDJCustomDlg(Component* owner) : Tfrm_CustomDlgNew(owner) {}

void Tfrm_DKDJCustomDlg::CreateComponents() {
    Tfrm_CustomDlgNew::CreateComponents();
    SetBounds(0, 0, 769, 499);
    SetColor(0xF5F1EF);
    SetPosition(FormPosition::MainFormCenter);

    imgDlgBackground = Make<Image>();
    imgDlgBackground->SetName(L"imgDlgBackground");
    imgDlgBackground->SetAlign(Align::Client);
    imgDlgBackground->SetStretch(true);
    imgDlgBackground->SetParent(this);

    pnlDlgBackground = Make<TQuorPanel>();
    pnlDlgBackground->SetName(L"pnlDlgBackground");
    pnlDlgBackground->SetAlign(Align::Client);
    pnlDlgBackground->SetTransparent(true);
    pnlDlgBackground->SetParent(pnl_client);

    pnlDlgClient = Make<TQuorPanel>();
    pnlDlgClient->SetName(L"pnlDlgClient");
    pnlDlgClient->SetAlign(Align::Client);
    pnlDlgClient->SetTransparent(true);
    pnlDlgClient->SetParent(pnlDlgBackground);
}

void Tfrm_DKDJCustomDlg::FormClose(CloseAction& action) {
    Tfrm_CustomDlgNew::FormClose(action);
    action = CloseAction::Free;
}

void Tfrm_DKDJCustomDlg::ApplyComboIme(Component* component) {
    auto* combo = dynamic_cast<TXPTillerComboBox*>(component);
    if (!combo) return;
    const ImeMode mode = combo->GetImeMode();
    if (mode == ImeMode::imChinese || mode == ImeMode::imOpen) {
        combo->SetImeMode(ImeMode::imOpen);
        combo->SetImeName(HostUserConfigParam(L"RunParameter", L"SysIME", L"-请选择-"));
    } else {
        combo->SetImeMode(ImeMode::imClose);
        combo->SetImeName(L"英语");
    }
}
