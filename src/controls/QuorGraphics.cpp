/*
 * Paints gradients, the parent behind a control, and background pictures through GDI and GDI+.
 * GradientBands cuts a gradient into runs of one colour, FillGradient draws the runs into an
 * off-screen bitmap in the shape the direction asks for, and FillGradientRect copies that bitmap
 * to the target. Linear shapes draw a narrow strip and box shapes a quarter, and the rest is
 * copied from those pixels. DrawParentBackground and DrawBackgroundPicture both do nothing for a
 * control without a parent or when PaintsOwnBufferedDc holds.
 */
#include "controls/QuorGraphics.h"

#include "platform/GdiHandles.h"
#include "platform/GdiPlus.h"
#include "platform/OffscreenBitmap.h"

// WIN32_LEAN_AND_MEAN leaves out the COM types GDI+ declares itself with.
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// ---- gradients ---------------------------------------------------------------------

constexpr int StripSize = 8;

bool IsBoxLayout(TGradientDirection direction) {
    return direction == TGradientDirection::gdHorizontalBox || direction == TGradientDirection::gdVerticalBox ||
           direction == TGradientDirection::gdSquareBox || direction == TGradientDirection::gdBigSquareBox;
}

void FillBand(Canvas& canvas, COLORREF color, const RECT& rect) {
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
}

// One row (or column) per step, the steps running from position `last` back
// towards 0, in a strip StripSize wide (or high).
void FillLinearBands(Canvas& canvas, COLORREF from, COLORREF to, int last, int count, bool rows, int extra) {
    for (const GradientBand& band : GradientBands(from, to, count, extra)) {
        // Steps count backwards from the far end, and high is exclusive as FillRect expects. With
        // last 99, a band of 3 steps starting at step 0 gives high 100 and low 97, so it fills
        // positions 97 to 99.
        const int high = last - band.firstStep + 1;
        const int low = high - band.stepCount;
        FillBand(canvas, band.color, rows ? RECT{0, low, StripSize, high} : RECT{low, 0, high, StripSize});
    }
}

// Copies the drawn strip across the bitmap, doubling what is already there
// each time, so a wide panel costs a handful of blits.
void TileStrip(const OffscreenBitmap& buffer, bool acrossColumns) {
    const int total = acrossColumns ? buffer.Width() : buffer.Height();
    int done = std::min(StripSize, total);
    while (done < total) {
        // With 50 columns the filled width goes 8, 16, 32, 50. The minimum cuts the last copy to
        // 18 so it ends at the edge, and since count never exceeds done, source and destination do
        // not overlap.
        const int count = std::min(done, total - done);
        if (acrossColumns) {
            BitBlt(buffer.Dc(), done, 0, count, buffer.Height(), buffer.Dc(), 0, 0, SRCCOPY);
        } else {
            BitBlt(buffer.Dc(), 0, done, buffer.Width(), count, buffer.Dc(), 0, 0, SRCCOPY);
        }
        done += count;
    }
}

void FillEndLayout(Canvas& canvas, const OffscreenBitmap& buffer, COLORREF start, COLORREF stop, bool rows,
                   int extra) {
    const int size = rows ? buffer.Height() : buffer.Width();
    // The colours go in swapped because step 0 lies at the far end: stop lands at the bottom or
    // right, start at the top or left.
    FillLinearBands(canvas, stop, start, size - 1, size, rows, extra);
    TileStrip(buffer, rows);
}

void FillCenterLayout(Canvas& canvas, const OffscreenBitmap& buffer, COLORREF start, COLORREF stop, bool rows,
                      int extra) {
    const int size = rows ? buffer.Height() : buffer.Width();
    const int half = size / 2;
    // Both halves meet at the stop colour. For a size of 101 this call fills positions 49 down to
    // 0 and the next one 100 down to 50, so an odd position goes to the second half. A size of 1
    // makes this half empty, and GradientBands then returns no bands.
    FillLinearBands(canvas, stop, start, half - 1, half, rows, extra);
    FillLinearBands(canvas, start, stop, size - 1, size - half, rows, extra);
    TileStrip(buffer, rows);
}

