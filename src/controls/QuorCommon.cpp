#include "controls/QuorCommon.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

#include "frame/Logging.h"

// i686 GCC keeps doubles on the x87 stack with 80-bit intermediates, so a value
// that is exactly a half in double arithmetic can land a hair to either side of
// it and round the wrong way. The colour maths runs on SSE2, where a double is
// a double and halves round to even as the rule says.
#if defined(__GNUC__) && defined(__i386__)
#define QUOR_DOUBLE_MATH __attribute__((target("sse2,fpmath=sse")))
#else
#define QUOR_DOUBLE_MATH
#endif

namespace {

// Halves to even: nearbyint under the default rounding mode.
QUOR_DOUBLE_MATH int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

QUOR_DOUBLE_MATH std::uint8_t To240(double unit) { return static_cast<std::uint8_t>(RoundHalfEven(unit * 240.0)); }

QUOR_DOUBLE_MATH BYTE ToChannel(double unit) { return static_cast<BYTE>(RoundHalfEven(std::min(unit, 1.0) * 255.0)); }

}  // namespace

QUOR_DOUBLE_MATH Hsl240 ColorToHsl240(Color color) {
    const COLORREF rgb = ColorToRGB(color);
    const double r = GetRValue(rgb) / 255.0;
    const double g = GetGValue(rgb) / 255.0;
    const double b = GetBValue(rgb) / 255.0;
    const double maxValue = std::max({r, g, b});
    const double minValue = std::min({r, g, b});
    const double l = (maxValue + minValue) / 2.0;
    double h = 0.0;
    double s = 0.0;
    if (maxValue != minValue) {
        const double d = maxValue - minValue;
        s = l < 0.5 ? d / (maxValue + minValue) : d / (2.0 - maxValue - minValue);
        if (r == maxValue) {
            h = (g - b) / d;
        } else if (g != maxValue) {
            h = (r - g) / d + 4.0;
        } else {
            h = (b - r) / d + 2.0;
        }
        h /= 6.0;
        if (h < 0.0) h += 1.0;
    }
    return {To240(h), To240(s), To240(l)};
}

QUOR_DOUBLE_MATH Color Hsl240ToColor(int hue, int saturation, int lightness) {
    const double h = hue / 239.0;
    const double s = saturation / 240.0;
    const double l = lightness / 240.0;
    const double v = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (v <= 0.0) return colors::Black;
    const double m = 2.0 * l - v;
    const double sv = (v - m) / v;
    const double h6 = 6.0 * h;
    const int sextant = static_cast<int>(h6);
    const double f = h6 - sextant;
    const double vsf = v * sv * f;
    const double mid1 = m + vsf;
    const double mid2 = v - vsf;
    struct Channels {
        double red, green, blue;
    };
    Channels c{v, mid1, m};  // sextant 0, and 6 from a hue of 239 or more
    switch (sextant) {
    case 1: c = {mid2, v, m}; break;
    case 2: c = {m, v, mid1}; break;
    case 3: c = {m, mid2, v}; break;
    case 4: c = {mid1, m, v}; break;
    case 5: c = {v, m, mid2}; break;
    default: break;
    }
    return RGB(ToChannel(c.red), ToChannel(c.green), ToChannel(c.blue));
}

Color ShadeColor(Color color, int amount) {
    const Hsl240 hsl = ColorToHsl240(color);
    return Hsl240ToColor(hsl.hue, hsl.saturation, std::max(hsl.lightness - amount, 0));
}

Color TintColor(Color color, int amount) {
    const Hsl240 hsl = ColorToHsl240(color);
    return Hsl240ToColor(hsl.hue, hsl.saturation, std::min(hsl.lightness + amount, 255));
}

Color ShiftColorLightness(Color color, int amount) {
    if (amount < 0) return ShadeColor(color, -amount);
    if (amount == 0) return color;
    return TintColor(color, amount);
}

// ---- frames --------------------------------------------------------------------

