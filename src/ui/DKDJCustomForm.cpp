#include "ui/DKDJCustomForm.h"

#include <exception>

#include "frame/HostBridge.h"
#include "frame/ServiceAccess.h"
#include "platform/Application.h"
#include "platform/xp/ModalSpeedButton.h"
#include "platform/xp/XPTillerCheckBox.h"
#include "platform/xp/XPTillerComboBox.h"
#include "platform/xp/XPTilerEditEx.h"

namespace {

// The help service answers a text nobody reads; it is freed at once.
struct DiscardedText {
    BSTR text = nullptr;
    ~DiscardedText() { SysFreeString(text); }
};

}  // namespace

Tfrm_DKDJCustomForm::Tfrm_DKDJCustomForm(Component* owner) : Tfrm_CustomEx(owner) {}

void Tfrm_DKDJCustomForm::CreateComponents() {
    Tfrm_CustomEx::CreateComponents();
    SetCaption(L"frm_DKDJCustomForm");
    SetHeight(489);

    pnlRight1 = Make<TQuorPanel>();
    pnlRight1->SetName(L"pnlRight1");
    pnlRight1->SetBounds(Width() - 34, 0, 34, Height());
    pnlRight1->SetAlign(Align::Right);
    pnlRight1->SetColor(0xF7F7F7);
    pnlRight1->SetVisible(false);
    pnlRight1->SetParent(this);

    imgBackground = Make<Image>();
    imgBackground->SetName(L"imgBackground");
    imgBackground->SetAlign(Align::Right);
    imgBackground->SetAutoSize(true);
    imgBackground->SetParent(pnlRight1);

    imgYWZY = MakeHelpTab(L"imgYWZY", 0, 144, L"HelpGuide");
    imgYWZY->OnClick = [this](Control*) { imgYWZYClick(); };
    imgCJWT = MakeHelpTab(L"imgCJWT", 144, 126, L"HelpQuestions");
    imgCJWT->OnClick = [this](Control*) { imgCJWTClick(); };
}

TPNGImageState* Tfrm_DKDJCustomForm::MakeHelpTab(const wchar_t* name, int top, int height, const wchar_t* images) {
    auto* tab = Make<TPNGImageState>();
    tab->SetName(name);
    tab->SetBounds(0, top, 35, height);
    tab->SetCursor(IDC_HAND);
    tab->SetShowHint(true);
    const std::wstring base = images;
    tab->PngState1().LoadFromResource(ModuleInstance(), base + L"1", L"PNG");
    tab->PngState2().LoadFromResource(ModuleInstance(), base + L"2", L"PNG");
    tab->PngState3().LoadFromResource(ModuleInstance(), base + L"3", L"PNG");
    tab->SetParent(pnlRight1);
    return tab;
}

void Tfrm_DKDJCustomForm::ApplySkin() {
    try {
        for (Component* component : Components()) {
            if (dynamic_cast<Label*>(component) || dynamic_cast<TXPTillerCheckBox*>(component) ||
                dynamic_cast<TXPTillerComboBox*>(component) || dynamic_cast<TXPTilerEditEx*>(component)) {
                auto* control = static_cast<Control*>(component);
                Font font = control->GetFont();
                font.SetName(L"微软雅黑");
                control->SetFont(font);
            } else if (auto* button = dynamic_cast<TModalSpeedButton*>(component)) {
                button->SetButtonStyle(5);
                Font font = button->GetFont();
                font.SetName(L"微软雅黑");
                button->SetFont(font);
                button->SetCursor(IDC_HAND);
            } else if (auto* menu = dynamic_cast<PopupMenu*>(component)) {
                menu->SetOwnerDraw(true);
            } else if (auto* item = dynamic_cast<MenuItem*>(component)) {
                item->OnAdvancedDrawItem = [this](MenuItem* drawn, Canvas& canvas, const RECT& rect,
                                                  OwnerDrawState state) { DrawMenuItem(drawn, canvas, rect, state); };
            }
        }
    } catch (const std::exception&) {
        // The page stays usable with the components already treated.
    }
}

void Tfrm_DKDJCustomForm::DrawMenuItem(MenuItem* item, Canvas& canvas, const RECT& rect, OwnerDrawState state) {
    DrawModuleMenuItem(*item, canvas, rect, state);
}

void Tfrm_DKDJCustomForm::FormShow() {
    Tfrm_CustomEx::FormShow();
    if (ComPtr<IOnlineHelpMgr> help = OnlineHelpMgr()) {
        DiscardedText text;
        help->NotifyPageShown(HostCurFuncCode().c_str(), &text.text);
    }
}

void Tfrm_DKDJCustomForm::FormClose(CloseAction& action) {
    Tfrm_CustomEx::FormClose(action);
    if (ComPtr<IOnlineHelpMgr> help = OnlineHelpMgr()) {
        DiscardedText text;
        help->NotifyPageClosed(&text.text);
    }
}

void Tfrm_DKDJCustomForm::imgYWZYClick() {
    if (ComPtr<IOnlineHelpMgr> help = OnlineHelpMgr()) {
        DiscardedText text;
        help->ShowBusinessGuide(FFuncCode.c_str(), &text.text);
    }
}

void Tfrm_DKDJCustomForm::imgCJWTClick() {
    if (ComPtr<IOnlineHelpMgr> help = OnlineHelpMgr()) {
        DiscardedText text;
        help->ShowCommonQuestions(FFuncCode.c_str(), &text.text);
    }
}
