#include "ui/ModuleForm.h"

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
}

void ModuleForm::DoDestroy() {
    FormDestroy();
    Form::DoDestroy();
}

void ModuleForm::KeyDown(WORD& key, ShiftState shift) {
    FormKeyDown(key, shift);
    if (key != 0) Form::KeyDown(key, shift);
}
