#pragma once
// The container every page, dialog, sheet and grid frame lays its content
// out on. Its frame lives in the non-client area: the outer style, then
// BorderWidth one-pixel rings in BorderColor, then the inner style, each
// only on BorderSides. The client area gets a colour, a gradient, a picture
// or the parent's background, then an optional grid, the caption and
// OnPaint. Aligned children sit inside the frame and, again, inside the
// frame styles' sizes.
//
// Events: OnPaint fires after every paint of the client area, whatever asked
// for it. OnMouseEnter and OnMouseLeave (the platform's) fire on the mouse
// only. No setter fires an event: a change made by code repaints and
// realigns, it never notifies.
//
// Disabling the panel disables its direct children and remembers which of
// them were enabled; enabling it gives back exactly those, and enables any
// child that came while it was disabled.
//
// Nothing in this module docks: DockSite stays false unless code sets it,
// and then it only insets the rectangle children are aligned in.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/FramePainters.h"
#include "controls/QuorEnumSets.h"
#include "controls/QuorFrameController.h"
#include "controls/QuorGraphics.h"
#include "platform/Picture.h"
#include "platform/StdControls.h"
#include "platform/WinControl.h"

enum class TAlignmentVertical : std::uint8_t { avTop, avCenter, avBottom };
enum class TQuorGridStyle : std::uint8_t { gsDots, gsDottedLines, gsSolidLines };
enum class TQuorPicOption : std::uint8_t { poStretch };
using TQuorPicOptions = EnumSet<TQuorPicOption>;

class TQuorCustomPanel : public WinControl, public FrameControlTarget {
public:
    explicit TQuorCustomPanel(Component* owner);
    ~TQuorCustomPanel() override;

    // The mouse cursor in client coordinates.
    virtual POINT GetCursorInClient() const;
    // Shrinks `rect` by BorderWidth on all four sides when asked, then by
    // the outer and the inner style's sizes on BorderSides.
    virtual void AdjustFrameRect(RECT& rect, bool includeBorderWidth) const;
    // (0, 0, Width, Height): the window rectangle the frame is painted on.
    virtual RECT GetWindowBounds() const;
    // Takes the frame controller's look when its frame is visible.
    virtual void ApplyFrameController();

    // Without a window yet, the client area the window will have.
    RECT ClientRect() const override;
    // A bottom-aligned panel keeps its bottom edge when its height changes,
    // a right-aligned one its right edge when its width changes.
    void SetBounds(int left, int top, int width, int height) override;
    // Changes the look only through Opaque; there is no theme to follow.
    void SetParentBackground(bool value);
    bool ParentBackground() const { return parentBackground_; }
    // Neither Transparent nor holding a picture (or told to follow the
    // parent's background).
    bool Opaque() const { return opaque_; }
    // The answer to the tool-control query: true unless Locked.
    bool IsToolControl() const { return !locked_; }

    void Notification(Component* gone) override;