namespace {

RECT InsetSides(const RECT& rect, TSides sides, int by) {
    RECT result = rect;
    if (sides.Contains(TSide::sdLeft)) result.left += by;
    if (sides.Contains(TSide::sdTop)) result.top += by;
    if (sides.Contains(TSide::sdRight)) result.right -= by;
    if (sides.Contains(TSide::sdBottom)) result.bottom -= by;
    return result;
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

struct RingColors {
    Color first;
    Color second;
};

// Ring 1 outside, ring 2 directly inside it.
struct TwoRings {
    RingColors outer;
    RingColors inner;
};

constexpr TwoRings LoweredRings{{colors::BtnShadow, colors::BtnHighlight}, {colors::DkShadow3D, colors::Light3D}};
constexpr TwoRings RaisedRings{{colors::Light3D, colors::DkShadow3D}, {colors::BtnHighlight, colors::BtnShadow}};
constexpr TwoRings ButtonDownRings{{colors::BtnText, colors::BtnText}, {colors::BtnShadow, colors::BtnShadow}};
constexpr TwoRings ButtonUpRings{{colors::BtnHighlight, colors::DkShadow3D}, {colors::Light3D, colors::BtnShadow}};

RECT DrawTwoRings(Canvas& canvas, const RECT& rect, const TwoRings& rings, TSides sides) {
    const RECT inside = DrawFrameRings(canvas, rect, rings.outer.first, sides, 1, rings.outer.second);
    return DrawFrameRings(canvas, inside, rings.inner.first, sides, 1, rings.inner.second);
}

// An etched line pair: c is the first colour, b the second. The corner pixels
// first close the ends where a drawn side meets one that is left out, so the
// etch does not end in a notch.
RECT DrawEtchedFrame(Canvas& canvas, const RECT& rect, Color c, Color b, TSides sides) {
    const bool left = sides.Contains(TSide::sdLeft);
    const bool top = sides.Contains(TSide::sdTop);
    const bool right = sides.Contains(TSide::sdRight);
    const bool bottom = sides.Contains(TSide::sdBottom);
    const LONG l = rect.left, t = rect.top, r = rect.right, bm = rect.bottom;
    if (right) canvas.SetPixel(r - 1, t, b);
    if (top && !right) canvas.SetPixel(r - 1, t, c);
    if (bottom) canvas.SetPixel(l, bm - 1, b);
    if (left && !bottom) canvas.SetPixel(l, bm - 1, c);
    if (top && !left) canvas.SetPixel(l, t + 1, b);
    if (left && !top) canvas.SetPixel(l + 1, t, b);
    if (bottom && !right) canvas.SetPixel(r - 1, bm - 2, c);
    if (right && !bottom) canvas.SetPixel(r - 2, bm - 1, c);
    DrawFrameRings(canvas, RECT{l + 1, t + 1, r, bm}, b, sides, 1, b);
    DrawFrameRings(canvas, RECT{l, t, r - 1, bm - 1}, c, sides, 1, c);
    return InsetSides(rect, sides, 2);
}

bool BorderRingsInside(const FrameStyleSettings& s) { return s.borderWidth > 0 || s.inner != TFrameStyleEx::fsNone; }

RECT PaintOuterStyle(Canvas& canvas, const RECT& rect, const FrameStyleSettings& s, Color flat) {
    switch (s.outer) {
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, flat, s.sides, 1, flat);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, flat, s.sides, 2, flat);
    case TFrameStyleEx::fsFlatRounded: {
        // The cut corners show what lies under the frame: the parent's colour
        // on an opaque panel, nothing at all on a transparent one.
        if (!s.transparent) {
            const RECT inside = DrawFrameRings(canvas, rect, s.parentColor, s.sides, 1, s.parentColor);
            const Color fill = BorderRingsInside(s) ? s.borderColor : s.ownColor;
            DrawFrameRings(canvas, inside, fill, s.sides, 1, fill);
        } else if (BorderRingsInside(s)) {
            const RECT shrunk{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
            DrawFrameRings(canvas, shrunk, s.borderColor, s.sides, 1, s.borderColor);
        }
        return DrawRoundedFrame(canvas, rect, flat, s.sides);
    }
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, s.borderHighlight, s.sides, s.bevelWidth, s.borderShadow);
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, s.borderShadow, s.sides, s.bevelWidth, s.borderHighlight);
    default: return DrawStyledFrame(canvas, rect, s.outer, s.sides);
    }
}

RECT PaintInnerStyle(Canvas& canvas, const RECT& rect, const FrameStyleSettings& s, Color flat) {
    switch (s.inner) {
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, flat, s.sides, 1, flat);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, flat, s.sides, 2, flat);
    case TFrameStyleEx::fsFlatRounded: {
        const RECT inside = DrawFrameRings(canvas, rect, s.borderColor, s.sides, 1, s.borderColor);
        if (!s.transparent) DrawFrameRings(canvas, inside, s.ownColor, s.sides, 1, s.ownColor);
        return DrawRoundedFrame(canvas, rect, flat, s.sides);
    }
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, s.borderShadow, s.sides, s.bevelWidth, s.borderHighlight);
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, s.borderHighlight, s.sides, s.bevelWidth, s.borderShadow);
    default: return DrawStyledFrame(canvas, rect, s.inner, s.sides);
    }
}

}  // namespace

