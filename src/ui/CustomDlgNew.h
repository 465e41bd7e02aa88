#pragma once
// The base of every modal dialog of the module: borderless, with its own
// title bar (logo, title, maximise, restore and close), dragged by the title,
// maximised to the work area, a drop shadow, the host's skin and the help key.
//
// Made with NewForm (ui/MainThreadForms.h), shown with ShowModal and freed
// with FreeFormOnMainThread: each step runs on the host's main thread, handed
// over through the host's main frame from any other thread.
//
// The dialog handlers (FormCreate, FormShow, FormClose, FormDestroy,
// FormKeyDown, the title bar's) are virtual: a derived dialog's handler runs
// in place of the base's and calls the base's first. The title buttons' and
// title bar's handlers run on the user's clicks and on their Click() routines;
// nothing a dialog changes by code (ApplyDialogSkin, SetBounds) fires them.
#include <string>

#include "contracts/HostMessages.h"
#include "contracts/ModuleLib.h"
#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "platform/Form.h"
#include "platform/ImageList.h"
#include "platform/StdControls.h"
#include "ui/HostContext.h"
#include "ui/ModuleForm.h"

class TFormShadow;

// Where a dialog appears each time it is shown in the normal state.
enum class FormPosition { DesktopCenter, MainFormCenter };

class Tfrm_CustomDlgNew : public ModuleForm, public HostContext {
public:
    explicit Tfrm_CustomDlgNew(Component* owner);

    virtual void ApplyDialogSkin();
    bool Maximized() const;

    // Owned; freed by FormDestroy.
    TFormShadow* FShadow = nullptr;

    // Host context, read at creation (the shared part in HostContext), and
    // the host's skin scheme name.
    std::wstring FSkinScheme;

    TQuorPanel* pnlBody = nullptr;
    TQuorPanel* pnl_bottom = nullptr;
    TQuorPanel* pnl_client = nullptr;
    TQuorPanel* pnl_Titile = nullptr;
    TPNGImageButtonEx* btn_SysTitile = nullptr;
    Label* lblSysTitle = nullptr;
    TQuorPanel* quorPnlTopRight = nullptr;
    TPNGImageButtonEx* sbtn_restore = nullptr;
    TPNGImageButtonEx* sbtn_Max = nullptr;
    TPNGImageButtonEx* sbtn_Close = nullptr;
    ImageList* ImageList1 = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyDown(WORD& key, ShiftState shift) override;
    virtual void sbtn_CloseClick();
    virtual void sbtn_MaxClick();
    virtual void pnl_TitileMouseDown();

    void ReadDialogHostContext();
    void SetPosition(FormPosition position) { position_ = position; }

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Placed before it appears, so that it never shows at its old place.
    LRESULT WmShowWindow(const ShowWindowMessage& m) override;

private:
    void MakeTitleBar();
    TPNGImageButtonEx* MakeTitleButton(const wchar_t* name, int left, const wchar_t* images);
    // The title bar's parts all maximise on a double click and drag on a press.
    void WireTitleEvents(Control* part);
    void PlaceForShow();
    void SetMaximized(bool maximized);

    FormPosition position_ = FormPosition::DesktopCenter;
};
