#include "controls/QuorPanel.h"

#include <algorithm>

#include "controls/ColorLightness.h"
#include "platform/GdiHandles.h"

namespace {

// Stores a changed value; answers whether it changed.
template <class T>
bool Store(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The panel's picture as the background routines draw it: blended over
// what lies under it, so a transparent panel shows its parent through the
// picture's own transparent pixels too.
class PictureGraphic final : public BackgroundGraphic {
public:
    explicit PictureGraphic(const Picture& picture) : picture_(picture) {}
    bool Empty() const override { return picture_.Empty(); }
    SIZE Size() const override { return SIZE{picture_.Width(), picture_.Height()}; }
    void Draw(Canvas& canvas, const RECT& dest) const override { picture_.StretchDraw(canvas.Handle(), dest); }

private:
    const Picture& picture_;
};

// The process draws themed only when it has loaded the theme library (the
// host's manifest asks for it); looking it up never loads it.
bool VisualThemesEnabled() {
    HMODULE themes = GetModuleHandleW(L"uxtheme.dll");
    if (!themes) return false;
    using Query = BOOL(WINAPI*)();
    auto isAppThemed = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(themes, "IsAppThemed")));
    auto isThemeActive = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(themes, "IsThemeActive")));
    return isAppThemed && isThemeActive && isAppThemed() && isThemeActive();
}

void ShrinkOnSides(RECT& rect, int size, TSides sides) {
    if (size == 0) return;
    if (sides.Contains(TSide::sdLeft)) rect.left += size;
    if (sides.Contains(TSide::sdTop)) rect.top += size;
    if (sides.Contains(TSide::sdRight)) rect.right -= size;
    if (sides.Contains(TSide::sdBottom)) rect.bottom -= size;
}

UINT AlignmentFlag(TextAlign alignment) {
    switch (alignment) {
    case TextAlign::Left: return DT_LEFT;
    case TextAlign::Right: return DT_RIGHT;
    default: return DT_CENTER;
    }
}

// A dotted grid line is single pixels at every second position, starting
// one pixel after its start and stopping before its end.
void DottedLine(Canvas& canvas, POINT from, POINT to, Color color) {
    if (from.x == to.x) {
        for (int y = from.y + 1; y < to.y; y += 2) canvas.SetPixel(from.x, y, color);
    } else {
        for (int x = from.x + 1; x < to.x; x += 2) canvas.SetPixel(x, from.y, color);
    }
}

void GridLine(Canvas& canvas, POINT from, POINT to, Color color, bool dotted) {
    if (dotted) {
        DottedLine(canvas, from, to, color);
        return;
    }
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

}  // namespace

TQuorCustomPanel::TQuorCustomPanel(Component* owner) : WinControl(owner) {
    SetColor(colors::BtnFace);
    // Every pass paints off-screen: the erase of a transparent or pictured
    // panel then lands in the buffer and never flickers on the screen.
    SetDoubleBuffered(true);
    backgroundPicture_.OnChange = [this](Picture*) {
        UpdateOpaqueStyle();
        Invalidate();
    };
}

TQuorCustomPanel::~TQuorCustomPanel() {
    if (frameController_) frameController_->UnregisterControl(this);
}

// ---- queries -------------------------------------------------------------------------

POINT TQuorCustomPanel::GetCursorInClient() const {
    POINT p{};
    GetCursorPos(&p);
    if (hwnd_) ::ScreenToClient(hwnd_, &p);
    return p;
}

void TQuorCustomPanel::AdjustFrameRect(RECT& rect, bool includeBorderWidth) const {
    if (includeBorderWidth) InflateRect(&rect, -BorderWidth(), -BorderWidth());
    ShrinkOnSides(rect, FrameStyleSize(borderOuter_, bevelWidth_), borderSides_);
    ShrinkOnSides(rect, FrameStyleSize(borderInner_, bevelWidth_), borderSides_);
}