    NotifyEvent OnPaint;

protected:
    // The properties; TQuorPanel publishes them.
    TextAlign Alignment() const { return alignment_; }
    TAlignmentVertical AlignmentVertical() const { return alignmentVertical_; }
    void SetAlignmentVertical(TAlignmentVertical value);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    TFrameStyleEx BorderOuter() const { return borderOuter_; }
    void SetBorderOuter(TFrameStyleEx value);
    TFrameStyleEx BorderInner() const { return borderInner_; }
    void SetBorderInner(TFrameStyleEx value);
    TSides BorderSides() const { return borderSides_; }
    void SetBorderSides(TSides value);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color value);
    Color BorderHighlight() const { return borderHighlight_; }
    void SetBorderHighlight(Color value);
    Color BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(Color value);
    Color FlatColor() const { return flatColor_; }
    void SetFlatColor(Color value);
    int FlatColorAdjustment() const { return flatColorAdjustment_; }
    void SetFlatColorAdjustment(int value);
    // Borrowed; registering makes the controller push its settings at once,
    // and the reference clears itself when the controller goes.
    TQuorFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TQuorFrameController* controller);
    bool UseGradients() const { return useGradients_; }
    void SetUseGradients(bool value);
    Color GradientColorStart() const { return gradientColorStart_; }
    void SetGradientColorStart(Color value);
    Color GradientColorStop() const { return gradientColorStop_; }
    void SetGradientColorStop(Color value);
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection value);
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool value);
    Color GridColor() const { return gridColor_; }
    void SetGridColor(Color value);
    TQuorGridStyle GridStyle() const { return gridStyle_; }
    void SetGridStyle(TQuorGridStyle value);
    std::uint16_t GridXSize() const { return gridXSize_; }
    void SetGridXSize(std::uint16_t value);
    std::uint16_t GridYSize() const { return gridYSize_; }
    void SetGridYSize(std::uint16_t value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool ThemeAware() const { return themeAware_; }
    void SetThemeAware(bool value);
    // The panel's own copy; changing it in place repaints as well.
    Picture& BackgroundPicture() { return backgroundPicture_; }
    const Picture& BackgroundPicture() const { return backgroundPicture_; }
    TQuorPicOptions BackgroundOptions() const { return backgroundOptions_; }
    // When false, only the strips along the moving edges are repainted on a
    // size change (unless there is a caption, which may move anywhere).
    bool FullRepaint() const { return fullRepaint_; }
    void SetFullRepaint(bool value) { fullRepaint_ = value; }
    bool Locked() const { return locked_; }
    void SetLocked(bool value) { locked_ = value; }
    bool DockSite() const { return dockSite_; }
    void SetDockSite(bool value);

    void Paint(Canvas& canvas) override;
    virtual void PaintCaption(Canvas& canvas, RECT rect);
    virtual void PaintGrid(Canvas& canvas, const RECT& rect);

    // A transparent panel, or one with a picture, draws them as its background.
    LRESULT WmEraseBkgnd(const EraseBkgndMessage& m) override;
    // The frame's rings take their room, then the BorderWidth.
    LRESULT WmNcCalcSize(const NcCalcSizeMessage& m) override;
    LRESULT WmNcPaint(const NcPaintMessage& m) override;
    // Only the strips along the moving edges repaint, unless FullRepaint.
    LRESULT WmWindowPosChanged(const WindowPosMessage& m) override;
    void HandleCreated() override;
    void AlignControls(RECT& rect) override;
    void AdjustClientRect(RECT& rect) override;
    void EnabledChanged() override;
    void ColorChanged() override;

    // Recomputes the non-client area and repaints frame and client now.
    void RedrawFrame();
    void UpdateOpaqueStyle();
    bool HasBackgroundGraphic() const { return !backgroundPicture_.Empty(); }

    TextAlign alignment_ = TextAlign::Center;
    TQuorPicOptions backgroundOptions_;

private:
    // What the controller may write: a panel has Color and ParentColor.
    void WriteParentColor(bool value) override;
    void WriteColor(Color value) override;
    void FrameControllerFreed(TQuorFrameController& controller) override;

    void InvalidateMovedEdges(const WINDOWPOS& pos);
    void InvalidateWindowStrip(const RECT& strip);
    BackgroundControl AsBackgroundControl() const;
    FrameStyleSettings FrameSettings() const;
    void FrameGeometryChanged();
    void RememberAndDisableChildren();
    void RestoreChildren();

    TAlignmentVertical alignmentVertical_ = TAlignmentVertical::avCenter;
    int bevelWidth_ = 1;
    TFrameStyleEx borderOuter_ = TFrameStyleEx::fsNone;
    TFrameStyleEx borderInner_ = TFrameStyleEx::fsNone;
    TSides borderSides_ = AllSides;
    Color borderColor_ = 0x8E8E8E;
    Color borderHighlight_ = colors::BtnHighlight;
    Color borderShadow_ = colors::BtnShadow;
    Color flatColor_ = colors::BtnShadow;
    int flatColorAdjustment_ = 30;
    TQuorFrameController* frameController_ = nullptr;
    bool useGradients_ = false;
    Color gradientColorStart_ = colors::White;
    Color gradientColorStop_ = colors::BtnFace;
    TGradientDirection gradientDirection_ = TGradientDirection::gdHorizontalEnd;
    bool showGrid_ = false;
    Color gridColor_ = colors::BtnShadow;
    TQuorGridStyle gridStyle_ = TQuorGridStyle::gsDots;
    std::uint16_t gridXSize_ = 8;
    std::uint16_t gridYSize_ = 8;
    bool transparent_ = false;
    bool themeAware_ = true;
    Picture backgroundPicture_;
    bool fullRepaint_ = true;
    bool locked_ = false;
    bool dockSite_ = false;
    bool parentBackground_ = false;
    bool opaque_ = true;
    // The window's size as of the last move, to tell which edges moved.
    SIZE windowSize_{0, 0};

    // One entry per direct child at the last disable: "1" when it was
    // enabled, "0" when not. The pointers are only compared with the
    // children of the moment, never followed, and a freed child's entry is
    // dropped on its Notification.
    struct RememberedChild {
        std::wstring state;
        Control* child;
    };
    std::vector<RememberedChild> childStates_;
};

