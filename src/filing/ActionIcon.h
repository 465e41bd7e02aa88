#pragma once
// Where a filing grid paints the action icon of a row: centred in the cell of
// its operation column. The first icon painted fixes the icon rectangle,
// relative to its cell, and the pointer is over an icon when it lies in that
// rectangle moved to the cell under it: until a first paint no pointer is.
#include <windows.h>

class ActionIconPlace {
public:
    // The icon's place in `cell` for a picture of that size.
    RECT Place(const RECT& cell, SIZE image);
    bool Contains(const RECT& cell, POINT point) const;
    const RECT& Rect() const { return rect_; }

private:
    RECT rect_{};
};
