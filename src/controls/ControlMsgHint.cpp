/*
 * Shows a message in a bubble with an arrow, above or below a control, as a per-pixel-alpha
 * layered window that doesn't take the activation. Showing stores the control's rectangle,
 * measures and wraps the text, draws the bubble into a GDI+ bitmap and hands its premultiplied
 * pixels to the window; a posted message then puts it in place. A bubble that follows its control
 * also has a thread, whose messages lead to FollowHint. Painting sets the heights and the
 * placement that positioning reads, so it has to come first. The thread is stopped before it is
 * replaced and before the window goes.
 */
#include "controls/ControlMsgHint.h"

#include <windows.h>
// WIN32_LEAN_AND_MEAN leaves out the COM types GDI+ declares itself with.
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "platform/GdiHandles.h"
#include "platform/GdiPlus.h"
#include "platform/OffscreenBitmap.h"

namespace {

Gdiplus::Color Opaque(Color c) {
    // System colours are resolved first. The channels are passed one by one because a COLORREF
    // holds them in another order than a GDI+ colour.
    const COLORREF rgb = ColorToRGB(c);
    return Gdiplus::Color(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The next character of a text: a surrogate pair stays one character, as a
// double-byte character did in the system code page.
size_t NextCharLength(const std::wstring& text) {
    // An unpaired surrogate counts as one character, so a non-empty text always gets shorter.
    if (text.size() >= 2 && IS_HIGH_SURROGATE(text[0]) && IS_LOW_SURROGATE(text[1])) return 2;
    return text.empty() ? 0 : 1;
}

Gdiplus::RectF Measure(Gdiplus::Graphics& graphics, const std::wstring& text, const Gdiplus::Font& font,
                       const Gdiplus::StringFormat& format) {
    Gdiplus::RectF box;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format, &box);
    return box;
}

// Cuts the next line off `remaining`: as many characters as fit `width`. A
// character wider than the width alone yields an empty line.
std::wstring TakeHintLine(std::wstring& remaining, Gdiplus::Graphics& graphics, int width, const Gdiplus::Font& font,
                          const Gdiplus::StringFormat& format) {
    std::wstring line;
    // The whole candidate line is measured anew for each character instead of adding up single
    // widths. With a width of 100, a candidate of 98 is accepted; if the next one measures 104,
    // its last character stays in `remaining` and begins the next line.
    while (!remaining.empty()) {
        const size_t length = NextCharLength(remaining);
        const std::wstring candidate = line + remaining.substr(0, length);
        const float measured = Measure(graphics, candidate, font, format).Width;
        // When even the first character is too wide, `remaining` is left as it was. Callers have
        // to stop at an empty line, or they would loop forever.
        if (static_cast<float>(width) < measured) break;
        line = candidate;
        remaining.erase(0, length);
        if (measured == static_cast<float>(width)) break;
    }
    return line;
}

// Four quarter arcs; the doubled radius is limited to the rectangle.
void AddRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float radius) {
    // A corner can't be larger than the box: radius 5 on a height of 6 gives a diameter of 6, not
    // 10.
    const float d = std::min({radius * 2, w, h});
    if (d <= 0) {
        path.AddRectangle(Gdiplus::RectF(x, y, w, h));
        return;
    }
    // The arcs run clockwise from the left edge. GDI+ joins each arc to the one before with a
    // straight line, and closing the figure adds the left side.
    path.AddArc(x, y, d, d, 180, 90);
    path.AddArc(x + w - d, y, d, d, 270, 90);
    path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    path.AddArc(x, y + h - d, d, d, 90, 90);
    path.CloseFigure();
}

void AddTriangle(Gdiplus::GraphicsPath& path, Gdiplus::PointF a, Gdiplus::PointF b, Gdiplus::PointF c) {
    const Gdiplus::PointF points[] = {a, b, c};
    path.AddPolygon(points, 3);
}

void SetHintQuality(Gdiplus::Graphics& graphics) {
    // The text is filled as a path too, so this mode smooths the glyphs as well as the bubble's
    // edges.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetTextContrast(1);
}

void DebugLastError(DWORD error) {
    wchar_t* text = nullptr;
    // With the allocate flag the system stores a buffer of its own in `text`, hence the cast of
    // the pointer's address. The buffer has to be released with LocalFree; on failure `text` stays
    // null.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    OutputDebugStringW((std::wstring(L"--->") + (text ? text : L"")).c_str());
    if (text) LocalFree(text);
}

// Premultiplied pixels, top-down: what a per-pixel-alpha layered window takes.
std::vector<std::uint32_t> PremultipliedPixels(Gdiplus::Bitmap& bitmap, int width, int height) {
    // Starts out fully transparent, which is also the result if the bitmap can't be locked.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    // A positive stride makes the rows run top-down.
    data.Stride = width * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = pixels.data();
    Gdiplus::Rect all(0, 0, width, height);
    // With a user input buffer, GDI+ writes into the memory described by `data`, so its fields
    // must be filled in beforehand. Asking for the PARGB format makes it multiply the colours by
    // alpha: white at alpha 128 becomes 128 in each channel.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppPARGB,
                        &data) == Gdiplus::Ok)
        bitmap.UnlockBits(&data);
    return pixels;
}

