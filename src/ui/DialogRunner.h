#pragma once
// The one way a screen opens a dialog: RunDialog makes it (owned by the
// application object), lets `prepare` fill it, shows it modally, lets `read`
// take the outcome while the dialog still exists, and frees it, on every way
// out. Answers the modal result.
//
// The whole run is one step on the host's main thread: from any other thread
// RunOnMainThread hands it over and the caller waits, so `prepare` and `read`
// may touch the dialog's windows. That hand-over is where a run from another
// thread plugs in; the modal show is the dialog's own ShowModal, which on the
// main thread runs its loop in place. A dialog that frees itself on close is
// freed by the run instead, after `read`.
//
// An exception of a step frees the dialog and passes on to the caller. A
// dialog that something else freed while it showed is not read (the result is
// then modal::Cancel).
#include <functional>
#include <utility>

#include "platform/Application.h"
#include "platform/Form.h"
#include "ui/MainThreadForms.h"

template <class T>
struct DialogSteps {
    // Before the dialog shows.
    std::function<void(T&)> prepare;
    // After it closed, with the modal result.
    std::function<void(T&, int)> read;
};

// The run of a dialog `make` has made on the main thread, for any form type.
int RunMadeDialog(const std::function<Form*()>& make, const std::function<void(Form&)>& prepare,
                  const std::function<int(Form&)>& show, const std::function<void(Form&, int)>& read);

template <class T, class... Args>
int RunDialog(const DialogSteps<T>& steps, Args&&... args) {
    return RunMadeDialog([&]() -> Form* { return NewForm<T>(&App(), std::forward<Args>(args)...); },
                         [&](Form& dialog) {
                             if (steps.prepare) steps.prepare(static_cast<T&>(dialog));
                         },
                         [](Form& dialog) { return static_cast<T&>(dialog).ShowModal(); },
                         [&](Form& dialog, int result) {
                             if (steps.read) steps.read(static_cast<T&>(dialog), result);
                         });
}
