#include "ui/CustomForm.h"

#include "contracts/PageDestroyedText.h"
#include "frame/HostBridge.h"
#include "platform/AnsiText.h"

Tfrm_Custom::Tfrm_Custom(Component* owner) : ModuleForm(owner) {}

void Tfrm_Custom::CreateComponents() {
    SetCaption(L"frm_Custom");
    SetBounds(0, 0, 542, 373);
    SetColor(colors::BtnFace);
    SetFont(ModuleFormFont());
    SetKeyPreview(true);

    Shape1 = Make<Shape>();
    Shape1->SetName(L"Shape1");
    Shape1->SetBounds(0, 0, Width(), 1);
    Shape1->SetAlign(Align::Top);
    Shape1->SetPenColor(0x838383);
    Shape1->SetBrushStyle(BrushStyle::Clear);
    Shape1->SetVisible(false);
    Shape1->SetParent(this);

    ImageList1 = Make<ImageList>(24, 24);
    ImageList1->SetName(L"ImageList1");

    ModuleToolbar = Make<ToolBar>();
    ModuleToolbar->SetName(L"ModuleToolbar");
    ModuleToolbar->SetBounds(0, 1, Width(), 30);
    ModuleToolbar->SetAlign(Align::Top);
    ModuleToolbar->SetButtonHeight(30);
    ModuleToolbar->SetButtonWidth(85);
    ModuleToolbar->SetAutoSize(true);
    ModuleToolbar->SetColor(0xD8E8DA);
    ModuleToolbar->SetFlat(true);
    ModuleToolbar->SetImages(ImageList1);
    ModuleToolbar->SetList(true);
    ModuleToolbar->SetShowCaptions(true);
    ModuleToolbar->SetParent(this);
}

ModulePageForm* Tfrm_Custom::HostIdentity() {
    identity_.window = Handle();
    return &identity_;
}

void Tfrm_Custom::Resized() {
    Form::Resized();
    if (Created()) FormResize();
}

void Tfrm_Custom::FormCreate() {
    ReadHostContext();
    FCreateFuncCode = FFuncCode;
    ApplySkin();
}

void Tfrm_Custom::ReadHostContext() {
    ReadSharedHostContext();
    FParentForm = GetCurParentForm();
    FMainFrameParentForm = GetvxMainFrameParentForm();
}

void Tfrm_Custom::ApplySkin() {
    // Every skin value is read afresh: the host may have switched its skin.
    Font font = GetFont();
    font.SetCharset(static_cast<BYTE>(giSysFontCharSet()));
    font.SetSize(giSysFontSize());
    font.SetColor(gclSysFontColor());
    SetFont(font);
    SetColor(gclModuleBackColor());
    ModuleToolbar->SetColor(gclModuleToolBarColor());
    SetSkinSchemeCtrls(Handle());
}

void Tfrm_Custom::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrm_Custom::FormKeyDown(WORD& key, ShiftState) {
    if (key == VK_F1) SendMainFrameMessage(host_msg::Help);
}

void Tfrm_Custom::FormDestroy() {
    try {
        if (FHostPage) FHostPage->alive = 0;
    } catch (...) {
        // The host's object may be gone; the notice below must still go.
    }
    // The host reads the notice in its own code page.
    SendMainFrameText(host_msg::PageDestroyed, FormatPageDestroyedText(ToAnsi(FCreateFuncCode), &identity_));
}

LRESULT Tfrm_Custom::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case host_msg::Close:
            CloseForm(this);
            return 0;
        case host_msg::ApplySkin:
            ApplySkin();
            return 0;
        case host_msg::Notify:
            HostNotify();
            return 0;
        case host_msg::AttachPage:
            AttachHostPage(AttachPageMessage{{message, wParam, lParam}}.Page());
            return 0;
        default:
            return Form::WndProc(message, wParam, lParam);
    }
}

LRESULT Tfrm_Custom::WmActivate(const ActivateMessage& m) {
    const LRESULT result = Form::WmActivate(m);
    if (HWND frame = GetMainFrameHandle()) SendMessageW(frame, WM_NCACTIVATE, 1, 0);
    return result;
}