void CopyPixels(const std::vector<std::uint32_t>& pixels, int width, OffscreenBitmap& buffer) {
    // `pixels` must hold `width` values for each row of the buffer, so the buffer has to be
    // created with the painted image's height.
    for (int y = 0; y < buffer.Height(); ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * width, width, buffer.Row(y));
}

// The face GDI draws for a font name: on a machine without the face, GDI
// maps the name to a replacement that GDI+ does not look up by itself.
std::wstring GdiFaceFor(const wchar_t* name) {
    LOGFONTW description{};
    description.lfHeight = -14;
    description.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(description.lfFaceName, name, LF_FACESIZE);
    const OwnedFont font(CreateFontIndirectW(&description));
    const MemoryDc dc;
    // Declared last and so undone first: the font is out of the device context before either of
    // them is destroyed.
    const SelectionScope selected(dc.Handle(), font.Get());
    wchar_t face[LF_FACESIZE] = {};
    // Reports the face GDI really selected, which may differ from the name asked for. The result
    // is empty if the call fails.
    GetTextFaceW(dc.Handle(), LF_FACESIZE, face);
    return face;
}

// The bubble's face, or the nearest one this machine has.
std::unique_ptr<Gdiplus::FontFamily> HintFontFamily() {
    constexpr wchar_t kFace[] = L"微软雅黑";
    const std::wstring candidates[] = {kFace, GdiFaceFor(kFace), L"Tahoma", L"Arial"};
    for (const std::wstring& name : candidates) {
        if (name.empty()) continue;
        auto family = std::make_unique<Gdiplus::FontFamily>(name.c_str());
        // Null means that none of the candidates is usable; the painter then has no font.
        if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable()) return family;
    }
    return nullptr;
}

}  // namespace

// The GDI+ objects of one rendering. Without any usable face the bubble is
// drawn without its text rather than not at all.
struct TControlMsgHint::Painter {
    // Lines are measured and cut on one graphics, so that they come out as
    // many when drawn as when counted.
    WindowDc screen = WindowDc::Screen();
    // Members are built in the order of their declaration, so `screen` must stand before this one.
    // It is also released after it.
    Gdiplus::Graphics measuring{screen.Handle()};
    std::unique_ptr<Gdiplus::FontFamily> family = HintFontFamily();
    std::unique_ptr<Gdiplus::Font> font;
    Gdiplus::StringFormat format{Gdiplus::StringFormatFlagsNoClip, LANG_NEUTRAL};
    Gdiplus::SolidBrush text;
    Gdiplus::SolidBrush fill;

