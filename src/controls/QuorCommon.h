#pragma once
// What the control collection's painters share: colour lightness on the
// 0..240 HSL scale, the frame painters of the panels' non-client area, rotated
// fonts for vertical captions, and the two shared setting objects (the frame
// controller and the name of a settings store). The painters keep no state;
// each returns the rectangle that remains inside what it drew.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/GdiHandles.h"

// A set of a small enumeration, one bit per value in declaration order.
template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> items) {
        for (E item : items) bits_ |= Bit(item);
    }
    static constexpr EnumSet FromBits(std::uint32_t bits) {
        EnumSet set;
        set.bits_ = bits;
        return set;
    }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Contains(E item) const { return (bits_ & Bit(item)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr EnumSet With(E item) const { return FromBits(bits_ | Bit(item)); }
    constexpr EnumSet Without(E item) const { return FromBits(bits_ & ~Bit(item)); }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr std::uint32_t Bit(E item) { return 1u << static_cast<unsigned>(item); }
    std::uint32_t bits_ = 0;
};

enum class TFrameStyleEx : std::uint8_t {
    fsNone,
    fsFlat,
    fsGroove,
    fsBump,
    fsLowered,
    fsButtonDown,
    fsRaised,
    fsButtonUp,
    fsStatus,
    fsPopup,
    fsFlatBold,
    fsFlatRounded,
};
// The frame controller's styles: the same values, stopping at fsFlatBold.
using TFrameStyle = TFrameStyleEx;

// Bit 0 left, bit 1 top, bit 2 right, bit 3 bottom.
enum class TSide : std::uint8_t { sdLeft, sdTop, sdRight, sdBottom };
using TSides = EnumSet<TSide>;
inline constexpr TSides AllSides{TSide::sdLeft, TSide::sdTop, TSide::sdRight, TSide::sdBottom};

// ---- colour lightness --------------------------------------------------------

struct Hsl240 {
    std::uint8_t hue = 0;
    std::uint8_t saturation = 0;
    std::uint8_t lightness = 0;
    bool operator==(const Hsl240&) const = default;
};

// System colours are resolved first; each part is 0..240.
Hsl240 ColorToHsl240(Color color);
// Lightness may run past 240 (a tint of a light colour): channels then clamp
// at full intensity. The hue is read on a 0..239 scale, as the colours of
// the control collection always were.
Color Hsl240ToColor(int hue, int saturation, int lightness);
// Lightness lowered by amount, not below 0.
Color ShadeColor(Color color, int amount);
// Lightness raised by amount, not above 255.
Color TintColor(Color color, int amount);
// Negative amounts shade, positive ones tint; 0 gives the colour unchanged
// (a system colour stays a system colour).
Color ShiftColorLightness(Color color, int amount);

// ---- frames --------------------------------------------------------------------

// Pixels a style takes on each side it is drawn on.
int FrameStyleSize(TFrameStyleEx style, int bevelWidth);

// The first colour draws the left and top lines, the second the right and
// bottom ones; colors::None leaves those lines out. Every side in the set
// moves in by one pixel whether drawn or not.
RECT DrawFrameLines(Canvas& canvas, const RECT& rect, Color first, TSides sides, Color second);
RECT DrawFrameRings(Canvas& canvas, const RECT& rect, Color first, TSides sides, int count, Color second);
RECT DrawBevelRings(Canvas& canvas, const RECT& rect, bool lowered, TSides sides);
RECT DrawButtonRings(Canvas& canvas, const RECT& rect, bool down, TSides sides);
RECT DrawStyledFrame(Canvas& canvas, const RECT& rect, TFrameStyleEx style, TSides sides);
// One-pixel frame whose corners are cut where two drawn sides meet.
RECT DrawRoundedFrame(Canvas& canvas, const RECT& rect, Color color, TSides sides);

// Everything a panel's non-client frame is painted from.
struct FrameStyleSettings {
    TFrameStyleEx outer = TFrameStyleEx::fsNone;
    TFrameStyleEx inner = TFrameStyleEx::fsNone;
    TSides sides = AllSides;
    int borderWidth = 0;
    int bevelWidth = 1;
    Color borderColor = 0x8E8E8E;
    Color borderHighlight = colors::BtnHighlight;
    Color borderShadow = colors::BtnShadow;
    Color flatColor = colors::BtnShadow;
    int flatColorAdjustment = 30;
    Color ownColor = colors::BtnFace;
    Color parentColor = colors::BtnFace;
    // The panel shows its parent or a picture through its client area.
    bool transparent = false;
};

// Outer style, then the border-width rings, then the inner style.
RECT PaintFrameStyles(Canvas& canvas, const RECT& rect, const FrameStyleSettings& settings);

// ---- fonts ---------------------------------------------------------------------

// The platform font carries no pitch; callers that know it pass it.
enum class FontPitch { Default, Variable, Fixed };

LOGFONTW RotatedLogFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);
// Angle in degrees, counter-clockwise.
OwnedFont CreateRotatedFont(const Font& font, int angle, FontPitch pitch = FontPitch::Default);

