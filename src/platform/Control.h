#pragma once
// Controls: the parts of a screen that have a place, a look and events. A
// windowless control (this class alone) is painted and hit-tested by its
// parent window; WinControl adds a window of its own.
//
// Events fire on the user's actions only; a change made by code (SetEnabled,
// SetVisible, SetBounds...) calls the matching virtual notice but fires no
// OnClick-style event.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Font.h"

class Control;
class WinControl;
class PopupMenu;
class Form;

enum class Align { None, Top, Bottom, Left, Right, Client, Custom };

struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;
    bool right = false;
    bool middle = false;
    static ShiftState FromKeys(WPARAM keys);
    static ShiftState Current();
};

using NotifyEvent = std::function<void(Control*)>;
using MouseEvent = std::function<void(Control*, MouseButton, ShiftState, int x, int y)>;
using MouseMoveEvent = std::function<void(Control*, ShiftState, int x, int y)>;
// A handler may set the key to 0 to consume it.
using KeyEvent = std::function<void(Control*, WORD& key, ShiftState)>;

class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;

    WinControl* Parent() const { return parent_; }
    virtual void SetParent(WinControl* parent);
    // The form this control stands on, or nothing.
    Form* ParentForm() const;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.right - bounds_.left; }
    int Height() const { return bounds_.bottom - bounds_.top; }
    RECT BoundsRect() const { return bounds_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    // The client area in the control's own coordinates.
    virtual RECT ClientRect() const;
    // Top-left corner in the coordinates of the nearest window (the control's
    // own for a windowed control, its windowed parent's otherwise).
    POINT OriginInWindow() const;
    POINT ClientToScreen(POINT p) const;
    POINT ScreenToClient(POINT p) const;

    Align GetAlign() const { return align_; }
    void SetAlign(Align align);
    const Anchors& GetAnchors() const { return anchors_; }
    void SetAnchors(const Anchors& anchors);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent visible.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    const Font& GetFont() const { return font_; }
    Font& GetFont() { return font_; }
    // Changes the font and tells the control and its parent-font children.
    void SetFont(const Font& font);
    // The font with another colour, as SetFont.
    void SetFontColor(Color color) {
        Font font = font_;
        font.SetColor(color);
        SetFont(font);
    }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value) { showHint_ = value; }
    // IDC_ARROW, IDC_HAND...
    LPCWSTR Cursor() const { return cursor_; }
    void SetCursor(LPCWSTR cursor) { cursor_ = cursor; }
    PopupMenu* GetPopupMenu() const { return popupMenu_; }
    void SetPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

    // Front or back of its parent's children.
    void BringToFront();
    void SendToBack();
    virtual void Invalidate();
    // Paints what is invalid now.
    void Update();
    void Repaint() {
        Invalidate();
        Update();
    }

    virtual bool IsWindowed() const { return false; }

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    NotifyEvent OnResize;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    MouseMoveEvent OnMouseMove;

    // Called by the window machinery; override to react.
    virtual void Paint(Canvas& canvas) {}
    virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseMove(ShiftState shift, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Click();
    // A left double click at (x, y), in the control's coordinates.
    virtual void DblClick(int x, int y);
    virtual void EnabledChanged() { Invalidate(); }
    virtual void VisibleChanged() {}
    virtual void TextChanged() { Invalidate(); }
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void Resized();
    // The parent's colour or font changed; those that follow it take it.
    virtual void ParentColorChanged();
    virtual void ParentFontChanged();

    // Anchor distances, kept by the parent's layout.
    struct AnchorRule {
        int right = 0;
        int bottom = 0;
        bool known = false;
    };
    AnchorRule& Anchoring() { return anchorRule_; }
    // Takes the distances to the parent's right and bottom edges as they are now.
    void RecordAnchorRule();

protected:
    // Moves a windowed control's window; nothing for a windowless one.
    virtual void UpdateWindowBounds() {}
    virtual void UpdateWindowVisible() {}
    virtual void UpdateWindowEnabled() {}
    bool Hovered() const { return hovered_; }

private:
    friend class WinControl;
    WinControl* parent_ = nullptr;
    RECT bounds_{0, 0, 0, 0};
    Align align_ = Align::None;
    Anchors anchors_;
    AnchorRule anchorRule_;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = colors::BtnFace;
    bool parentColor_ = false;
    Font font_;
    bool parentFont_ = true;
    std::wstring caption_;
    std::wstring hint_;
    bool showHint_ = false;
    LPCWSTR cursor_ = IDC_ARROW;
    PopupMenu* popupMenu_ = nullptr;
    bool hovered_ = false;
};

// True when the control and every parent up the chain are enabled.
bool IsEnabledWithParents(const Control* control);
