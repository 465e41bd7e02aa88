#include "controls/VELGrafx.h"

#include "controls/QuorPanel.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"

void PaintParentBackground(Control* control, HDC dc, bool invalidateParent) {
    WinControl* parent = control ? control->Parent() : nullptr;
    if (!parent || !parent->HandleAllocated()) return;
    {
        const SavedDc saved(dc);
        POINT origin;
        GetViewportOrgEx(dc, &origin);
        SetViewportOrgEx(dc, origin.x - control->Left(), origin.y - control->Top(), nullptr);
        const RECT client = parent->ClientRect();
        IntersectClipRect(dc, 0, 0, client.right, client.bottom);
        try {
            HWND window = parent->Handle();
            const auto dcParam = reinterpret_cast<WPARAM>(dc);
            // A buffered form erases only when it sees its off-screen pass.
            const LPARAM second =
                dynamic_cast<Form*>(parent) && parent->DoubleBuffered() ? static_cast<LPARAM>(dcParam) : 0;
            SendMessageW(window, WM_ERASEBKGND, dcParam, second);
            SendMessageW(window, WM_PAINT, dcParam, 0);
        } catch (...) {
            // The parent's drawing failing leaves the control on what it has.
        }
    }
    const bool repaintsChildren = dynamic_cast<Form*>(parent) || dynamic_cast<TQuorCustomPanel*>(parent);
    if (invalidateParent && !repaintsChildren) parent->Invalidate();
}