int FrameStyleSize(TFrameStyleEx style, int bevelWidth) {
    switch (style) {
    case TFrameStyleEx::fsNone: return 0;
    case TFrameStyleEx::fsFlat: return 1;
    case TFrameStyleEx::fsStatus:
    case TFrameStyleEx::fsPopup: return bevelWidth;
    default: return 2;
    }
}

RECT DrawFrameLines(Canvas& canvas, const RECT& rect, Color first, TSides sides, Color second) {
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    if (first != colors::None) {
        canvas.SetPenColor(first);
        if (sides.Contains(TSide::sdLeft)) Line(canvas, l, t, l, b);
        if (sides.Contains(TSide::sdTop)) Line(canvas, l, t, r, t);
    }
    if (second != colors::None) {
        canvas.SetPenColor(second);
        if (sides.Contains(TSide::sdRight)) Line(canvas, r - 1, t, r - 1, b);
        if (sides.Contains(TSide::sdBottom)) Line(canvas, l, b - 1, r, b - 1);
    }
    return InsetSides(rect, sides, 1);
}

RECT DrawFrameRings(Canvas& canvas, const RECT& rect, Color first, TSides sides, int count, Color second) {
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetPenWidth(1);
    RECT remaining = rect;
    for (int i = 0; i < count; ++i) remaining = DrawFrameLines(canvas, remaining, first, sides, second);
    return remaining;
}

RECT DrawBevelRings(Canvas& canvas, const RECT& rect, bool lowered, TSides sides) {
    return DrawTwoRings(canvas, rect, lowered ? LoweredRings : RaisedRings, sides);
}

RECT DrawButtonRings(Canvas& canvas, const RECT& rect, bool down, TSides sides) {
    return DrawTwoRings(canvas, rect, down ? ButtonDownRings : ButtonUpRings, sides);
}

RECT DrawStyledFrame(Canvas& canvas, const RECT& rect, TFrameStyleEx style, TSides sides) {
    switch (style) {
    case TFrameStyleEx::fsNone: return rect;
    case TFrameStyleEx::fsFlat: return DrawFrameRings(canvas, rect, colors::DkShadow3D, sides, 1, colors::DkShadow3D);
    case TFrameStyleEx::fsGroove:
        return DrawEtchedFrame(canvas, rect, colors::BtnShadow, colors::BtnHighlight, sides);
    case TFrameStyleEx::fsBump: return DrawEtchedFrame(canvas, rect, colors::BtnHighlight, colors::BtnShadow, sides);
    case TFrameStyleEx::fsLowered: return DrawBevelRings(canvas, rect, true, sides);
    case TFrameStyleEx::fsRaised: return DrawBevelRings(canvas, rect, false, sides);
    case TFrameStyleEx::fsButtonDown: return DrawButtonRings(canvas, rect, true, sides);
    case TFrameStyleEx::fsButtonUp: return DrawButtonRings(canvas, rect, false, sides);
    case TFrameStyleEx::fsStatus:
        return DrawFrameRings(canvas, rect, colors::BtnShadow, sides, 1, colors::BtnHighlight);
    case TFrameStyleEx::fsPopup:
        return DrawFrameRings(canvas, rect, colors::BtnHighlight, sides, 1, colors::BtnShadow);
    case TFrameStyleEx::fsFlatBold: return DrawFrameRings(canvas, rect, colors::BtnShadow, sides, 2, colors::BtnShadow);
    case TFrameStyleEx::fsFlatRounded: return DrawRoundedFrame(canvas, rect, colors::DkShadow3D, sides);
    }
    return rect;
}

RECT DrawRoundedFrame(Canvas& canvas, const RECT& rect, Color color, TSides sides) {
    const bool left = sides.Contains(TSide::sdLeft);
    const bool top = sides.Contains(TSide::sdTop);
    const bool right = sides.Contains(TSide::sdRight);
    const bool bottom = sides.Contains(TSide::sdBottom);
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const LONG y1 = t + (top ? 2 : 0), y2 = b - (bottom ? 2 : 0);
    const LONG x1 = l + (left ? 2 : 0), x2 = r - (right ? 2 : 0);
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(color);
    if (left) Line(canvas, l, y1, l, y2);
    if (right) Line(canvas, r - 1, y1, r - 1, y2);
    if (top) Line(canvas, x1, t, x2, t);
    if (bottom) Line(canvas, x1, b - 1, x2, b - 1);
    if (left && top) canvas.SetPixel(l + 1, t + 1, color);
    if (top && right) canvas.SetPixel(r - 2, t + 1, color);
    if (right && bottom) canvas.SetPixel(r - 2, b - 2, color);
    if (bottom && left) canvas.SetPixel(l + 1, b - 2, color);
    return InsetSides(rect, sides, 2);
}

