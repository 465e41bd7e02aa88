#pragma once
// Giving a control the focus in a test. Test programs run side by side on one
// desktop, and another one's window may be in front for a moment: then the
// control's form is brought forward again until the focus has come.
#include <windows.h>

#include "platform/WinControl.h"
#include "support/TestMainFrame.h"

inline bool GiveFocus(WinControl* control) {
    control->SetFocus();
    PumpMessages();
    // Bringing the form forward only when it is needed: Wine's X11 driver
    // takes the activation of a window back when code moves it, and with it
    // the focus a test is watching.
    for (int i = 0; i < 50 && GetFocus() != control->Handle(); ++i) {
        Sleep(20);
        const HWND top = GetAncestor(control->Handle(), GA_ROOT);
        if (GetForegroundWindow() != top) SetForegroundWindow(top);
        control->SetFocus();
        PumpMessages();
    }
    return GetFocus() == control->Handle();
}
