#include "ui/ModuleForm.h"

#include "ui/MainThreadForms.h"

Font ModuleFormFont() {
    Font font;
    font.SetCharset(GB2312_CHARSET);
    font.SetColor(colors::WindowText);
    font.SetHeight(-12);
    font.SetName(L"微软雅黑");
    return font;
}

int ModuleForm::ShowModal() { return ShowModalOnMainThread(this); }

void ModuleForm::DoCreate() {
    FormCreate();
    Form::DoCreate();
}

void ModuleForm::DoShow() {
    FormShow();
    Form::DoShow();
}

void ModuleForm::DoClose(CloseAction& action) {
    FormClose(action);
    Form::DoClose(action);
    // The form frees itself on this action (Form::Close, the end of a modal show).
    if (action == CloseAction::Free) closing_ = true;
}

void ModuleForm::DoDestroy() {
    FormDestroy();
    Form::DoDestroy();
}

void ModuleForm::KeyDown(WORD& key, ShiftState shift) {
    FormKeyDown(key, shift);
    if (key != 0) Form::KeyDown(key, shift);
}
