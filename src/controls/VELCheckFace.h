#pragma once
// What the owner-drawn check box and radio button share when they paint:
// the box's place, the cell of a five-cell glyph strip, the caption with its
// focus rectangle, and the parent's picture kept under a transparent face.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/OffscreenBitmap.h"
#include "platform/PngImage.h"

class Control;
class Picture;

// Cells of a strip, left to right.
namespace check_cell {
constexpr int Normal = 0;
constexpr int Focused = 1;
constexpr int MouseOver = 2;
constexpr int Pressed = 3;
constexpr int Disabled = 4;
constexpr int Count = 5;
}  // namespace check_cell

struct CheckFaceLook {
    bool focused = false;
    bool highlighted = false;
    // Mouse button held on the control (not Space).
    bool mousePressed = false;
    // Enabled through all parents.
    bool enabled = true;
};

// Later states win: focused, over, pressed, disabled.
int CheckGlyphCell(const CheckFaceLook& look);

// The square box of `thumbWidth` at the client's left edge, centred
// vertically (the half rounded toward zero).
RECT CheckBoxRect(const RECT& client, int thumbWidth);

// Draws the strip's cell for `look` centred on the box; answers the cell's
// rectangle, which takes the box's place for the caption.
RECT DrawCheckGlyph(HDC dc, const PngImage& strip, const RECT& box, const CheckFaceLook& look);

struct CheckCaption {
    std::wstring text;
    Font font;
    // Pixels between the box and the caption.
    int iconSpace = 8;
    // Pushes a caption narrower than its room against the right edge.
    bool rightJustified = false;
    // Outlines the caption with a dotted line (the caller decides on focus).
    bool focusRect = false;
};

// The caption from the box's right edge plus the spacing to 2 pixels short
// of the client's right edge, centred vertically, in the font's colour.
void DrawCheckCaption(Canvas& canvas, const RECT& client, const RECT& box, const CheckCaption& caption);

// The parent's picture under a transparent control, kept between paints.
class BackgroundCache {
public:
    bool Fits(int width, int height) const;
    // Resizes to the control and lets its parent paint into it.
    void Refill(Control& control);
    void CopyTo(HDC dc) const;

private:
    std::unique_ptr<OffscreenBitmap> picture_;
};

// The face's ground: the cached parent picture when transparent (filled
// first when its size no longer fits), else the control's colour.
void PaintCheckBackground(Canvas& canvas, Control& control, BackgroundCache& cache, bool transparent);

// Everything of one face but the drawn box.
struct CheckFaceParts {
    // The glyph strip of the state, or nothing for the drawn box.
    const Picture* glyph = nullptr;
    CheckFaceLook look;
    int thumbWidth = 16;
    bool transparent = false;
    CheckCaption caption;
};

// Paints the face off-screen and copies it onto `dc` in one go: the ground,
// the glyph cell or `drawBox` on the box, then the caption.
void DrawCheckFace(HDC dc, Control& control, BackgroundCache& cache, const CheckFaceParts& parts,
                   const std::function<void(Canvas&, const RECT& box)>& drawBox);

// A face change is painted later (invalidated) when the control is
// transparent, or when the glyph of the state it is not in exists.
bool CheckFacePaintsLater(bool transparent, bool checked, const Picture& glyph, const Picture& checkedGlyph);

// Space held on a check control: the pressed look from the first key-down
// to the release, however often the keyboard repeats the key meanwhile.
class SpaceKeyLook {
public:
    // Answers whether the look changed (and the face must repaint).
    bool Press() {
        if (held_) return false;
        pressed_ = held_ = true;
        return true;
    }
    void Release() { pressed_ = held_ = false; }
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
    // Stops the repaint repeating while Space auto-repeats.
    bool held_ = false;
};