class TQuorPanel : public TQuorCustomPanel {
public:
    explicit TQuorPanel(Component* owner) : TQuorCustomPanel(owner) {}

    using TQuorCustomPanel::Alignment;
    // Stores and repaints even when the value is the same.
    void SetAlignment(TextAlign value);
    using TQuorCustomPanel::AlignmentVertical;
    using TQuorCustomPanel::SetAlignmentVertical;
    using TQuorCustomPanel::BevelWidth;
    using TQuorCustomPanel::SetBevelWidth;
    using TQuorCustomPanel::BorderOuter;
    using TQuorCustomPanel::SetBorderOuter;
    using TQuorCustomPanel::BorderInner;
    using TQuorCustomPanel::SetBorderInner;
    using TQuorCustomPanel::BorderSides;
    using TQuorCustomPanel::SetBorderSides;
    using TQuorCustomPanel::BorderColor;
    using TQuorCustomPanel::SetBorderColor;
    using TQuorCustomPanel::BorderHighlight;
    using TQuorCustomPanel::SetBorderHighlight;
    using TQuorCustomPanel::BorderShadow;
    using TQuorCustomPanel::SetBorderShadow;
    using TQuorCustomPanel::FlatColor;
    using TQuorCustomPanel::SetFlatColor;
    using TQuorCustomPanel::FlatColorAdjustment;
    using TQuorCustomPanel::SetFlatColorAdjustment;
    using TQuorCustomPanel::FrameController;
    using TQuorCustomPanel::SetFrameController;
    using TQuorCustomPanel::UseGradients;
    using TQuorCustomPanel::SetUseGradients;
    using TQuorCustomPanel::GradientColorStart;
    using TQuorCustomPanel::SetGradientColorStart;
    using TQuorCustomPanel::GradientColorStop;
    using TQuorCustomPanel::SetGradientColorStop;
    using TQuorCustomPanel::GradientDirection;
    using TQuorCustomPanel::SetGradientDirection;
    using TQuorCustomPanel::ShowGrid;
    using TQuorCustomPanel::SetShowGrid;
    using TQuorCustomPanel::GridColor;
    using TQuorCustomPanel::SetGridColor;
    using TQuorCustomPanel::GridStyle;
    using TQuorCustomPanel::SetGridStyle;
    using TQuorCustomPanel::GridXSize;
    using TQuorCustomPanel::SetGridXSize;
    using TQuorCustomPanel::GridYSize;
    using TQuorCustomPanel::SetGridYSize;
    using TQuorCustomPanel::Transparent;
    using TQuorCustomPanel::SetTransparent;
    using TQuorCustomPanel::ThemeAware;
    using TQuorCustomPanel::SetThemeAware;
    using TQuorCustomPanel::BackgroundPicture;
    // Copies the picture into the panel's own.
    void SetBackgroundPicture(const Picture& picture);
    using TQuorCustomPanel::BackgroundOptions;
    void SetBackgroundOptions(TQuorPicOptions options);
    using TQuorCustomPanel::FullRepaint;
    using TQuorCustomPanel::SetFullRepaint;
    using TQuorCustomPanel::Locked;
    using TQuorCustomPanel::SetLocked;
    using TQuorCustomPanel::DockSite;
    using TQuorCustomPanel::SetDockSite;
};
