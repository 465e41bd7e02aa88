// The control gallery: one dialog with every control of the module in its
// states (normal, focused, in error, disabled, read-only, checked, down),
// shown on the screen for a moment and photographed, so that whoever changes
// a painter sees what the screens will look like.
//
//     ControlGallery.exe [--screenshot <file.png>] [--hold <milliseconds>]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "controls/VELCheckBox.h"
#include "controls/VELComboBox.h"
#include "controls/VELEdit.h"
#include "controls/VELRadioButton.h"
#include "controls/VELSpeedButton.h"
#include "controls/VELUnicodeEdit.h"
#include "frame/StartUp.h"
#include "host/hostapp/Screenshot.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "platform/StdControls.h"
#include "platform/xp/XPTillerCheckBox.h"
#include "ui/DKDJCustomDlg.h"
#include "ui/MainThreadForms.h"

namespace {

constexpr int kRowHeight = 34;
constexpr int kFirstColumn = 90;
constexpr int kColumnWidth = 130;

class GalleryDialog : public Tfrm_DKDJCustomDlg {
public:
    using Tfrm_DKDJCustomDlg::Tfrm_DKDJCustomDlg;
    TVELEdit* errorEdit = nullptr;

protected:
    void CreateComponents() override {
        Tfrm_DKDJCustomDlg::CreateComponents();
        SetCaption(L"控件一览");
        lblSysTitle->SetCaption(L"控件一览");
        SetBounds(40, 40, 640, 400);
        Row(0, L"数字框");
        Row(1, L"文本框");
        Row(2, L"下拉框");
        Row(3, L"按钮");
        Row(4, L"复选框");
        Row(5, L"单选框");
        Row(6, L"宽字符");
        Row(7, L"错误提示");
        Edits();
        Combos();
        Buttons();
        Checks();
        auto* wide = Place(Make<TVELUnicodeEdit>(), 0, 6);
        wide->SetText(L"Ωmega Łódź 名字");
    }

private:
    template <class T>
    T* Place(T* control, int column, int row, int width = kColumnWidth - 10, int height = 24) {
        control->SetBounds(kFirstColumn + column * kColumnWidth, 10 + row * kRowHeight, width, height);
        control->SetParent(pnlDlgClient);
        return control;
    }

    void Row(int row, const std::wstring& text) {
        auto* label = Make<Label>();
        label->SetCaption(text);
        label->SetBounds(10, 14 + row * kRowHeight, kFirstColumn - 20, 20);
        label->SetParent(pnlDlgClient);
    }

    void Edits() {
        auto* money = Place(Make<TVELEdit>(), 0, 0);
        money->SetInputStyle(TInputStyle::IsCurrency);
        money->SetDecimalLength(2);
        money->SetValue(12.5);
        auto* percent = Place(Make<TVELEdit>(), 1, 0);
        percent->SetInputStyle(TInputStyle::ISPercent);
        percent->SetDecimalLength(2);
        percent->SetValue(3);
        auto* disabled = Place(Make<TVELEdit>(), 2, 0);
        disabled->SetInputStyle(TInputStyle::ISNumber);
        disabled->SetValue(100);
        disabled->SetEnabled(false);
        auto* readOnly = Place(Make<TVELEdit>(), 3, 0);
        readOnly->SetInputStyle(TInputStyle::ISNumber);
        readOnly->SetDecimalLength(2);
        readOnly->SetValue(7.25);
        readOnly->SetReadOnly(true);

        auto* text = Place(Make<TVELEdit>(), 0, 1);
        text->SetText(L"张三");
        errorEdit = Place(Make<TVELEdit>(), 0, 7);
        errorEdit->SetCustomedHintType(THintType::htErr);
        errorEdit->SetCustomedHintText(L"证件号码不能为空");
    }

