#pragma once
// A form: a window that holds a screen. Built in two phases, because C++
// calls no derived virtual from a base constructor: construct, then Create(),
// which builds the components (CreateComponents) and runs the creation
// handlers once the whole object exists. Freed in two phases as well:
// BeforeDestruction runs the destroy handlers and frees the components while
// the derived parts still exist.
#include <functional>
#include <memory>

#include "platform/WinControl.h"

enum class CloseAction { None, Hide, Free, Minimize };

namespace modal {
constexpr int None = 0;
constexpr int Ok = IDOK;
constexpr int Cancel = IDCANCEL;
constexpr int Yes = IDYES;
constexpr int No = IDNO;
}  // namespace modal

enum class BorderStyle { None, Single, Sizeable, Dialog };

class Form : public WinControl {
public:
    explicit Form(Component* owner);
    ~Form() override;

    // The second phase of construction; runs once.
    void Create();
    bool Created() const { return created_; }

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle style) { borderStyle_ = style; }
    // The window a top-level form is owned by (the host's application window
    // by default).
    void SetOwnerWindow(HWND owner) { ownerWindow_ = owner; }

    // Makes the form visible (OnShow fires when it appears).
    void ShowForm();
    // Shows the form modally and answers its modal result. The loop is the
    // form's own, so it works whatever message loop the host runs. A modal
    // result runs the close handlers; one that answers CloseAction::None
    // keeps the form shown and modal, and the loop goes on. Virtual:
    // a form that must show on another thread than its caller's forwards
    // there, whatever the type it is called through.
    virtual int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Asks the form to close: OnClose decides what happens (by default it hides).
    void Close();
    // Frees the form after the current message; safe from its own handlers.
    void Release();
    // Expires when the form is freed: code that may outlive it checks first.
    std::weak_ptr<const void> LifeToken() const { return alive_; }

    WinControl* ActiveControl() const { return WinControl::FromHandle(activeControl_); }
    void SelectNext(WinControl* from, bool forward);

    // Events; the virtual Do* operations fire them, so a derived form may
    // override either.
    std::function<void(Form*)> OnCreate;
    std::function<void(Form*)> OnShow;
    std::function<void(Form*, CloseAction&)> OnClose;
    std::function<void(Form*)> OnDestroy;

    // Called by the window machinery.
    bool KeyPreviewFor(WinControl* from, WORD& key, ShiftState shift);
    void ControlFocused(WinControl* control) { activeControl_ = control->Handle(); }
    void BeforeDestruction() override;

protected:
    virtual void CreateComponents() {}
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoClose(CloseAction& action);
    virtual void DoDestroy();

    void FillCreateParams(CreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Showing runs DoShow.
    LRESULT WmShowWindow(const ShowWindowMessage& m) override;

private:
    void EndModal(CloseAction action);
    bool created_ = false;
    bool destroying_ = false;
    bool releasing_ = false;
    bool keyPreview_ = false;
    bool modal_ = false;
    int modalResult_ = modal::None;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    HWND ownerWindow_ = nullptr;
    HWND activeControl_ = nullptr;
    // Gone with the form: work queued for it checks it first.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