RECT TQuorCustomPanel::GetWindowBounds() const { return RECT{0, 0, Width(), Height()}; }

RECT TQuorCustomPanel::ClientRect() const {
    if (hwnd_) return WinControl::ClientRect();
    RECT r = GetWindowBounds();
    AdjustFrameRect(r, true);
    return RECT{0, 0, std::max<LONG>(r.right - r.left, 0), std::max<LONG>(r.bottom - r.top, 0)};
}

void TQuorCustomPanel::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (GetAlign() == Align::Bottom && height != Height()) top = Top() + Height() - height;
    if (GetAlign() == Align::Right && width != Width()) left = Left() + Width() - width;
    WinControl::SetBounds(left, top, width, height);
}

void TQuorCustomPanel::SetParentBackground(bool value) {
    parentBackground_ = value;
    opaque_ = !value;
}

void TQuorCustomPanel::UpdateOpaqueStyle() { opaque_ = !transparent_ && !HasBackgroundGraphic(); }

void TQuorCustomPanel::Notification(Component* gone) {
    WinControl::Notification(gone);
    std::erase_if(childStates_, [gone](const RememberedChild& entry) { return entry.child == gone; });
}

// ---- frame controller ---------------------------------------------------------------------

void TQuorCustomPanel::SetFrameController(TQuorFrameController* controller) {
    if (controller == frameController_) return;
    if (frameController_) frameController_->UnregisterControl(this);
    frameController_ = controller;
    if (frameController_) frameController_->RegisterControl(this);
}

void TQuorCustomPanel::WriteParentColor(bool value) { SetParentColor(value); }
void TQuorCustomPanel::WriteColor(Color value) { SetColor(value); }

void TQuorCustomPanel::FrameControllerFreed(TQuorFrameController& controller) {
    if (frameController_ == &controller) frameController_ = nullptr;
}

void TQuorCustomPanel::ApplyFrameController() {
    if (!frameController_ || !frameController_->FrameVisible()) return;
    SetBorderOuter(frameController_->FrameStyle());
    SetBorderSides(frameController_->FrameSides());
    SetFlatColor(frameController_->FrameColor());
    SetFlatColorAdjustment(0);
    SetColor(frameController_->GetColor());
    SetParentColor(frameController_->ParentColor());
    SetBorderHighlight(TintColor(GetColor(), 100));
    SetBorderShadow(ShadeColor(GetColor(), 50));
    Invalidate();
}

// ---- setters ------------------------------------------------------------------------

void TQuorCustomPanel::FrameGeometryChanged() {
    Realign();
    RedrawFrame();
}