// The top-left quarter, centre column and row included, as rings around an
// inner rectangle; the rings are drawn outermost first as whole rectangles,
// each inner one covering the middle of the one before.
void FillBoxBands(Canvas& canvas, const OffscreenBitmap& buffer, COLORREF start, COLORREF stop, int offX, int offY,
                  int extra) {
    const int g = (buffer.Width() - 1) / 2;
    const int h = (buffer.Height() - 1) / 2;
    // The offsets keep the rings out of the middle. With width 100 and offX 25, g is 49 and spanX
    // 24, so no ring has its left edge beyond column 24.
    const int spanX = std::max(g - offX, 0);
    const int spanY = std::max(h - offY, 0);
    // Adding 1 keeps the divisor below from being zero when both spans are zero.
    const int steps = std::max(spanX, spanY) + 1;
    const std::vector<GradientBand> bands = GradientBands(stop, start, steps, extra);
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        const int outerStep = band->firstStep + band->stepCount;
        // Both edges move in proportion, so the longer span sets the pace. With spans 49 and 29
        // there are 50 steps, and a ring ending at step 25 gets left 49 - 24 = 25 and top 29 - 14
        // = 15. The outermost ring ends at step 50 and reaches 0 on both sides.
        const int left = spanX - outerStep * spanX / steps;
        const int top = spanY - outerStep * spanY / steps;
        FillBand(canvas, band->color, RECT{left, top, g + 1, h + 1});
    }
}

void MirrorQuarter(const OffscreenBitmap& buffer) {
    // GDI may still hold drawing calls in its batch; they must be finished before the pixels are
    // read directly.
    GdiFlush();
    const int width = buffer.Width();
    const int height = buffer.Height();
    // Rounded so that the centre column is included: width 5 gives 3 and width 4 gives 2. In both
    // cases the columns left over have their mirror image inside the quarter.
    const int quarterWidth = (width - 1) / 2 + 1;
    const int quarterHeight = (height - 1) / 2 + 1;
    for (int y = quarterHeight; y < height; ++y) {
        // Only the left part of each lower row is copied here. The loop after this one completes
        // all rows from their left part, so it has to run second.
        std::memcpy(buffer.Row(y), buffer.Row(height - 1 - y), quarterWidth * sizeof(std::uint32_t));
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = buffer.Row(y);
        for (int x = quarterWidth; x < width; ++x) row[x] = row[width - 1 - x];
    }
}

void FlipRows(const OffscreenBitmap& buffer) {
    // The rows are swapped in memory, so batched GDI drawing has to be finished first.
    GdiFlush();
    for (int top = 0, bottom = buffer.Height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(buffer.Row(top), buffer.Row(top) + buffer.Width(), buffer.Row(bottom));
    }
}

// Bands run from the bottom-left corner to the top-right one, their edges
// parallel to the other diagonal. Each band is the half-plane beyond its
// starting edge, so the next band paints over the rest and no seam is left
// between neighbouring polygons.
void FillDiagonalBands(Canvas& canvas, const OffscreenBitmap& buffer, COLORREF start, COLORREF stop, int extra) {
    const double width = buffer.Width();
    const double height = buffer.Height();
    // About one step for each pixel along the diagonal: 300 by 400 gives 501.
    const int steps = static_cast<int>(std::sqrt(width * width + height * height)) + 1;
    const int topY = -1;
    const int bottomY = buffer.Height() + 1;
    // A sloping edge reaches at most width * (1 + (height + 1) / height), which is no more than 3
    // * width, so farX stays to the right of it even when the bitmap is one pixel high.
    const int farX = 4 * buffer.Width() + 4;
    for (const GradientBand& band : GradientBands(start, stop, steps, extra)) {
        // Pixels with x / W + (H - y) / H >= 2c lie beyond the band's edge.
        const double c = static_cast<double>(band.firstStep) / steps;
        // The condition above solved for x. At c = 0 the edge passes through the bottom-left
        // corner, so the first band covers the whole bitmap; at c = 0.5 it runs from the top-left
        // corner to the bottom-right one.
        const auto edgeX = [&](int y) { return static_cast<int>(std::lround(width * (2.0 * c - 1.0 + y / height))); };
        const POINT corners[4] = {{edgeX(topY), topY}, {edgeX(bottomY), bottomY}, {farX, bottomY}, {farX, topY}};
        canvas.SetBrushColor(band.color);
        canvas.Polygon(corners, 4);
    }
}