    Painter(Color fontColor, Color bkColor, int size) : text(Opaque(fontColor)), fill(Opaque(bkColor)) {
        if (family)
            font = std::make_unique<Gdiplus::Font>(family.get(), static_cast<Gdiplus::REAL>(size),
                                                   Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        // An unusable font is dropped, so a null `font` is the one sign for "no text".
        if (font && font->GetLastStatus() != Gdiplus::Ok) font.reset();
    }
    std::wstring TakeLine(std::wstring& rest, int width) {
        return TakeHintLine(rest, measuring, width, *font, format);
    }
};

TControlMsgHint::TControlMsgHint(Component* owner) : Form(owner) {
    SetBorderStyle(BorderStyle::None);
    SetBounds(0, 0, width_, 0);
}

TControlMsgHint::~TControlMsgHint() { StopFollowing(); }

void TControlMsgHint::BeforeDestruction() {
    // Before the window goes: the thread may be sending it a move right now.
    StopFollowing();
    Form::BeforeDestruction();
}

void TControlMsgHint::StopFollowing() {
    // While the thread object is being destroyed, the window may still handle a placement or
    // follow message; the flag makes both do nothing. It is cleared afterwards so that the bubble
    // can be shown again.
    stopping_ = true;
    followThread_.reset();
    stopping_ = false;
}

void TControlMsgHint::FillCreateParams(CreateParams& params) {
    Form::FillCreateParams(params);
    // The first style keeps a click from activating the window, the second keeps it off the
    // taskbar.
    params.exStyle |= WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
    // Owned by the control's top-level window, so that it stays above the
    // dialog it belongs to and goes with it.
    if (auto* control = dynamic_cast<WinControl*>(Owner()); control && control->HandleAllocated())
        params.parentWindow = GetAncestor(control->Handle(), GA_ROOT);
}

void TControlMsgHint::ShowHintAt(const RECT& control, const std::wstring& message, bool follow, WORD offsets) {
    message_ = message;
    control_ = control;
    // The width grows but doesn't shrink: after a control 300 wide, one of 150 still gets a bubble
    // at least 300 wide.
    width_ = std::max<int>(control.right - control.left, width_);
    // One word carries both distances: 0x0A05 means a gap of 10 and a shift of 5 to the left.
    gap_ = HIBYTE(offsets);
    horizontalOffset_ = LOBYTE(offsets);
    follow_ = follow;
    PaintHintBubble();
    // Posted, so the bubble is placed once the message loop runs again. By then painting has set
    // the height and the side that PlaceHint uses.
    PostMessageW(Handle(), WM_HINT_PLACE, 0, 0);
}

void TControlMsgHint::ShowHintFor(const std::wstring& message, HWND control, bool follow, WORD offsets) {
    // Stays empty if the control's rectangle can't be read.
    RECT rect{0, 0, 0, 0};
    GetWindowRect(control, &rect);
    StopFollowing();
    // Created here even when the bubble doesn't follow, and before ShowHintAt, because painting is
    // what starts it.
    followThread_ = std::make_unique<TPostionCheckThread>(Handle(), control);
    ShowHintAt(rect, message, follow, offsets);
}

void TControlMsgHint::MeasureHintText(Painter& painter, const std::wstring& shown) {
    const float measured = shown.empty() ? 0 : Measure(painter.measuring, shown, *painter.font, painter.format).Height;
    int count = 0;
    // Counts lines on a copy of the text with the same cutting that draws them. The break covers a
    // character wider than the text area, which would otherwise never be consumed.
    for (std::wstring rest = shown; !rest.empty(); ++count)
        if (painter.TakeLine(rest, GetHintTextWidth()).empty()) break;
    lineHeight_ = static_cast<int>(std::ceil(measured));
    // Three lines measured at 18.4 with margins of 5 and a spacing of 2 give 56 + 10 + 4 = 70. The
    // sum is rounded up once here, while `lineHeight_` rounds up a single line, to 19.
    textBlockHeight_ = static_cast<int>(std::ceil(count * measured)) + 2 * verticalMargin_ + (count - 1) * lineSpacing_;
    windowHeight_ = ArrowHeight + textBlockHeight_;
}

void TControlMsgHint::DrawHintLines(Painter& painter, Gdiplus::Graphics& graphics, const std::wstring& shown,
                                    float origin) {
    // The list describes the latest drawing only.
    lines_.clear();
    const int textWidth = GetHintTextWidth();
    const float step = static_cast<float>(lineHeight_ + lineSpacing_);
    std::wstring rest = shown;
    for (int i = 0;; ++i) {
        // `rest` is empty after this call exactly when the line just cut is the last, which the
        // choice of `top` relies on.
        const std::wstring line = painter.TakeLine(rest, textWidth);
        if (line.empty()) break;
        // The last line of several sits straight under the one before.
        const float top = i > 0 && rest.empty() ? origin + verticalMargin_ + i * lineHeight_ + (i - 1) * lineSpacing_
                                                : origin + verticalMargin_ + i * step;
        // With a line height of 19, a spacing of 2, a margin of 5 and origin 0, three lines start
        // at 5, 26 and 45.
        const Gdiplus::RectF layout(static_cast<float>(horizontalMargin_), top, static_cast<float>(textWidth), step);
        Gdiplus::GraphicsPath path;
        // The em size is the pixel size the measuring font was made with, so that the drawn glyphs
        // match the measured widths.
        path.AddString(line.c_str(), static_cast<INT>(line.size()), painter.family.get(), Gdiplus::FontStyleRegular,
                       static_cast<Gdiplus::REAL>(foneSize_), layout, &painter.format);
        graphics.FillPath(&painter.text, &path);
        lines_.push_back({line, top});
    }
}

void TControlMsgHint::PaintHintBubble() {
    // Without GDI+ the earlier image and measurements stay as they are.
    if (!EnsureGdiPlus()) return;
    Painter painter(fontColor_, bkColor_, foneSize_);
    const std::wstring shown = painter.font ? message_ : std::wstring();
    // Must precede the choice of side, which needs the height of the text block.
    MeasureHintText(painter, shown);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1080 high, a control ending at 1000 with a block of 60, an arrow of 10 and a gap
    // of 4 reaches 1074 and gets its bubble below. A block of 70 reaches 1084, so the bubble goes
    // above.
    const bool above = follow_ || screenHeight < control_.bottom + textBlockHeight_ + ArrowHeight + gap_;
    placement_ = above ? HintPlacement::Above : HintPlacement::Below;

    // A bitmap needs at least one row. UpdateLayered applies the same minimum, so its buffer has
    // as many rows as the image.
    const int height = std::max(windowHeight_, 1);
    Gdiplus::Bitmap bitmap(width_, height, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    // Whatever isn't filled stays transparent: the corners and the space beside the arrow.
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    SetHintQuality(graphics);
    const auto w = static_cast<float>(width_), block = static_cast<float>(textBlockHeight_);
    const float left = ArrowLeft, mid = ArrowLeft + ArrowWidth / 2, right = ArrowLeft + ArrowWidth;
    const float arrow = ArrowHeight;
    Gdiplus::GraphicsPath path;
    const auto fill = [&] {
        graphics.FillPath(&painter.fill, &path);
        // Both shapes share this path; without the reset the second fill would paint the first
        // shape again.
        path.Reset();
    };
    if (above) {
        AddRoundRect(path, 0, 0, w, block, CornerRadius);
        fill();
        // Drawn after the block is filled, or the fill would cover the text. The origin is the
        // block's top: 0 here, the arrow's height when the arrow is on top.
        DrawHintLines(painter, graphics, shown, 0);
        AddTriangle(path, {left, block}, {mid, block + arrow}, {right, block});
        fill();
    } else {
        AddTriangle(path, {mid, 0}, {left, arrow}, {right, arrow});
        fill();
        AddRoundRect(path, 0, arrow, w, block, CornerRadius);
        fill();
        DrawHintLines(painter, graphics, shown, arrow);
    }
    image_ = PremultipliedPixels(bitmap, width_, height);
    // The thread starts only once the window has been given its image, and only for a bubble that
    // follows.
    if (UpdateLayered() && follow_ && followThread_) followThread_->Start();
}

bool TControlMsgHint::UpdateLayered() {
    HWND hwnd = Handle();
    const LONG style = GetWindowLongW(hwnd, GWL_EXSTYLE);
    // SetWindowLongW returns the previous style, which may rightly be 0. Only an error code set
    // after this reset tells a failure from that.
    SetLastError(0);
    if (!SetWindowLongW(hwnd, GWL_EXSTYLE, style | WS_EX_LAYERED | WS_EX_TOOLWINDOW) && GetLastError() != 0)
        return false;
    const WindowDc screen = WindowDc::Screen();
    const int height = std::max(windowHeight_, 1);
    OffscreenBitmap buffer(screen.Handle(), width_, height);
    if (!buffer) return false;
    CopyPixels(image_, width_, buffer);
    // A first position without the horizontal offset; PlaceHint applies that when it shows the
    // window.
    POINT at{control_.left, placement_ == HintPlacement::Above
                                ? control_.top - textBlockHeight_ - ArrowHeight - gap_
                                : control_.bottom + gap_};
    SIZE size{width_, height};
    POINT source{0, 0};
    // Constant alpha 255 leaves transparency to the pixels' own alpha, which this mode expects to
    // be premultiplied.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (!UpdateLayeredWindow(hwnd, screen.Handle(), &at, &size, buffer.Dc(), &source, 0, &blend, ULW_ALPHA))
        DebugLastError(GetLastError());
    return true;
}

void TControlMsgHint::DrawImage(HDC dc, int x, int y) const {
    if (image_.empty()) return;
    // The height follows from the pixel count: 12000 pixels at a width of 200 are 60 rows.
    const int height = static_cast<int>(image_.size() / width_);
    OffscreenBitmap buffer(dc, width_, height);
    if (!buffer) return;
    CopyPixels(image_, width_, buffer);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, width_, height, buffer.Dc(), 0, 0, width_, height, blend);
}

void TControlMsgHint::PlaceHint() {
    const int x = control_.left - horizontalOffset_;
    // For a control at 500, a window 80 high and a gap of 4, the top is 416 and the arrow's tip
    // ends 4 pixels above the control.
    const int y = placement_ == HintPlacement::Above ? control_.top - windowHeight_ - gap_ : control_.bottom + gap_;
    // Shows the window without activating it, before SetVisible is called.
    SetWindowPos(Handle(), HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetVisible(true);
}

void TControlMsgHint::FollowHint(HWND control) {
    if (stopping_ || !IsWindow(control)) return;
    RECT now;
    // `now` is read only if the call succeeded. A bubble whose control has neither moved nor
    // changed size is left alone.
    if (!GetWindowRect(control, &now) || EqualRect(&now, &control_)) return;
    // A following bubble is always above its control. It is moved without
    // taking the activation, as when it was placed.
    if (SetWindowPos(Handle(), HWND_TOP, now.left - horizontalOffset_, now.top - windowHeight_ - gap_, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW)) {
        // Remembered only after a successful move, so a failed one is tried again at the next
        // follow message.
        control_ = now;
        SetVisible(true);
    }
}

void TControlMsgHint::FormDeactivate() { Hide(); }

LRESULT TControlMsgHint::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    switch (message) {
        case WM_HINT_PLACE: return WmHintPlace(m);
        case WM_HINT_FOLLOW: return WmHintFollow(HintFollowMessage{m});
        default: return Form::WndProc(message, wParam, lParam);
    }
}

LRESULT TControlMsgHint::WmHintPlace(const WindowMessage&) {
    // A placement posted earlier may arrive while the thread is being stopped; it is dropped then.
    if (!stopping_) PlaceHint();
    return 0;
}

LRESULT TControlMsgHint::WmHintFollow(const HintFollowMessage& m) {
    FollowHint(m.Control());
    return 0;
}

LRESULT TControlMsgHint::WmMouseActivate(const WindowMessage& m) {
    Form::WmMouseActivate(m);
    // The base class handles the message, but its answer is replaced: a click on the bubble must
    // not take the activation from the dialog.
    return MA_NOACTIVATE;
}

LRESULT TControlMsgHint::WmActivate(const ActivateMessage& m) {
    // The bubble is hidden before the base class handles the loss of activation.
    if (m.Deactivating()) FormDeactivate();
    return Form::WmActivate(m);
}
