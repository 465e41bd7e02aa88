#pragma once
// What the home view decides, kept apart from its windows so that a test asks
// it directly: where the home picture sits in its panel. The form only reads
// the sizes of its controls and places the picture where this says.
#include <windows.h>

class MainViewDecisions {
public:
    // Kept free on each axis before the picture is centred.
    static constexpr int kMargin = 28;

    // The picture's top-left corner in a panel of that size: centred in the
    // panel shortened by kMargin on each axis, and at the panel's edge on an
    // axis where it does not fit.
    POINT PicturePlace(SIZE panel, SIZE picture) const;
};
