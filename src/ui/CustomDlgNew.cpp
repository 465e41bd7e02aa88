#include "ui/CustomDlgNew.h"

#include "frame/HostBridge.h"
#include "platform/Application.h"
#include "ui/DialogSkin.h"
#include "ui/FormShadow.h"

namespace {

// wParam of the system's move loop as the title bar starts it.
constexpr WPARAM kMoveByTitle = 0xF017;

RECT WorkArea() {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT CentreArea(FormPosition position) {
    if (position == FormPosition::MainFormCenter) {
        RECT frame;
        if (HWND main = GetMainFrameHandle(); main && GetWindowRect(main, &frame)) return frame;
    }
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

Tfrm_CustomDlgNew::Tfrm_CustomDlgNew(Component* owner) : ModuleForm(owner) {}

void Tfrm_CustomDlgNew::CreateComponents() {
    SetBorderStyle(BorderStyle::None);
    SetBounds(0, 0, 631, 375);
    SetColor(colors::BtnFace);
    SetFont(ModuleFormFont());
    SetKeyPreview(false);

    pnlBody = Make<TQuorPanel>();
    pnlBody->SetName(L"pnlBody");
    pnlBody->SetAlign(Align::Client);
    pnlBody->SetBorderWidth(1);
    pnlBody->SetColor(colors::White);
    pnlBody->SetParent(this);

    pnl_bottom = Make<TQuorPanel>();
    pnl_bottom->SetName(L"pnl_bottom");
    pnl_bottom->SetBounds(0, 325, 631, 50);
    pnl_bottom->SetAlign(Align::Bottom);
    pnl_bottom->SetColor(0xF7F3F0);
    pnl_bottom->SetParent(pnlBody);

    pnl_client = Make<TQuorPanel>();
    pnl_client->SetName(L"pnl_client");
    pnl_client->SetAlign(Align::Client);
    pnl_client->SetColor(colors::White);
    pnl_client->SetTransparent(true);
    pnl_client->SetParent(pnlBody);

    MakeTitleBar();

    ImageList1 = Make<ImageList>(26, 26);
    ImageList1->SetName(L"ImageList1");
}

void Tfrm_CustomDlgNew::MakeTitleBar() {
    pnl_Titile = Make<TQuorPanel>();
    pnl_Titile->SetName(L"pnl_Titile");
    pnl_Titile->SetBounds(0, 0, 631, 35);
    pnl_Titile->SetAlign(Align::Top);
    pnl_Titile->BackgroundPicture().LoadFromResource(ModuleInstance(), L"DlgTitleBar", L"PNG");
    pnl_Titile->SetBackgroundOptions({TQuorPicOption::poStretch});
    pnl_Titile->SetParent(pnlBody);
    WireTitleEvents(pnl_Titile);

    btn_SysTitile = Make<TPNGImageButtonEx>();
    btn_SysTitile->SetName(L"btn_SysTitile");
    btn_SysTitile->SetBounds(14, 9, 16, 16);
    btn_SysTitile->PngImg().LoadFromResource(ModuleInstance(), L"DlgLogo", L"PNG");
    btn_SysTitile->SetParent(pnl_Titile);
    WireTitleEvents(btn_SysTitile);

    lblSysTitle = Make<Label>();
    lblSysTitle->SetName(L"lblSysTitle");
    lblSysTitle->SetBounds(38, 7, 400, 21);
    lblSysTitle->SetCaption(L"标题");
    Font font;
    font.SetCharset(GB2312_CHARSET);
    font.SetColor(colors::White);
    font.SetHeight(-15);
    font.SetName(L"微软雅黑");
    FontStyle bold;
    bold.bold = true;
    font.SetStyle(bold);
    lblSysTitle->SetFont(font);
    lblSysTitle->SetTransparent(true);
    lblSysTitle->SetParent(pnl_Titile);
    WireTitleEvents(lblSysTitle);

    quorPnlTopRight = Make<TQuorPanel>();
    quorPnlTopRight->SetName(L"quorPnlTopRight");
    quorPnlTopRight->SetBounds(531, 0, 100, 35);
    quorPnlTopRight->SetAlign(Align::Right);
    quorPnlTopRight->SetTransparent(true);
    quorPnlTopRight->SetParent(pnl_Titile);
    WireTitleEvents(quorPnlTopRight);

    sbtn_restore = MakeTitleButton(L"sbtn_restore", 42, L"DlgRestore");
    sbtn_restore->SetVisible(false);
    sbtn_restore->OnClick = [this](Control*) { sbtn_MaxClick(); };
    sbtn_Max = MakeTitleButton(L"sbtn_Max", 42, L"DlgMax");
    sbtn_Max->SetVisible(false);
    sbtn_Max->OnClick = [this](Control*) { sbtn_MaxClick(); };
    sbtn_Close = MakeTitleButton(L"sbtn_Close", 71, L"DlgClose");
    sbtn_Close->SetStretch(false);
    sbtn_Close->SetShowHint(false);
    sbtn_Close->OnClick = [this](Control*) { sbtn_CloseClick(); };
}

TPNGImageButtonEx* Tfrm_CustomDlgNew::MakeTitleButton(const wchar_t* name, int left, const wchar_t* images) {
    auto* button = Make<TPNGImageButtonEx>();
    button->SetName(name);
    button->SetBounds(left, 5, 26, 26);
    const std::wstring base = images;
    button->PngImg().LoadFromResource(ModuleInstance(), base + L"1", L"PNG");
    button->PngOver().LoadFromResource(ModuleInstance(), base + L"2", L"PNG");
    button->SetStretch(true);
    button->SetShowHint(true);
    button->SetParent(quorPnlTopRight);
    return button;
}

void Tfrm_CustomDlgNew::WireTitleEvents(Control* part) {
    part->OnDblClick = [this](Control*) { sbtn_MaxClick(); };
    part->OnMouseDown = [this](Control*, MouseButton, ShiftState, int, int) { pnl_TitileMouseDown(); };
}

bool Tfrm_CustomDlgNew::Maximized() const { return hwnd_ && IsZoomed(hwnd_); }

void Tfrm_CustomDlgNew::FormCreate() {
    FShadow = Make<TFormShadow>();
    FShadow->SetOwnerForm(this);
    ReadDialogHostContext();
    ApplyDialogSkin();
}

void Tfrm_CustomDlgNew::ReadDialogHostContext() {
    ReadSharedHostContext();
    FSkinScheme = HostText(gsSysSkinScheme);
}

void Tfrm_CustomDlgNew::ApplyDialogSkin() {
    Font font = GetFont();
    font.SetCharset(static_cast<BYTE>(giSysFontCharSet()));
    font.SetSize(giSysFontSize());
    font.SetColor(gclSysFontColor());
    SetFont(font);
    SetColor(gclModuleBackColor());

    const TQuorPicOptions options = pnl_Titile->BackgroundOptions();
    pnl_Titile->SetBackgroundOptions(gclFormTitleBarBackImgStretch() ? options.With(TQuorPicOption::poStretch)
                                                                       : options.Without(TQuorPicOption::poStretch));
    // A skin picture that is missing or unreadable leaves the built-in one.
    LoadSkinPicture(pnl_Titile->BackgroundPicture(), HostText(gclFormTitleBarBackImg), FAppPath);
    LoadSkinPicture(btn_SysTitile->PngImg(), HostText(gclFormTitleBarLogImg), FAppPath);

    Font title = lblSysTitle->GetFont();
    title.SetColor(gclFormTitleFontColor());
    lblSysTitle->SetFont(title);
    pnl_bottom->SetColor(gclFormBottomBarColor());
    SetSkinSchemeCtrls(Handle());
}

void Tfrm_CustomDlgNew::FormShow() {
    if (FShadow) FShadow->SetShadowActive(true);
}

void Tfrm_CustomDlgNew::FormDestroy() {
    if (FShadow) {
        FreeComponent(FShadow);
        FShadow = nullptr;
    }
}

void Tfrm_CustomDlgNew::FormKeyDown(WORD& key, ShiftState) {
    if (key == VK_F1) SendMainFrameMessage(host_msg::Help);
}

void Tfrm_CustomDlgNew::sbtn_CloseClick() {
    SetModalResult(modal::Cancel);
    Close();
}

void Tfrm_CustomDlgNew::sbtn_MaxClick() {
    // A dialog that does not offer maximising ignores double clicks on its title.
    if (!sbtn_Max->Visible() && !sbtn_restore->Visible()) return;
    if (!Maximized()) {
        SetMaximized(true);
        // The work area, not the screen: the task bar stays in sight.
        const RECT area = WorkArea();
        SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
        sbtn_Max->Hide();
        sbtn_restore->Show();
    } else {
        SetMaximized(false);
        sbtn_Max->Show();
        sbtn_restore->Hide();
    }
}

void Tfrm_CustomDlgNew::SetMaximized(bool maximized) {
    if (hwnd_ && IsWindowVisible(hwnd_)) ShowWindow(hwnd_, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

void Tfrm_CustomDlgNew::pnl_TitileMouseDown() {
    if (Maximized()) return;
    // The system's move loop follows the mouse until its button is released.
    ReleaseCapture();
    SendMessageW(Handle(), WM_SYSCOMMAND, kMoveByTitle, 0);
}

void Tfrm_CustomDlgNew::PlaceForShow() {
    if (Maximized()) return;
    const RECT area = CentreArea(position_);
    const int left = area.left + (area.right - area.left - Width()) / 2;
    const int top = area.top + (area.bottom - area.top - Height()) / 2;
    SetBounds(left, top, Width(), Height());
}

LRESULT Tfrm_CustomDlgNew::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case host_msg::ApplySkin:
            ApplyDialogSkin();
            return 0;
        default:
            return Form::WndProc(message, wParam, lParam);
    }
}

LRESULT Tfrm_CustomDlgNew::WmShowWindow(const ShowWindowMessage& m) {
    if (m.Showing()) PlaceForShow();
    return Form::WmShowWindow(m);
}
