#pragma once
// A manager's last result, and the result shown under the title of the
// action with the button "关闭": every filing manager keeps one (the
// declaration manager, the withholding system, the menu manager).
#include "contracts/ComPtr.h"
#include "contracts/BusinessObjects.h"
#include "grid/OperationResult.h"

// Nothing when the manager has none to give.
template <class Manager>
ComPtr<IOperationResult> LastResultOf(Manager& manager) {
    ComPtr<IOperationResult> result;
    manager.GetLastResult(result.Put());
    return result;
}

template <class Manager>
void ShowLastResult(Manager& manager, const wchar_t* title) {
    ShowOperationResult(title, LastResultOf(manager).Get(), L"关闭");
}
