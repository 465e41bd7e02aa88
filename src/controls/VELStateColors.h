#pragma once
// The colours of the module's flat controls by state: a frame colour and a
// light halo around it. The edit, the combo box and the action button share
// them, so that every control of a page turns blue, red or grey alike.
#include "platform/Color.h"

struct VELStateColorPair {
    Color frame;
    Color halo;
};

namespace VELStateColors {
constexpr Color NormalFrame = 0xE8E4E3;
constexpr Color NormalHalo = 0xF9F8F8;
constexpr Color HotFrame = 0xF48542;
constexpr Color HotHalo = 0xFBD3BB;
constexpr Color ReadOnlyLine = 0xE8E4E3;
constexpr Color ErrorFrame = 0x4155FC;
constexpr Color ErrorHalo = 0x9CA6FE;

constexpr VELStateColorPair Normal{NormalFrame, NormalHalo};
constexpr VELStateColorPair Hot{HotFrame, HotHalo};
constexpr VELStateColorPair Error{ErrorFrame, ErrorHalo};
}  // namespace VELStateColors