RECT PaintFrameStyles(Canvas& canvas, const RECT& rect, const FrameStyleSettings& settings) {
    const Color flat = ShiftColorLightness(settings.flatColor, settings.flatColorAdjustment);
    RECT remaining = PaintOuterStyle(canvas, rect, settings, flat);
    if (settings.borderWidth > 0) {
        remaining = DrawFrameRings(canvas, remaining, settings.borderColor, settings.sides, settings.borderWidth,
                                   settings.borderColor);
    }
    return PaintInnerStyle(canvas, remaining, settings, flat);
}

// ---- fonts ---------------------------------------------------------------------

LOGFONTW RotatedLogFont(const Font& font, int angle, FontPitch pitch) {
    LOGFONTW lf{};
    lf.lfHeight = font.Height();
    lf.lfWidth = 0;
    lf.lfEscapement = angle * 10;
    lf.lfOrientation = 0;
    lf.lfWeight = font.Style().bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Style().italic;
    lf.lfUnderline = font.Style().underline;
    lf.lfStrikeOut = font.Style().strikeOut;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = pitch == FontPitch::Variable ? VARIABLE_PITCH
                          : pitch == FontPitch::Fixed  ? FIXED_PITCH
                                                       : DEFAULT_PITCH;
    lstrcpynW(lf.lfFaceName, font.Name().c_str(), LF_FACESIZE);
    return lf;
}

OwnedFont CreateRotatedFont(const Font& font, int angle, FontPitch pitch) {
    const LOGFONTW lf = RotatedLogFont(font, angle, pitch);
    return OwnedFont(CreateFontIndirectW(&lf));
}

// ---- style names -----------------------------------------------------------------

bool FrameStyleFromName(const std::wstring& name, TFrameStyleEx& style) {
    static const wchar_t* const names[] = {L"fsNone",   L"fsFlat",       L"fsGroove", L"fsBump",
                                           L"fsLowered", L"fsButtonDown", L"fsRaised", L"fsButtonUp",
                                           L"fsStatus", L"fsPopup",      L"fsFlatBold", L"fsFlatRounded"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (_wcsicmp(name.c_str(), names[i]) == 0) {
            style = static_cast<TFrameStyleEx>(i);
            return true;
        }
    }
    return false;
}

// ---- settings store name -----------------------------------------------------------

TQuorRegIniFile::~TQuorRegIniFile() {
    const std::vector<TQuorFrameController*> users = users_;
    for (TQuorFrameController* user : users) user->RegIniFileFreed(this);
}

void TQuorRegIniFile::SetPath(const std::wstring& path) {
    if (path == path_) return;
    path_ = path;
    modified_ = true;
}

void TQuorRegIniFile::SetPathType(TQuorPathType type) {
    if (type == pathType_) return;
    pathType_ = type;
    modified_ = true;
}

void TQuorRegIniFile::SetRegKey(TQuorRegKey key) {
    if (key == regKey_) return;
    regKey_ = key;
    modified_ = true;
}

void TQuorRegIniFile::SetRegAccess(TQuorRegAccess access) {
    if (access == regAccess_) return;
    regAccess_ = access;
    modified_ = true;
}

void TQuorRegIniFile::AddUser(TQuorFrameController* user) {
    if (std::find(users_.begin(), users_.end(), user) == users_.end()) users_.push_back(user);
}

void TQuorRegIniFile::RemoveUser(TQuorFrameController* user) { std::erase(users_, user); }

// ---- frame controller ----------------------------------------------------------------

TQuorFrameController::TQuorFrameController()
    : color_(colors::Window),
      focusColor_(colors::Window),
      disabledColor_(colors::BtnFace),
      flatButtonColor_(colors::BtnFace),
      frameColor_(colors::BtnShadow),
      frameHotColor_(colors::BtnShadow) {}

