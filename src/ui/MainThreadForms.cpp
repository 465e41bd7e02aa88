#include "ui/MainThreadForms.h"

#include <exception>

#include "frame/HostBridge.h"
#include "platform/ModuleError.h"

namespace {

// What our routines answer to 0x556 once they have run. Whether a step ran
// is told by the step itself, never by the answer: a frame that runs the
// routine may answer what it likes, and one that does not run it (a window
// that ignores the message answers 0) leaves the step not done.
constexpr LONG kStepRan = 0x556;

struct CreateStep {
    std::unique_ptr<Form> form;
    Component* owner = nullptr;
    Form* result = nullptr;
    std::exception_ptr error;
    bool ran = false;
};

struct FormStep {
    Form* form = nullptr;
    int result = 0;
    std::exception_ptr error;
    bool ran = false;
};

// The steps themselves; each runs on the main thread.
void Create(CreateStep& step) {
    try {
        Form* form = step.form.get();
        form->Create();
        // The window belongs to the thread that makes it: make it here.
        form->Handle();
        if (step.owner) step.owner->Adopt(std::move(step.form));
        else step.form.release();
        step.result = form;
    } catch (...) {
        step.error = std::current_exception();
        // Whatever windows it made belong to this thread: free it here, with
        // the destroy handlers of the whole form.
        if (step.form) {
            step.form->BeforeDestruction();
            step.form.reset();
        }
    }
}

void ShowModal(FormStep& step) {
    try {
        // The form's own loop: its ShowModal may be the one that sent it here.
        step.result = step.form->Form::ShowModal();
    } catch (...) {
        step.error = std::current_exception();
    }
}

void Free(FormStep& step) {
    try {
        if (Component* owner = step.form->Owner()) {
            owner->FreeComponent(step.form);
        } else {
            step.form->BeforeDestruction();
            delete step.form;
        }
    } catch (...) {
        step.error = std::current_exception();
    }
}

struct WorkStep {
    const std::function<void()>* work = nullptr;
    std::exception_ptr error;
    bool ran = false;
};

void Work(WorkStep& step) {
    try {
        (*step.work)();
    } catch (...) {
        step.error = std::current_exception();
    }
}

// Each step catches its own failures; they travel back in the step.
template <class Step, void (*Run)(Step&)>
LONG __stdcall OnHostThread(void* data) noexcept {
    auto& step = *static_cast<Step*>(data);
    Run(step);
    step.ran = true;
    return kStepRan;
}

template <class Step, void (*Run)(Step&)>
void RunStep(Step& step) {
    if (OnMainThread()) {
        Run(step);
    } else {
        const LONG answer = RunInMainThread(&OnHostThread<Step, Run>, &step);
        // A step that ran has made, adopted or freed what it did: refusing it
        // now would leave that behind while the caller hears of a failure.
        if (!step.ran && answer == -1) throw ModuleError(L"找不到主程序窗口，无法在主线程中处理窗体");
        if (!step.ran) throw ModuleError(L"主程序窗口没有在主线程中处理窗体");
    }
    if (step.error) std::rethrow_exception(step.error);
}

}  // namespace

bool OnMainThread() { return GetCurrentThreadId() == App().MainThreadId(); }

Form* CreateFormOnMainThread(std::unique_ptr<Form> form, Component* owner) {
    CreateStep step;
    step.form = std::move(form);
    step.owner = owner;
    RunStep<CreateStep, Create>(step);
    return step.result;
}

int ShowModalOnMainThread(Form* form) {
    FormStep step;
    step.form = form;
    RunStep<FormStep, ShowModal>(step);
    return step.result;
}

void FreeFormOnMainThread(Form* form) {
    FormStep step;
    step.form = form;
    RunStep<FormStep, Free>(step);
}

void RunOnMainThread(const std::function<void()>& work) {
    WorkStep step;
    step.work = &work;
    RunStep<WorkStep, Work>(step);
}