// ---- shared settings -------------------------------------------------------------

enum class TFramingPreference : std::uint8_t { fpCustomFraming, fpXPThemes };

// The notification numbers of the frame controller: All writes every setting,
// each other value writes the one setting of its name.
enum class FrameSetting : int {
    All = 0,
    Color = 1,
    FocusColor,
    DisabledColor,
    ParentColor,
    FlatButtonColor,
    FlatButtons,
    FrameColor,
    FrameHotColor,
    FrameHotTrack,
    FrameHotStyle,
    FrameSides,
    FrameStyle,
    FrameVisible,
    FramingPreference,
};

class TQuorFrameController;

// A control that takes settings from a frame controller. A control only
// overrides the writes of the properties it has; the others do nothing.
class FrameControlTarget {
public:
    virtual ~FrameControlTarget() = default;
    virtual void WriteParentColor(bool) {}
    virtual void WriteColor(Color) {}
    virtual void WriteDisabledColor(Color) {}
    virtual void WriteFocusColor(Color) {}
    virtual void WriteFlatButtonColor(Color) {}
    virtual void WriteFlatButtons(bool) {}
    virtual void WriteFrameColor(Color) {}
    virtual void WriteFrameHotColor(Color) {}
    virtual void WriteFrameHotTrack(bool) {}
    virtual void WriteFrameHotStyle(TFrameStyle) {}
    virtual void WriteFrameSides(TSides) {}
    virtual void WriteFrameStyle(TFrameStyle) {}
    virtual void WriteFrameVisible(bool) {}
    virtual void WriteFramingPreference(TFramingPreference) {}
    // The controller is being destroyed: drop the reference to it.
    virtual void FrameControllerFreed(TQuorFrameController&) {}
};

enum class TQuorPathType : std::uint8_t { ptIniFile, ptRegistry };
enum class TQuorRegKey : std::uint8_t {
    hkeyClassesRoot,
    hkeyCurrentUser,
    hkeyLocalMachine,
    hkeyUsers,
    hkeyPerformanceData,
    hkeyCurrentConfig,
    hkeyDynData,
};
enum class TQuorRegAccessItem : std::uint8_t {
    keyQueryValue,
    keySetValue,
    keyCreateSubKey,
    keyEnumerateSubKeys,
    keyNotify,
    keyCreateLink,
    keyRead,
    keyWrite,
    keyExecute,
    keyAllAccess,
};
using TQuorRegAccess = EnumSet<TQuorRegAccessItem>;

// Names a settings store (an ini file or a registry key). Nothing opens a
// store through it yet; the modified flag tells a future reader to reopen.
class TQuorRegIniFile {
public:
    TQuorRegIniFile() = default;
    ~TQuorRegIniFile();
    TQuorRegIniFile(const TQuorRegIniFile&) = delete;
    TQuorRegIniFile& operator=(const TQuorRegIniFile&) = delete;

    const std::wstring& Path() const { return path_; }
    void SetPath(const std::wstring& path);
    TQuorPathType PathType() const { return pathType_; }
    void SetPathType(TQuorPathType type);
    TQuorRegKey RegKey() const { return regKey_; }
    void SetRegKey(TQuorRegKey key);
    TQuorRegAccess RegAccess() const { return regAccess_; }
    void SetRegAccess(TQuorRegAccess access);
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

private:
    friend class TQuorFrameController;
    void AddUser(TQuorFrameController* user);
    void RemoveUser(TQuorFrameController* user);