TQuorFrameController::~TQuorFrameController() {
    if (regIniFile_) regIniFile_->RemoveUser(this);
    // A control answers by unregistering, which changes the list under us.
    const std::vector<FrameControlTarget*> controls = controls_;
    for (FrameControlTarget* control : controls) {
        try {
            control->FrameControllerFreed(*this);
        } catch (...) {
            LogError(L"[TQuorFrameController.Destroy]a control failed to let go of its frame controller");
        }
    }
}

void TQuorFrameController::RegisterControl(FrameControlTarget* control) {
    if (!control || std::find(controls_.begin(), controls_.end(), control) != controls_.end()) return;
    controls_.push_back(control);
    NotifyControl(control, FrameSetting::All);
}

void TQuorFrameController::UnregisterControl(FrameControlTarget* control) {
    std::erase(controls_, control);
    if (controls_.empty()) controls_ = {};
}

void TQuorFrameController::LockNotify() { ++lockCount_; }

void TQuorFrameController::UnlockNotify() {
    if (--lockCount_ > 0) return;
    lockCount_ = 0;
    NotifyControls(FrameSetting::All);
}

void TQuorFrameController::NotifyControl(FrameControlTarget* control, FrameSetting setting) {
    if (!control) return;
    switch (setting) {
    case FrameSetting::All:
        // ParentColor first: a control that follows its parent's colour
        // must not be handed the controller's own colour after it.
        control->WriteParentColor(parentColor_);
        if (!parentColor_) control->WriteColor(color_);
        control->WriteDisabledColor(disabledColor_);
        control->WriteFocusColor(focusColor_);
        control->WriteFlatButtonColor(flatButtonColor_);
        control->WriteFlatButtons(flatButtons_);
        control->WriteFrameColor(frameColor_);
        control->WriteFrameHotColor(frameHotColor_);
        control->WriteFrameHotTrack(frameHotTrack_);
        control->WriteFrameHotStyle(frameHotStyle_);
        control->WriteFrameSides(frameSides_);
        control->WriteFrameStyle(frameStyle_);
        control->WriteFrameVisible(frameVisible_);
        control->WriteFramingPreference(framingPreference_);
        break;
    case FrameSetting::Color: control->WriteColor(color_); break;
    case FrameSetting::FocusColor: control->WriteFocusColor(focusColor_); break;
    case FrameSetting::DisabledColor: control->WriteDisabledColor(disabledColor_); break;
    case FrameSetting::ParentColor: control->WriteParentColor(parentColor_); break;
    case FrameSetting::FlatButtonColor: control->WriteFlatButtonColor(flatButtonColor_); break;
    case FrameSetting::FlatButtons: control->WriteFlatButtons(flatButtons_); break;
    case FrameSetting::FrameColor: control->WriteFrameColor(frameColor_); break;
    case FrameSetting::FrameHotColor: control->WriteFrameHotColor(frameHotColor_); break;
    case FrameSetting::FrameHotTrack: control->WriteFrameHotTrack(frameHotTrack_); break;
    case FrameSetting::FrameHotStyle: control->WriteFrameHotStyle(frameHotStyle_); break;
    case FrameSetting::FrameSides: control->WriteFrameSides(frameSides_); break;
    case FrameSetting::FrameStyle: control->WriteFrameStyle(frameStyle_); break;
    case FrameSetting::FrameVisible: control->WriteFrameVisible(frameVisible_); break;
    case FrameSetting::FramingPreference: control->WriteFramingPreference(framingPreference_); break;
    }
}

void TQuorFrameController::NotifyControls(FrameSetting setting) {
    if (lockCount_ != 0 || controls_.empty()) return;
    const std::vector<FrameControlTarget*> controls = controls_;
    for (FrameControlTarget* control : controls) NotifyControl(control, setting);
}

void TQuorFrameController::SetColor(Color color) {
    if (color == color_) return;
    // A focus colour that matched the colour keeps matching it.
    if (focusColor_ == color_) focusColor_ = color;
    color_ = color;
    parentColor_ = false;
    NotifyControls(FrameSetting::Color);
}

void TQuorFrameController::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    NotifyControls(FrameSetting::ParentColor);
    if (!parentColor_) NotifyControls(FrameSetting::Color);
}

void TQuorFrameController::SetFlatButtonColor(Color color) {
    if (color == flatButtonColor_) return;
    flatButtonColor_ = color;
    NotifyControls(FrameSetting::FlatButtonColor);
}

void TQuorFrameController::SetFlatButtons(bool flat) {
    if (flat == flatButtons_) return;
    flatButtons_ = flat;
    NotifyControls(FrameSetting::FlatButtons);
}