void FillGradient(Canvas& canvas, const OffscreenBitmap& buffer, TGradientDirection direction, COLORREF start,
                  COLORREF stop, int extra) {
    const int width = buffer.Width();
    const int height = buffer.Height();
    const bool flat = start == stop;
    switch (direction) {
    case TGradientDirection::gdHorizontalEnd: FillEndLayout(canvas, buffer, start, stop, true, extra); break;
    case TGradientDirection::gdHorizontalCenter: FillCenterLayout(canvas, buffer, start, stop, true, extra); break;
    case TGradientDirection::gdVerticalEnd: FillEndLayout(canvas, buffer, start, stop, false, extra); break;
    case TGradientDirection::gdVerticalCenter: FillCenterLayout(canvas, buffer, start, stop, false, extra); break;
    case TGradientDirection::gdHorizontalBox:
    case TGradientDirection::gdVerticalBox:
    case TGradientDirection::gdSquareBox:
    case TGradientDirection::gdBigSquareBox: {
        if (flat) {
            FillBand(canvas, start, RECT{0, 0, width, height});
            break;
        }
        const bool insetX = direction == TGradientDirection::gdHorizontalBox ||
                            direction == TGradientDirection::gdBigSquareBox;
        const bool insetY = direction == TGradientDirection::gdVerticalBox ||
                            direction == TGradientDirection::gdBigSquareBox;
        // The inset is a quarter of the size on the chosen axes: gdBigSquareBox at 200 by 100
        // passes 50 and 25, while gdSquareBox passes 0 for both.
        FillBoxBands(canvas, buffer, start, stop, insetX ? width / 4 : 0, insetY ? height / 4 : 0, extra);
        MirrorQuarter(buffer);
        break;
    }
    case TGradientDirection::gdDiagonalUp:
    case TGradientDirection::gdDiagonalDown:
        if (flat) {
            FillBand(canvas, start, RECT{0, 0, width, height});
            break;
        }
        FillDiagonalBands(canvas, buffer, start, stop, extra);
        // The bands put start at the bottom left; swapping the rows moves it to the top left, and
        // the gradient then runs down to the bottom right.
        if (direction == TGradientDirection::gdDiagonalDown) FlipRows(buffer);
        break;
    }
}

// ---- parent background -----------------------------------------------------------------

void LetParentPaint(const BackgroundControl& control, HDC dc) {
    // The messages carry the DC in wParam, so this relies on the parent's handlers drawing into
    // that DC. Erasing goes first because the painting has to land on top of it.
    const WPARAM wParam = reinterpret_cast<WPARAM>(dc);
    SendMessageW(control.parent, WM_ERASEBKGND, wParam, control.parentDoubleBuffered ? static_cast<LPARAM>(wParam) : 0);
    SendMessageW(control.parent, WM_PAINT, wParam, 0);
}

// The DC already speaks the parent's coordinates and is clipped to its client
// area, so its clip box is exactly the part of the parent that can show.
// Answers false when no buffer could be made.
bool PaintParentThroughBuffer(const BackgroundControl& control, HDC dc, const RECT& parentClient) {
    RECT box{};
    // An empty clip box counts as success: there is nothing to show, and the caller must not fall
    // back to painting directly.
    if (GetClipBox(dc, &box) == NULLREGION || IsRectEmpty(&box)) return true;
    OffscreenBitmap buffer(dc, box.right - box.left, box.bottom - box.top);
    if (!buffer) return false;
    // Shifts the parent's coordinates so that the corner of the clip box falls on pixel 0, 0 of
    // the buffer. The same shift applies to the source of the BitBlt below, which is why it reads
    // from box.left and box.top and not from 0, 0.
    SetViewportOrgEx(buffer.Dc(), -box.left, -box.top, nullptr);
    IntersectClipRect(buffer.Dc(), parentClient.left, parentClient.top, parentClient.right, parentClient.bottom);
    LetParentPaint(control, buffer.Dc());
    BitBlt(dc, box.left, box.top, buffer.Width(), buffer.Height(), buffer.Dc(), box.left, box.top, SRCCOPY);
    return true;
}

}  // namespace

