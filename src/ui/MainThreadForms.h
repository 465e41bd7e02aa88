#pragma once
// Form work that must run on the host's main thread: creating, showing
// modally and freeing. On another thread the step is handed to the main
// thread through the host's main frame (message 0x556), and the caller waits.
// Without a main frame window of this process, or when the frame did not run
// the step (whatever it answers), the call is refused with a ModuleError, and
// no half-built form is left behind. A step the frame ran counts, whatever
// the frame answers.
#include <functional>
#include <memory>
#include <utility>

#include "platform/Application.h"
#include "platform/Form.h"

bool OnMainThread();

// Runs the creation step of `form` and hands it to `owner` (when given).
// Answers the form, borrowed from its owner; without an owner the caller
// owns it. On failure the form is freed and the exception passes on.
Form* CreateFormOnMainThread(std::unique_ptr<Form> form, Component* owner);

template <class T, class... Args>
T* NewForm(Component* owner, Args&&... args) {
    return static_cast<T*>(CreateFormOnMainThread(std::make_unique<T>(owner, std::forward<Args>(args)...), owner));
}

int ShowModalOnMainThread(Form* form);
// Frees a form (through its owner, when it has one).
void FreeFormOnMainThread(Form* form);
// Runs `work` on the main thread and waits for it; what it raises passes on.
void RunOnMainThread(const std::function<void()>& work);