void TQuorFrameController::SetDisabledColor(Color color) {
    if (color == disabledColor_) return;
    disabledColor_ = color;
    NotifyControls(FrameSetting::DisabledColor);
}

void TQuorFrameController::SetFocusColor(Color color) {
    if (color == focusColor_) return;
    focusColor_ = color;
    NotifyControls(FrameSetting::FocusColor);
}

void TQuorFrameController::SetFrameColor(Color color) {
    if (color == frameColor_) return;
    frameColor_ = color;
    NotifyControls(FrameSetting::FrameColor);
}

void TQuorFrameController::SetFrameHotColor(Color color) {
    if (color == frameHotColor_) return;
    frameHotColor_ = color;
    NotifyControls(FrameSetting::FrameHotColor);
}

void TQuorFrameController::SetFrameHotTrack(bool hotTrack) {
    if (hotTrack == frameHotTrack_) return;
    frameHotTrack_ = hotTrack;
    if (hotTrack) {
        SetFrameVisible(true);
        // Sides read from a form description win over the hot-track default.
        if (!loading_) frameSides_ = AllSides;
    }
    NotifyControls(FrameSetting::FrameHotTrack);
}

void TQuorFrameController::SetFrameHotStyle(TFrameStyle style) {
    if (style == frameHotStyle_) return;
    frameHotStyle_ = style;
    NotifyControls(FrameSetting::FrameHotStyle);
}

void TQuorFrameController::SetFrameSides(TSides sides) {
    if (sides == frameSides_) return;
    frameSides_ = sides;
    NotifyControls(FrameSetting::FrameSides);
}

void TQuorFrameController::SetFrameStyle(TFrameStyle style) {
    if (style == frameStyle_) return;
    frameStyle_ = style;
    NotifyControls(FrameSetting::FrameStyle);
}

void TQuorFrameController::SetFrameVisible(bool visible) {
    if (visible == frameVisible_) return;
    frameVisible_ = visible;
    NotifyControls(FrameSetting::FrameVisible);
}

void TQuorFrameController::SetFramingPreference(TFramingPreference preference) {
    if (preference == framingPreference_) return;
    framingPreference_ = preference;
    NotifyControls(FrameSetting::FramingPreference);
}

void TQuorFrameController::SetRegIniFile(TQuorRegIniFile* regIniFile) {
    if (regIniFile == regIniFile_) return;
    if (regIniFile_) regIniFile_->RemoveUser(this);
    regIniFile_ = regIniFile;
    if (regIniFile_) regIniFile_->AddUser(this);
}

void TQuorFrameController::RegIniFileFreed(TQuorRegIniFile* regIniFile) {
    if (regIniFile == regIniFile_) regIniFile_ = nullptr;
}

void TQuorFrameController::Loaded() {
    loading_ = false;
    NotifyControls(FrameSetting::All);
}

void TQuorFrameController::Assign(const TQuorFrameController& source) {
    if (&source == this) return;
    LockNotify();
    color_ = source.color_;
    focusColor_ = source.focusColor_;
    disabledColor_ = source.disabledColor_;
    parentColor_ = source.parentColor_;
    flatButtonColor_ = source.flatButtonColor_;
    flatButtons_ = source.flatButtons_;
    frameColor_ = source.frameColor_;
    frameHotColor_ = source.frameHotColor_;
    frameHotTrack_ = source.frameHotTrack_;
    frameHotStyle_ = source.frameHotStyle_;
    frameSides_ = source.frameSides_;
    frameStyle_ = source.frameStyle_;
    frameVisible_ = source.frameVisible_;
    framingPreference_ = source.framingPreference_;
    UnlockNotify();
}

bool TQuorFrameController::ReadObsoleteProperty(const std::wstring& name, const std::wstring& value) {
    if (_wcsicmp(name.c_str(), L"FrameFlat") == 0) {
        const bool flat = _wcsicmp(value.c_str(), L"True") == 0;
        SetFrameHotTrack(flat);
        if (flat) {
            SetFrameStyle(TFrameStyleEx::fsStatus);
            SetFrameHotStyle(TFrameStyleEx::fsLowered);
        }
        return true;
    }
    if (_wcsicmp(name.c_str(), L"FrameFocusStyle") == 0) {
        TFrameStyleEx style{};
        if (FrameStyleFromName(value, style)) SetFrameHotStyle(style);
        return true;
    }
    return _wcsicmp(name.c_str(), L"FrameFlatStyle") == 0;
}