    std::wstring path_;
    TQuorPathType pathType_ = TQuorPathType::ptIniFile;
    TQuorRegKey regKey_ = TQuorRegKey::hkeyCurrentUser;
    TQuorRegAccess regAccess_{TQuorRegAccessItem::keyAllAccess};
    bool modified_ = true;
    // Controllers that reference this object and must forget it when it goes.
    std::vector<TQuorFrameController*> users_;
};

// Frame settings shared by many controls. Every setter stores a changed
// value and pushes it to the registered controls in registration order,
// unless notification is locked.
class TQuorFrameController {
public:
    TQuorFrameController();
    virtual ~TQuorFrameController();
    TQuorFrameController(const TQuorFrameController&) = delete;
    TQuorFrameController& operator=(const TQuorFrameController&) = delete;

    // Registering twice is ignored; a new control receives every setting.
    void RegisterControl(FrameControlTarget* control);
    void UnregisterControl(FrameControlTarget* control);
    const std::vector<FrameControlTarget*>& Controls() const { return controls_; }

    void LockNotify();
    // Down to 0 pushes every setting to every control.
    void UnlockNotify();
    int LockCount() const { return lockCount_; }

    virtual void NotifyControl(FrameControlTarget* control, FrameSetting setting);
    virtual void NotifyControls(FrameSetting setting);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // Color is streamed only when it is the controller's own.
    bool ColorStored() const { return !parentColor_; }
    Color FlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(Color color);
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool flat);
    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color color);
    Color FocusColor() const { return focusColor_; }
    void SetFocusColor(Color color);
    Color FrameColor() const { return frameColor_; }
    void SetFrameColor(Color color);
    Color FrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(Color color);
    bool FrameHotTrack() const { return frameHotTrack_; }
    void SetFrameHotTrack(bool hotTrack);
    TFrameStyle FrameHotStyle() const { return frameHotStyle_; }
    void SetFrameHotStyle(TFrameStyle style);
    TSides FrameSides() const { return frameSides_; }
    void SetFrameSides(TSides sides);
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style);
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool visible);
    TFramingPreference FramingPreference() const { return framingPreference_; }
    void SetFramingPreference(TFramingPreference preference);
    // Borrowed; cleared when that object is destroyed.
    TQuorRegIniFile* RegIniFile() const { return regIniFile_; }
    void SetRegIniFile(TQuorRegIniFile* regIniFile);

    // While loading from a form description, switching hot tracking on
    // leaves the loaded sides alone. Loaded ends it and pushes everything.
    void BeginLoading() { loading_ = true; }
    bool Loading() const { return loading_; }
    void Loaded();

    // Copies the fourteen settings with one push at the end.
    void Assign(const TQuorFrameController& source);

    // Properties that older form descriptions still carry: FrameFlat (a
    // boolean), FrameFocusStyle (a style name) and FrameFlatStyle (ignored).
    // Answers whether the name was one of them.
    bool ReadObsoleteProperty(const std::wstring& name, const std::wstring& value);

private:
    friend class TQuorRegIniFile;
    void RegIniFileFreed(TQuorRegIniFile* regIniFile);

    Color color_;
    Color focusColor_;
    Color disabledColor_;
    bool parentColor_ = false;
    Color flatButtonColor_;
    bool flatButtons_ = true;
    Color frameColor_;
    Color frameHotColor_;
    bool frameHotTrack_ = false;
    TFrameStyle frameHotStyle_ = TFrameStyleEx::fsFlatBold;
    TSides frameSides_ = AllSides;
    TFrameStyle frameStyle_ = TFrameStyleEx::fsFlat;
    bool frameVisible_ = false;
    TFramingPreference framingPreference_ = TFramingPreference::fpXPThemes;
    TQuorRegIniFile* regIniFile_ = nullptr;

    std::vector<FrameControlTarget*> controls_;
    int lockCount_ = 0;
    bool loading_ = false;
};

// "fsLowered" and its kin to the style; false for any other text.
bool FrameStyleFromName(const std::wstring& name, TFrameStyleEx& style);
