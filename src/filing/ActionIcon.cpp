/*
 * Works out where an icon is painted and hit: in a cell from 100 to 180 a 16-pixel-wide image gets
 * left 132, and rect_ keeps the offsets 32 to 48.
 */
#include "filing/ActionIcon.h"

RECT ActionIconPlace::Place(const RECT& cell, SIZE image) {
    const int left = cell.left + (cell.right - cell.left - image.cx) / 2;
    const int top = cell.top + (cell.bottom - cell.top - image.cy) / 2;
    const RECT place{left, top, left + image.cx, top + image.cy};
    if (IsRectEmpty(&rect_)) rect_ = RECT{left - cell.left, top - cell.top, place.right - cell.left, place.bottom - cell.top};
    return place;
}

bool ActionIconPlace::Contains(const RECT& cell, POINT point) const {
    RECT icon = rect_;
    OffsetRect(&icon, cell.left, cell.top);
    return PtInRect(&icon, point) != FALSE;
}
