#pragma once
// Backgrounds of the control collection: two-colour gradients drawn in solid
// bands, the parent's background shown through a transparent control, and a
// background picture. None of these keeps state between calls.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace Gdiplus {
class Image;
}

enum class TGradientDirection : std::uint8_t {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdHorizontalBox,
    gdVerticalEnd,
    gdVerticalCenter,
    gdVerticalBox,
    gdSquareBox,
    gdBigSquareBox,
};

// Consecutive steps of a gradient drawn as one solid shape.
struct GradientBand {
    int firstStep = 0;
    int stepCount = 0;
    COLORREF color = 0;
    bool operator==(const GradientBand&) const = default;
};

// The colour runs from `from` to `to` over `steps` steps in 16.16 fixed
// point per channel, the increment added before each step: the first step is
// one increment past `from`, the last lands on `to` (or one short of it where
// the increment was truncated). A band starts wherever the colour changes,
// but lasts at least 1 + extraSteps steps.
std::vector<GradientBand> GradientBands(COLORREF from, COLORREF to, int steps, int extraSteps);
// The minimum band length a reduction asks for, less one.
int GradientExtraSteps(int reduction, bool boxLayout);

// Draws off-screen and copies the result to the canvas at the rectangle's
// top-left corner. End layouts put `start` at the top (horizontal) or left
// (vertical) edge and `stop` at the opposite one; the other layouts put
// `start` at the outer edges and `stop` in the centre; the diagonal ones run
// from `start` at the bottom-left (up) or top-left (down) corner to `stop`
// at the opposite corner.
void FillGradientRect(Canvas& canvas, const RECT& rect, TGradientDirection direction, Color start, Color stop,
                      int reduction);

// The control a background is drawn for, as the background routines see it.
struct BackgroundControl {
    // Nothing is drawn for a control without a parent.
    HWND parent = nullptr;
    // The control's own window, if it has one yet.
    HWND window = nullptr;
    // A double-buffered control paints its background into the off-screen
    // pass; a DC of its own window then gets nothing, or it would flicker.
    bool doubleBuffered = false;
    // The control's top-left corner in its parent's client coordinates,
    // which is where the DC's origin lies.
    POINT origin{};
    // The control's client rectangle: where a stretched picture goes.
    RECT clientRect{};
    // The parent tells a buffered erase from a direct one by an lParam equal
    // to the DC.
    bool parentDoubleBuffered = false;
    // A custom control or a form repaints its transparent children itself;
    // any other parent is asked to repaint after its background was taken.
    bool parentIsCustomControlOrForm = true;
    bool designMode = false;
};

// True when the DC belongs to the control's own window and the control
// paints through its own buffer.
bool PaintsOwnBufferedDc(const BackgroundControl& control, HDC dc);

// Has the parent erase and paint itself into the DC, shifted so that the
// parent's pixels line up behind the control. The parent paints into an
// off-screen buffer the size of what the DC can show of it, then the buffer
// is copied; should the buffer fail, the parent paints into the DC directly.
// The parent must take a DC in WM_PAINT's wParam, as our windows do.
void DrawParentBackground(const BackgroundControl& control, HDC dc, bool invalidateParent);

// A picture to put under a control's client area.
class BackgroundGraphic {
public:
    virtual ~BackgroundGraphic() = default;
    virtual bool Empty() const = 0;
    virtual SIZE Size() const = 0;
    // Fits the picture to dest.
    virtual void Draw(Canvas& canvas, const RECT& dest) const = 0;
};

// A device-dependent or DIB bitmap, borrowed, drawn opaque.
class BitmapGraphic : public BackgroundGraphic {
public:
    explicit BitmapGraphic(HBITMAP bitmap) : bitmap_(bitmap) {}
    bool Empty() const override;
    SIZE Size() const override;
    void Draw(Canvas& canvas, const RECT& dest) const override;

private:
    HBITMAP bitmap_;
};

// A GDI+ image (a PNG with its alpha), borrowed. GDI+ must be running.
class GdiplusGraphic : public BackgroundGraphic {
public:
    explicit GdiplusGraphic(Gdiplus::Image* image) : image_(image) {}
    bool Empty() const override;
    SIZE Size() const override;
    void Draw(Canvas& canvas, const RECT& dest) const override;

private:
    Gdiplus::Image* image_;
};

// Stretched to the client rectangle, or at (0, 0) in its own size over
// white (over whatever lies there already when transparent).
void DrawBackgroundPicture(const BackgroundControl& control, const BackgroundGraphic& graphic, HDC dc,
                           bool transparent, bool stretch);