// Returns runs that follow each other without gaps and together cover steps 0 to steps - 1; zero
// or negative steps give an empty list.
std::vector<GradientBand> GradientBands(COLORREF from, COLORREF to, int steps, int extraSteps) {
    std::vector<GradientBand> bands;
    if (steps <= 0) return bands;
    const int fromChannels[3] = {GetRValue(from), GetGValue(from), GetBValue(from)};
    const int toChannels[3] = {GetRValue(to), GetGValue(to), GetBValue(to)};
    std::int32_t value[3];
    std::int32_t delta[3];
    for (int c = 0; c < 3; ++c) {
        // Channels are kept in fixed point with 16 fraction bits, so that slopes of less than one
        // per step still add up.
        value[c] = fromChannels[c] * 65536;
        // Truncates towards zero, so the running value never passes `to`
        // and never goes below zero.
        delta[c] = (toChannels[c] * 65536 - fromChannels[c] * 65536) / steps;
    }
    int forced = 0;
    for (int step = 0; step < steps; ++step) {
        // The slope is added before the colour is taken, so the first step has already left the
        // starting colour. A channel going from 0 to 255 in 10 steps gives 25, 51 and so on, up to
        // 255 at the last step.
        for (int c = 0; c < 3; ++c) value[c] += delta[c];
        const COLORREF color = RGB(value[0] >> 16, value[1] >> 16, value[2] >> 16);
        // After a new band starts, the next extraSteps steps join it even if their colour differs.
        // With 3 extra steps and a colour that changes at every step, 10 steps become bands of 4,
        // 4 and 2.
        if (!bands.empty() && (forced > 0 || bands.back().color == color)) {
            ++bands.back().stepCount;
            if (forced > 0) --forced;
            continue;
        }
        bands.push_back({step, 1, color});
        forced = extraSteps;
    }
    return bands;
}

int GradientExtraSteps(int reduction, bool boxLayout) {
    if (reduction <= 1) return 0;
    if (reduction <= 8) return reduction - 1;
    // Above 8 the reduction works as a divisor: 16 gives 16 extra steps for a box layout and 15
    // for the others, and larger reductions give fewer.
    return (boxLayout ? 256 : 255) / reduction;
}

void FillGradientRect(Canvas& canvas, const RECT& rect, TGradientDirection direction, Color start, Color stop,
                      int reduction) {
    const int width = std::abs(rect.right - rect.left);
    const int height = std::abs(rect.bottom - rect.top);
    if (width == 0 || height == 0) return;
    OffscreenBitmap buffer(canvas.Handle(), width, height);
    if (!buffer) return;
    {
        Canvas paint(buffer.Dc());
        paint.SetPenWidth(1);
        // Without a null pen, Polygon would also draw an outline around each diagonal band.
        paint.SetPenStyle(PS_NULL);
        SetROP2(buffer.Dc(), R2_COPYPEN);
        FillGradient(paint, buffer, direction, ColorToRGB(start), ColorToRGB(stop),
                     GradientExtraSteps(reduction, IsBoxLayout(direction)));
    }
    BitBlt(canvas.Handle(), rect.left, rect.top, width, height, buffer.Dc(), 0, 0, SRCCOPY);
}

bool PaintsOwnBufferedDc(const BackgroundControl& control, HDC dc) {
    // WindowFromDC returns null for a memory DC, so the test of control.window keeps a control
    // without a window from matching it.
    return control.doubleBuffered && control.window && WindowFromDC(dc) == control.window;
}

