/*
 * Holds one set of frame settings and pushes changes to the registered controls. A setter stores a
 * value that differs and calls NotifyControls, which walks a copy of the control list and lets
 * NotifyControl pick the matching Write call. A lock count holds those pushes back, and the last
 * UnlockNotify makes up for them with one full push. Controls are kept as plain pointers in
 * registration order, so a control has to unregister before it goes away.
 */
#include "controls/QuorFrameController.h"

#include <algorithm>
#include <cwchar>

#include "controls/QuorRegIniFile.h"
#include "frame/Logging.h"

// The focus colour starts equal to the colour, so SetColor carries it along until one of them is
// set apart.
TQuorFrameController::TQuorFrameController()
    : color_(colors::Window),
      focusColor_(colors::Window),
      disabledColor_(colors::BtnFace),
      flatButtonColor_(colors::BtnFace),
      frameColor_(colors::BtnShadow),
      frameHotColor_(colors::BtnShadow) {}

TQuorFrameController::~TQuorFrameController() {
    // Undoes the AddUser made in SetRegIniFile, while this object still exists.
    if (regIniFile_) regIniFile_->RemoveUser(this);
    // A control answers by unregistering, which changes the list under us.
    const std::vector<FrameControlTarget*> controls = controls_;
    for (FrameControlTarget* control : controls) {
        // An exception leaving a destructor would end the program. Catching it inside the loop
        // also lets the remaining controls get their call.
        try {
            control->FrameControllerFreed(*this);
        } catch (...) {
            LogError(L"[TQuorFrameController.Destroy]a control failed to let go of its frame controller");
        }
    }
}

void TQuorFrameController::RegisterControl(FrameControlTarget* control) {
    // A repeated registration returns before the push, so it does not refresh the control.
    if (!control || std::find(controls_.begin(), controls_.end(), control) != controls_.end()) return;
    controls_.push_back(control);
    // This goes to NotifyControl directly and so ignores the lock: a control that joins during a
    // lock gets the current settings at once, and again at the unlock.
    NotifyControl(control, FrameSetting::All);
}

void TQuorFrameController::UnregisterControl(FrameControlTarget* control) {
    // A pointer that is null or not in the list matches nothing and changes nothing.
    std::erase(controls_, control);
    if (controls_.empty()) controls_ = {};
}

void TQuorFrameController::LockNotify() { ++lockCount_; }

void TQuorFrameController::UnlockNotify() {
    // Locks nest: from a count of 2 the first call leaves 1 and pushes nothing, the second reaches
    // 0 and pushes everything. A call without a lock gives -1, which is put back to 0 and still
    // pushes.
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
    // There is no parentColor_ test here as there is in the full push; SetColor and SetParentColor
    // both have the flag at false by the time they send this setting.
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
    // A control may register or unregister while it handles a write, which would invalidate
    // iterators into controls_.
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
    // Once the parent's colour is no longer followed, the controls need the stored colour again,
    // and it has to come after the flag, as in the full push.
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
        // Hot tracking needs a visible frame, so this sends its own push first. Switching hot
        // tracking off later does not hide the frame again.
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
    // The old object is left before the new one is joined, so the controller is registered with
    // one at a time. Passing null only leaves.
    if (regIniFile_) regIniFile_->RemoveUser(this);
    regIniFile_ = regIniFile;
    if (regIniFile_) regIniFile_->AddUser(this);
}

void TQuorFrameController::RegIniFileFreed(TQuorRegIniFile* regIniFile) {
    // Only the pointer is cleared, so that the destructor and SetRegIniFile do not call RemoveUser
    // on an object that is gone. A notice from any other object is ignored.
    if (regIniFile == regIniFile_) regIniFile_ = nullptr;
}

void TQuorFrameController::Loaded() {
    loading_ = false;
    // During a lock this push is dropped, and the unlock that ends the lock sends it instead.
    NotifyControls(FrameSetting::All);
}

void TQuorFrameController::Assign(const TQuorFrameController& source) {
    if (&source == this) return;
    // The fields are copied directly because the setters have side effects: SetColor clears
    // parentColor_ and may move the focus colour, and SetFrameHotTrack may change visibility and
    // sides. The control list, the ini file and the loading flag stay as they are.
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
    // If the caller already holds a lock, the count only drops from 2 to 1 here and the push waits
    // for the caller's own unlock.
    UnlockNotify();
}

bool TQuorFrameController::ReadObsoleteProperty(const std::wstring& name, const std::wstring& value) {
    if (_wcsicmp(name.c_str(), L"FrameFlat") == 0) {
        // Text other than "True" counts as false: it switches hot tracking off and leaves both
        // styles alone.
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
        // An unknown style name changes nothing, yet the answer is still true, since it speaks for
        // the property name and not for its value.
        if (FrameStyleFromName(value, style)) SetFrameHotStyle(style);
        return true;
    }
    return _wcsicmp(name.c_str(), L"FrameFlatStyle") == 0;
}
