#pragma once
// The base of every page the host embeds in its main frame: host context,
// host skin, the host's messages to the page, the help key, the
// page-destroyed notice. Made with NewForm (ui/MainThreadForms.h) and shown
// modally with ShowModal: both run on the host's main thread, from any thread.
//
// The page handlers (FormCreate, FormShow, FormClose, FormResize, FormDestroy,
// FormKeyDown) are virtual: a derived page's handler runs in place of the
// base's and calls the base's first.
#include <string>

#include "contracts/HostMessages.h"
#include "contracts/ModuleLib.h"
#include "platform/Form.h"
#include "platform/StdControls.h"
#include "ui/HostContext.h"
#include "ui/ModuleForm.h"

// host_msg::AttachPage: lParam is the host's page object.
struct AttachPageMessage : WindowMessage {
    HostPageObject* Page() const { return reinterpret_cast<HostPageObject*>(lParam); }
};

class Tfrm_Custom : public ModuleForm, public HostContext {
public:
    explicit Tfrm_Custom(Component* owner);

    // What the host gets from ModuleFormShowProc; the destroy notice names
    // the same address.
    ModulePageForm* HostIdentity();

    virtual void ApplySkin();
    virtual void HostNotify() {}
    void AttachHostPage(HostPageObject* page) { FHostPage = page; }

    // Host context, read at creation (the shared part in HostContext). The
    // host's objects and handles are borrowed: the page never frees or
    // releases them.
    HostPageObject* FHostPage = nullptr;
    std::wstring FCreateFuncCode;
    HWND FParentForm = nullptr;
    HWND FMainFrameParentForm = nullptr;

    Shape* Shape1 = nullptr;
    ToolBar* ModuleToolbar = nullptr;
    ImageList* ImageList1 = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    virtual void FormResize() {}
    void FormDestroy() override;
    void FormKeyDown(WORD& key, ShiftState shift) override;

    void ReadHostContext();
    void Resized() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The host frame keeps its caption active while one of its pages is.
    LRESULT WmActivate(const ActivateMessage& m) override;

private:
    ModulePageForm identity_{};
};