void DrawParentBackground(const BackgroundControl& control, HDC dc, bool invalidateParent) {
    if (!control.parent || PaintsOwnBufferedDc(control, dc)) return;
    RECT parentClient{};
    GetClientRect(control.parent, &parentClient);
    {
        const SavedDc saved(dc);
        // For a control at 20, 10 in its parent, the parent's point 20, 10 now lands on the
        // control's 0, 0. The clip rectangle after it is in parent coordinates, so the shift has
        // to come first.
        OffsetViewportOrgEx(dc, -control.origin.x, -control.origin.y, nullptr);
        IntersectClipRect(dc, 0, 0, parentClient.right, parentClient.bottom);
        // Design mode paints straight into the DC; otherwise that is only the fallback for when no
        // buffer could be made.
        if (control.designMode || !PaintParentThroughBuffer(control, dc, parentClient)) LetParentPaint(control, dc);
    }
    if (invalidateParent && !control.parentIsCustomControlOrForm && !control.designMode) {
        InvalidateRect(control.parent, nullptr, TRUE);
    }
}

// ---- background picture ---------------------------------------------------------------------

bool BitmapGraphic::Empty() const { return bitmap_ == nullptr; }

SIZE BitmapGraphic::Size() const {
    BITMAP info{};
    // Having no bitmap and a failed GetObjectW both give 0 by 0, which Draw takes as nothing to
    // draw.
    if (!bitmap_ || !GetObjectW(bitmap_, sizeof(info), &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, std::abs(info.bmHeight)};
}

void BitmapGraphic::Draw(Canvas& canvas, const RECT& dest) const {
    const SIZE size = Size();
    if (size.cx == 0 || size.cy == 0) return;
    // The bitmap selected into a memory DC, for blitting from.
    const MemoryDc source(canvas.Handle());
    if (!source) return;
    // Declared after source, so it ends before the memory DC does.
    const SelectionScope selected(source.Handle(), bitmap_);
    const int destWidth = dest.right - dest.left;
    const int destHeight = dest.bottom - dest.top;
    if (destWidth == size.cx && destHeight == size.cy) {
        BitBlt(canvas.Handle(), dest.left, dest.top, size.cx, size.cy, source.Handle(), 0, 0, SRCCOPY);
        return;
    }
    // HALFTONE averages the pixels it drops; it wants the brush origin set
    // again after the mode changes.
    const int oldMode = SetStretchBltMode(canvas.Handle(), HALFTONE);
    POINT oldOrigin{};
    SetBrushOrgEx(canvas.Handle(), 0, 0, &oldOrigin);
    StretchBlt(canvas.Handle(), dest.left, dest.top, destWidth, destHeight, source.Handle(), 0, 0, size.cx, size.cy,
               SRCCOPY);
    // The canvas belongs to the caller, so its stretch mode and brush origin are put back.
    SetStretchBltMode(canvas.Handle(), oldMode);
    SetBrushOrgEx(canvas.Handle(), oldOrigin.x, oldOrigin.y, nullptr);
}

bool GdiplusGraphic::Empty() const { return image_ == nullptr; }

SIZE GdiplusGraphic::Size() const {
    if (!image_) return SIZE{0, 0};
    return SIZE{static_cast<LONG>(image_->GetWidth()), static_cast<LONG>(image_->GetHeight())};
}

void GdiplusGraphic::Draw(Canvas& canvas, const RECT& dest) const {
    if (!image_) return;
    // GDI+ has to be running before a Graphics object is made; if it cannot start, nothing is
    // drawn.
    if (!EnsureGdiPlus()) return;
    Gdiplus::Graphics graphics(canvas.Handle());
    graphics.DrawImage(image_, Gdiplus::Rect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top));
}

void DrawBackgroundPicture(const BackgroundControl& control, const BackgroundGraphic& graphic, HDC dc,
                           bool transparent, bool stretch) {
    if (!control.parent || PaintsOwnBufferedDc(control, dc)) return;
    Canvas canvas(dc);
    // Stretching fills the whole client rectangle, so transparent has no effect on this path.
    if (stretch) {
        graphic.Draw(canvas, control.clientRect);
        return;
    }
    if (!transparent) {
        RECT clip{};
        // White goes over the whole clip box, which also covers the area beside a picture smaller
        // than the control. In transparent mode that area keeps what the DC already shows.
        GetClipBox(dc, &clip);
        canvas.SetBrushColor(colors::White);
        canvas.FillRect(clip);
    }
    const SIZE size = graphic.Size();
    // A destination of the picture's own size lets BitmapGraphic::Draw take its plain copy path.
    graphic.Draw(canvas, RECT{0, 0, size.cx, size.cy});
}
