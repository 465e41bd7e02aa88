#include "ui/DialogRunner.h"

#include <memory>

#include "platform/Guarded.h"

namespace {

void FreeIfAlive(Form* dialog, const std::weak_ptr<const void>& alive) {
    if (!alive.expired()) FreeFormOnMainThread(dialog);
}

}  // namespace

int RunMadeDialog(const std::function<Form*()>& make, const std::function<void(Form&)>& prepare,
                  const std::function<int(Form&)>& show, const std::function<void(Form&, int)>& read) {
    int result = modal::Cancel;
    RunOnMainThread([&] {
        Form* dialog = make();
        const std::weak_ptr<const void> alive = dialog->LifeToken();
        try {
            prepare(*dialog);
            // A self-freeing dialog only posts its free when it closes: until
            // this step returns to the message loop it is still here to read.
            const int shown = show(*dialog);
            if (!alive.expired()) {
                result = shown;
                read(*dialog, result);
            }
        } catch (...) {
            // The step's own failure is the one the caller hears of.
            Guarded(L"RunDialog", [&] { FreeIfAlive(dialog, alive); });
            throw;
        }
        FreeIfAlive(dialog, alive);
    });
    return result;
}
