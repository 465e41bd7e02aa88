#include "ui/CustomFormEx.h"

#include "frame/HostBridge.h"
#include "platform/Application.h"

Tfrm_CustomEx::Tfrm_CustomEx(Component* owner) : Tfrm_Custom(owner) {}

void Tfrm_CustomEx::CreateComponents() {
    Tfrm_Custom::CreateComponents();
    SetCaption(L"frm_CustomEx");
    Shape1->SetTop(26);
    ModuleToolbar->SetTop(0);

    pnlToolResize = Make<Panel>();
    pnlToolResize->SetName(L"pnlToolResize");
    pnlToolResize->SetBounds(486, 2, 47, 22);
    pnlToolResize->SetAlign(Align::Custom);
    pnlToolResize->SetColor(0xE4E0DF);
    pnlToolResize->SetVisible(false);
    pnlToolResize->SetParent(this);

    spToolPageForm = MakePageButton(L"spToolPageForm", 4, L"恢复窗口", L"PageRestore");
    spToolPageForm->SetVisible(false);
    spToolPageForm->OnClick = [this](Control*) { spToolPageFormClick(); };
    spToolPageMax = MakePageButton(L"spToolPageMax", 4, L"最大化窗口", L"PageMax");
    spToolPageMax->OnClick = [this](Control*) { spToolPageMaxClick(); };
    spToolPageClose = MakePageButton(L"spToolPageClose", 24, L"关闭窗口", L"PageClose");
    spToolPageClose->OnClick = [this](Control*) { spToolPageCloseClick(); };
}

SpeedButton* Tfrm_CustomEx::MakePageButton(const wchar_t* name, int left, const wchar_t* hint, const wchar_t* glyph) {
    auto* button = Make<SpeedButton>();
    button->SetName(name);
    button->SetBounds(left, 2, 19, 19);
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetFlat(true);
    button->Glyph().LoadFromResource(ModuleInstance(), glyph, L"PNG");
    button->SetParent(pnlToolResize);
    return button;
}

void Tfrm_CustomEx::FormCreate() {
    Tfrm_Custom::FormCreate();
    FPageState = page_state::Normal;
}

void Tfrm_CustomEx::ApplySkin() {
    Tfrm_Custom::ApplySkin();
    pnlToolResize->SetColor(ModuleToolbar->GetColor());
}

void Tfrm_CustomEx::FormResize() {
    Tfrm_Custom::FormResize();
    if (!ModuleToolbar->Visible()) return;
    pnlToolResize->BringToFront();
    pnlToolResize->SetBounds(ModuleToolbar->Width() - pnlToolResize->Width(), ModuleToolbar->Top() + 2,
                             pnlToolResize->Width(), pnlToolResize->Height());
}

void Tfrm_CustomEx::SetPageState(BYTE state) {
    FPageState = state;
    if (state == page_state::Normal) {
        spToolPageMax->Show();
        spToolPageForm->Hide();
    } else if (state == page_state::Maximised) {
        spToolPageMax->Hide();
        spToolPageForm->Show();
    }
}

void Tfrm_CustomEx::spToolPageMaxClick() {
    SendMainFrameText(host_msg::PageState, "max");
    SetPageState(page_state::Maximised);
}

void Tfrm_CustomEx::spToolPageFormClick() {
    SendMainFrameText(host_msg::PageState, "reset");
    SetPageState(page_state::Normal);
}

void Tfrm_CustomEx::spToolPageCloseClick() {
    if (FPageState == page_state::Maximised) SendMainFrameText(host_msg::PageState, "reset");
    Close();
}