    void Combos() {
        for (int column = 0; column < 3; ++column) {
            auto* combo = Place(Make<TVELComboBox>(), column, 2);
            for (const wchar_t* item : {L"居民身份证", L"外国护照", L"港澳居民来往内地通行证"}) combo->AddItem(item);
            combo->SetItemIndex(column);
            if (column == 1) {
                combo->SetCustomedHintType(THintType::htErr);
                combo->SetCustomedHintText(L"请选择证件类型");
            }
            if (column == 2) combo->SetEnabled(false);
        }
    }

    void Buttons() {
        const TModalButtonKind kinds[] = {TModalButtonKind::mbkOK, TModalButtonKind::mbkCancel,
                                          TModalButtonKind::mbkSearch, TModalButtonKind::mbkNormal};
        const wchar_t* captions[] = {L"确定", L"取消", L"查询", L"停用"};
        for (int column = 0; column < 4; ++column) {
            auto* button = Place(Make<TVELSpeedButton>(), column, 3, 90, 26);
            button->SetButtonKind(kinds[column]);
            button->SetCaption(captions[column]);
            if (column == 3) button->SetEnabled(false);
        }
    }

    void Checks() {
        auto* off = Place(Make<TVELCheckBox>(), 0, 4, 70);
        off->SetCaption(L"未选");
        auto* on = Place(Make<TVELCheckBox>(), 1, 4, 70);
        on->SetCaption(L"已选");
        on->SetChecked(true);
        auto* disabled = Place(Make<TVELCheckBox>(), 2, 4, 70);
        disabled->SetCaption(L"停用");
        disabled->SetChecked(true);
        disabled->SetEnabled(false);
        auto* imported = Place(Make<TXPTillerCheckBox>(), 3, 4, 100);
        imported->SetCaption(L"平面复选");
        imported->SetChecked(true);

        auto* all = Place(Make<TVELRadioButton>(), 0, 5, 100);
        all->SetCaption(L"导出全部");
        all->SetChecked(true);
        auto* current = Place(Make<TVELRadioButton>(), 1, 5, 100);
        current->SetCaption(L"导出当前");
        auto* disabled2 = Place(Make<TVELRadioButton>(), 2, 5, 70);
        disabled2->SetCaption(L"停用");
        disabled2->SetEnabled(false);
    }
};

void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

int Run(int argc, wchar_t** argv) {
    std::wstring screenshot;
    DWORD hold = 1500;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--screenshot") == 0) screenshot = argv[i + 1];
        if (std::wcscmp(argv[i], L"--hold") == 0) hold = static_cast<DWORD>(_wtoi(argv[i + 1]));
    }
    int result = 0;
    {
        // The host's skin: a title bar picture stretched over the bar, white
        // title text.
        StandIn_SetValue("TitleBarBackImgStretch", TRUE);
        StandIn_SetValue("TitleFontColor", 0xFFFFFF);
        GalleryDialog* dialog = NewForm<GalleryDialog>(&App());
        dialog->ShowForm();
        // Once the dialog and its shadow are up, the error edit takes the
        // focus, so its bubble shows beside it.
        PumpFor(hold / 2);
        dialog->errorEdit->SetFocus();
        PumpFor(hold / 2);
        if (!screenshot.empty()) {
            // The drop shadow reaches 16 pixels past the dialog's edges.
            RECT area;
            GetWindowRect(dialog->Handle(), &area);
            InflateRect(&area, 16, 16);
            std::wstring error;
            if (SaveScreenAreaPng(area, screenshot, error)) {
                std::fwprintf(stdout, L"screenshot written\n");
            } else {
                std::fwprintf(stdout, L"no screenshot: %ls\n", error.c_str());
                result = 1;
            }
        }
        FreeFormOnMainThread(dialog);
    }
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    ModuleInitialize();
    int result = 1;
    try {
        result = Run(argc, argv);
    } catch (...) {
        std::fwprintf(stdout, L"the gallery failed\n");
    }
    ModuleFinalize(false);
    return result;
}
