#pragma once
// A form of the module, page or dialog: its creation, show, close, destroy
// and key handlers are virtual operations (FormCreate, FormShow...) that run
// before the matching OnCreate-style events. A derived form's handler runs in
// place of its base's and calls the base's first. They run whenever the form
// is created, shown, closed or freed, whether by code or by the user.
#include "platform/Form.h"

// The font every form of the module starts with: "微软雅黑", 12 pixels,
// the Chinese national character set, the window text colour.
Font ModuleFormFont();

class ModuleForm : public Form {
public:
    using Form::Form;

    // Closed with the action to free it: the form goes after the current
    // message and must not be shown again meanwhile.
    bool Closing() const { return closing_; }

    // The modal show on the main thread (from another thread through it),
    // also when called through a Form; answers the modal result.
    int ShowModal() override;

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose(CloseAction& action) {}
    virtual void FormDestroy() {}
    // A key the form sees (every key with KeyPreview, else only its own);
    // setting it to 0 consumes it.
    virtual void FormKeyDown(WORD& key, ShiftState shift) {}

    void DoCreate() override;
    void DoShow() override;
    void DoClose(CloseAction& action) override;
    void DoDestroy() override;
    void KeyDown(WORD& key, ShiftState shift) override;

private:
    bool closing_ = false;
};