void TQuorCustomPanel::RedrawFrame() {
    if (!Parent() || !hwnd_) return;
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

void TQuorCustomPanel::SetBevelWidth(int value) {
    if (Store(bevelWidth_, value)) FrameGeometryChanged();
}

void TQuorCustomPanel::SetAlignmentVertical(TAlignmentVertical value) {
    if (Store(alignmentVertical_, value)) Invalidate();
}

void TQuorCustomPanel::SetBorderColor(Color value) {
    if (Store(borderColor_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetBorderInner(TFrameStyleEx value) {
    if (Store(borderInner_, value)) FrameGeometryChanged();
}

void TQuorCustomPanel::SetBorderOuter(TFrameStyleEx value) {
    if (Store(borderOuter_, value)) FrameGeometryChanged();
}

void TQuorCustomPanel::SetBorderSides(TSides value) {
    if (Store(borderSides_, value)) FrameGeometryChanged();
}

void TQuorCustomPanel::SetBorderHighlight(Color value) {
    if (Store(borderHighlight_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetBorderShadow(Color value) {
    if (Store(borderShadow_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetFlatColor(Color value) {
    if (Store(flatColor_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetFlatColorAdjustment(int value) {
    if (Store(flatColorAdjustment_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGradientColorStart(Color value) {
    if (Store(gradientColorStart_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGradientColorStop(Color value) {
    if (Store(gradientColorStop_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGradientDirection(TGradientDirection value) {
    if (Store(gradientDirection_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGridColor(Color value) {
    if (Store(gridColor_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGridStyle(TQuorGridStyle value) {
    if (Store(gridStyle_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGridXSize(std::uint16_t value) {
    if (Store(gridXSize_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetGridYSize(std::uint16_t value) {
    if (Store(gridYSize_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetShowGrid(bool value) {
    if (Store(showGrid_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetUseGradients(bool value) {
    if (Store(useGradients_, value)) RedrawFrame();
}

void TQuorCustomPanel::SetTransparent(bool value) {
    if (!Store(transparent_, value)) return;
    UpdateOpaqueStyle();
    Invalidate();
    // Windowless children were painted over the old background.
    for (Control* child : Controls()) child->Invalidate();
}

void TQuorCustomPanel::SetThemeAware(bool value) {
    if (Store(themeAware_, value)) Invalidate();
}

void TQuorCustomPanel::SetDockSite(bool value) {
    if (Store(dockSite_, value)) Realign();
}

// ---- layout ----------------------------------------------------------------------------

void TQuorCustomPanel::AlignControls(RECT& rect) {
    AdjustFrameRect(rect, false);
    WinControl::AlignControls(rect);
}

void TQuorCustomPanel::AdjustClientRect(RECT& rect) {
    WinControl::AdjustClientRect(rect);
    if (dockSite_) AdjustFrameRect(rect, false);
}

void TQuorCustomPanel::HandleCreated() {
    WinControl::HandleCreated();
    windowSize_ = SIZE{Width(), Height()};
}

// ---- enabling ---------------------------------------------------------------------------

void TQuorCustomPanel::EnabledChanged() {
    WinControl::EnabledChanged();
    Repaint();
    if (Enabled()) RestoreChildren();
    else RememberAndDisableChildren();
}

void TQuorCustomPanel::RememberAndDisableChildren() {
    childStates_.clear();
    const std::vector<Control*> children = Controls();
    for (Control* child : children) childStates_.push_back({child->Enabled() ? L"1" : L"0", child});
    for (Control* child : children) child->SetEnabled(false);
}

void TQuorCustomPanel::RestoreChildren() {
    const std::vector<Control*> children = Controls();
    for (Control* child : children) {
        const auto entry = std::find_if(childStates_.begin(), childStates_.end(),
                                        [child](const RememberedChild& e) { return e.child == child; });
        if (entry == childStates_.end() || entry->state == L"1") child->SetEnabled(true);
    }
}

void TQuorCustomPanel::ColorChanged() {
    WinControl::ColorChanged();
    // The BorderWidth strips off BorderSides show the colour too.
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// ---- painting ----------------------------------------------------------------------------

void TQuorCustomPanel::Paint(Canvas& canvas) {
    WinControl::Paint(canvas);
    const RECT client = ClientRect();
    if (!transparent_) {
        if (useGradients_) {
            const bool themed = themeAware_ && VisualThemesEnabled();
            FillGradientRect(canvas, client, gradientDirection_, themed ? colors::InactiveCaptionText : gradientColorStart_,
                             themed ? colors::InactiveCaption : gradientColorStop_, 1);
        } else if (!HasBackgroundGraphic()) {
            canvas.SetBrushColor(GetColor());
            canvas.FillRect(client);
        }
    }
    if (showGrid_) PaintGrid(canvas, client);
    canvas.SetBrushStyle(BrushStyle::Clear);
    PaintCaption(canvas, client);
    canvas.SetBrushStyle(BrushStyle::Solid);
    if (OnPaint) OnPaint(this);
}

void TQuorCustomPanel::PaintCaption(Canvas& canvas, RECT rect) {
    if (Caption().empty()) return;
    canvas.SetFont(GetFont());
    rect.left += 1;
    const UINT flags = AlignmentFlag(alignment_) | DT_WORDBREAK | DT_EXPANDTABS | DT_VCENTER;
    RECT measured = rect;
    canvas.DrawText(Caption(), measured, flags | DT_CALCRECT);
    const int height = measured.bottom - measured.top;
    switch (alignmentVertical_) {
    case TAlignmentVertical::avCenter:
        rect.top = (rect.bottom + rect.top - height) / 2;
        rect.bottom = rect.top + height;
        break;
    case TAlignmentVertical::avBottom: rect.top = rect.bottom - height - 1; break;
    case TAlignmentVertical::avTop: break;
    }
    if (!Enabled()) {
        // Embossed: a light copy one pixel down and right under the shadow.
        RECT shifted = rect;
        OffsetRect(&shifted, 1, 1);
        canvas.GetFont().SetColor(colors::BtnHighlight);
        canvas.DrawText(Caption(), shifted, flags);
        canvas.GetFont().SetColor(colors::BtnShadow);
    }
    canvas.DrawText(Caption(), rect, flags);
}

void TQuorCustomPanel::PaintGrid(Canvas& canvas, const RECT& rect) {
    const int columns = gridXSize_ ? (rect.right - rect.left) / gridXSize_ : 0;
    const int rows = gridYSize_ ? (rect.bottom - rect.top) / gridYSize_ : 0;
    canvas.SetPenColor(gridColor_);
    if (gridStyle_ == TQuorGridStyle::gsDots) {
        for (int i = 1; i <= columns; ++i)
            for (int j = 1; j <= rows; ++j)
                canvas.SetPixel(rect.left + i * gridXSize_ - 1, rect.top + j * gridYSize_ - 1, gridColor_);
        return;
    }
    const bool dotted = gridStyle_ == TQuorGridStyle::gsDottedLines;
    for (int i = 1; i <= columns; ++i) {
        const int x = rect.left + i * gridXSize_ - 1;
        GridLine(canvas, POINT{x, rect.top}, POINT{x, rect.bottom}, gridColor_, dotted);
    }
    for (int j = 1; j <= rows; ++j) {
        const int y = rect.top + j * gridYSize_ - 1;
        GridLine(canvas, POINT{rect.left, y}, POINT{rect.right, y}, gridColor_, dotted);
    }
}

BackgroundControl TQuorCustomPanel::AsBackgroundControl() const {
    BackgroundControl self;
    WinControl* parent = Parent();
    if (parent && parent->HandleAllocated()) self.parent = parent->Handle();
    self.window = hwnd_;
    self.doubleBuffered = DoubleBuffered();
    // The DC's origin is the client area's corner, inside the frame.
    POINT origin{0, 0};
    if (hwnd_ && self.parent) MapWindowPoints(hwnd_, self.parent, &origin, 1);
    self.origin = origin;
    self.clientRect = ClientRect();
    self.parentDoubleBuffered = parent && parent->DoubleBuffered();
    // Every parent here is one of our own windows, which repaint their
    // transparent children themselves.
    self.parentIsCustomControlOrForm = true;
    return self;
}

FrameStyleSettings TQuorCustomPanel::FrameSettings() const {
    FrameStyleSettings s;
    s.outer = borderOuter_;
    s.inner = borderInner_;
    s.sides = borderSides_;
    s.borderWidth = BorderWidth();
    s.bevelWidth = bevelWidth_;
    s.borderColor = borderColor_;
    s.borderHighlight = borderHighlight_;
    s.borderShadow = borderShadow_;
    s.flatColor = flatColor_;
    s.flatColorAdjustment = flatColorAdjustment_;
    s.ownColor = GetColor();
    s.parentColor = Parent() ? Parent()->GetColor() : GetColor();
    s.transparent = transparent_ || HasBackgroundGraphic();
    return s;
}

// ---- messages ------------------------------------------------------------------------------

// The background routines draw nothing into a DC of our own window: that
// erase comes from BeginPaint, and the buffered pass that follows carries
// its own memory DC.
LRESULT TQuorCustomPanel::WmEraseBkgnd(const EraseBkgndMessage& m) {
    if (!transparent_ && !HasBackgroundGraphic()) return WinControl::WmEraseBkgnd(m);
    HDC dc = m.Dc();
    const BackgroundControl self = AsBackgroundControl();
    if (transparent_) DrawParentBackground(self, dc, true);
    if (HasBackgroundGraphic()) {
        DrawBackgroundPicture(self, PictureGraphic(backgroundPicture_), dc, transparent_,
                              backgroundOptions_.Contains(TQuorPicOption::poStretch));
    }
    return 1;
}

LRESULT TQuorCustomPanel::WmNcCalcSize(const NcCalcSizeMessage& m) {
    // The frame's rings first; the base then takes BorderWidth off all four
    // sides.
    if (RECT* proposed = m.Proposed()) AdjustFrameRect(*proposed, false);
    return WinControl::WmNcCalcSize(m);
}

LRESULT TQuorCustomPanel::WmNcPaint(const NcPaintMessage& m) {
    // The base fills the BorderWidth strip with Color first: what the rings
    // leave out on sides outside BorderSides keeps that colour.
    WinControl::WmNcPaint(m);
    const WindowDc dc = WindowDc::WithFrame(hwnd_);
    if (!dc) return 0;
    Canvas canvas(dc.Handle());
    PaintFrameStyles(canvas, GetWindowBounds(), FrameSettings());
    return 0;
}

LRESULT TQuorCustomPanel::WmWindowPosChanged(const WindowPosMessage& m) {
    const WINDOWPOS& pos = m.Pos();
    InvalidateMovedEdges(pos);
    const LRESULT result = WinControl::WmWindowPosChanged(m);
    // A new frame changes the client area without a size change, which the
    // base does not realign for.
    if (pos.flags & SWP_FRAMECHANGED) Realign();
    return result;
}

void TQuorCustomPanel::InvalidateMovedEdges(const WINDOWPOS& pos) {
    const SIZE old = windowSize_;
    const bool sized = !(pos.flags & SWP_NOSIZE);
    if (sized) windowSize_ = SIZE{pos.cx, pos.cy};
    if (fullRepaint_ || !Caption().empty()) {
        InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    const bool widthChanged = sized && pos.cx != old.cx;
    const bool heightChanged = sized && pos.cy != old.cy;
    RECT frame{0, 0, old.cx, old.cy};
    AdjustFrameRect(frame, true);
    if (widthChanged) InvalidateWindowStrip(RECT{frame.right - 1, 0, old.cx, old.cy});
    if (heightChanged) InvalidateWindowStrip(RECT{0, frame.bottom - 1, old.cx, old.cy});
    const int border = BorderWidth();
    if (border > 0 && widthChanged) InvalidateWindowStrip(RECT{old.cx - border - 1, 0, old.cx, old.cy});
    if (border > 0 && heightChanged) InvalidateWindowStrip(RECT{0, old.cy - border - 1, old.cx, old.cy});
}

// The strips are measured on the window; the client area starts inside the
// frame, whose left and top sizes do not depend on the window's size.
void TQuorCustomPanel::InvalidateWindowStrip(const RECT& strip) {
    RECT frame = GetWindowBounds();
    AdjustFrameRect(frame, true);
    RECT inClient = strip;
    OffsetRect(&inClient, -frame.left, -frame.top);
    InvalidateRect(hwnd_, &inClient, TRUE);
}

// ---- TQuorPanel ---------------------------------------------------------------------------

void TQuorPanel::SetAlignment(TextAlign value) {
    alignment_ = value;
    Invalidate();
}

void TQuorPanel::SetBackgroundPicture(const Picture& picture) {
    BackgroundPicture().Assign(picture);
    UpdateOpaqueStyle();
    Invalidate();
}

void TQuorPanel::SetBackgroundOptions(TQuorPicOptions options) {
    if (options == backgroundOptions_) return;
    backgroundOptions_ = options;
    Invalidate();
}
