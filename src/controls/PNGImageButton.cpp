#include "controls/PNGImageButton.h"

#include "platform/GdiHandles.h"
#include "platform/Guarded.h"
#include "platform/OffscreenBitmap.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/WinControl.h"

namespace {

class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// ---- drawing steps -----------------------------------------------------------------

void DrawDashedOutline(Canvas& canvas, const RECT& rect) {
    canvas.SetPenColor(colors::Black);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PS_DASH);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(rect);
}

// A pattern brush has no alpha: the image is laid over the control's own
// brush colour, clBtnFace, first.
void TileImage(HDC dc, const PngImage& image, const RECT& client) {
    const OwnedBitmap pattern = image.ToBrushBitmap(ColorToRGB(colors::BtnFace));
    if (!pattern) return;
    Canvas canvas(dc);
    canvas.SetBrushBitmap(pattern.Get());
    canvas.FillRect(client);
}

// A new image `length` rows tall (`rows`) or columns wide: the first and last
// `fixed` rows (columns) of `image` copied as they are, the ones between
// stretched over the middle.
PngImage StretchMiddle(const PngImage& image, int length, int fixed, bool rows) {
    const int w = image.Width(), h = image.Height();
    PngImage out = rows ? PngImage::CreateBlank(w, length) : PngImage::CreateBlank(length, h);
    if (rows) {
        image.DrawPartInto(out, RECT{0, 0, w, fixed}, RECT{0, 0, w, fixed});
        image.DrawPartInto(out, RECT{0, fixed, w, h - fixed}, RECT{0, fixed, w, length - fixed});
        image.DrawPartInto(out, RECT{0, h - fixed, w, h}, RECT{0, length - fixed, w, length});
    } else {
        image.DrawPartInto(out, RECT{0, 0, fixed, h}, RECT{0, 0, fixed, h});
        image.DrawPartInto(out, RECT{fixed, 0, w - fixed, h}, RECT{fixed, 0, length - fixed, h});
        image.DrawPartInto(out, RECT{w - fixed, 0, w, h}, RECT{length - fixed, 0, length, h});
    }
    return out;
}

}  // namespace

// ---- geometry and images ---------------------------------------------------------------

RECT CentredImageRect(const RECT& client, int imageWidth, int imageHeight) {
    const int clientWidth = client.right - client.left;
    const int clientHeight = client.bottom - client.top;
    RECT r;
    r.left = client.left + std::max(clientWidth + 1 - imageWidth, 0) / 2;
    r.top = client.top + std::max(clientHeight + 1 - imageHeight, 0) / 2;
    r.right = std::min<LONG>(r.left + imageWidth, client.right);
    r.bottom = std::min<LONG>(r.top + imageHeight, client.bottom);
    return r;
}

PngImage DisabledImageOf(const PngImage& image) {
    PngImage faded = image;
    if (faded.ColorType() == png_color::Palette) return faded;
    for (int y = 0; y < faded.Height(); ++y)
        for (Bgra& pixel : faded.Row(y)) pixel.a = static_cast<std::uint8_t>(pixel.a / 3);
    return faded;
}

std::optional<PngImage> SlicedForTarget(const PngImage& image, int targetWidth, int targetHeight, int fixedWidth,
                                        int fixedHeight) {
    std::optional<PngImage> sliced;
    if (fixedHeight > 0 && 2 * fixedHeight < targetHeight) sliced = StretchMiddle(image, targetHeight, fixedHeight, true);
    if (fixedWidth > 0 && 2 * fixedWidth < targetWidth) {
        PngImage wide = StretchMiddle(sliced ? *sliced : image, targetWidth, fixedWidth, false);
        sliced = std::move(wide);
    }
    return sliced;
}

// ---- PngGraphicControl -----------------------------------------------------------------

PngGraphicControl::PngGraphicControl(Component* owner) : Control(owner) {
    SetBounds(0, 0, 50, 50);
    Watch(icon_, false);
}

void PngGraphicControl::SetStretch(bool value) {
    if (value == stretch_) return;
    stretch_ = value;
    Invalidate();
}

void PngGraphicControl::SetTile(bool value) {
    if (value == tile_) return;
    tile_ = value;
    Invalidate();
}

void PngGraphicControl::SetFixedWidth(int value) {
    value = std::max(value, 0);
    if (value == fixedWidth_) return;
    fixedWidth_ = value;
    Invalidate();
}

void PngGraphicControl::SetFixedHeight(int value) {
    value = std::max(value, 0);
    if (value == fixedHeight_) return;
    fixedHeight_ = value;
    Invalidate();
}

void PngGraphicControl::SetIconOffsetX(int value) {
    if (value == iconOffsetX_) return;
    iconOffsetX_ = value;
    Invalidate();
}

void PngGraphicControl::SetIconOffsetY(int value) {
    if (value == iconOffsetY_) return;
    iconOffsetY_ = value;
    Invalidate();
}

void PngGraphicControl::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    if (autoSize_ && sizeSource_ && !sizeSource_->Empty()) FitTo(*sizeSource_, true);
}

void PngGraphicControl::SetPopupMenu(PopupMenu* menu) {
    if (menu == GetPopupMenu()) return;
    Control::SetPopupMenu(menu);
    Invalidate();
}

void PngGraphicControl::SetParent(WinControl* parent) {
    Control::SetParent(parent);
    // Alpha images are blended over what the parent painted a moment
    // before; painted straight on the screen, the parent's erase would show
    // between the two as flicker.
    if (parent) parent->SetDoubleBuffered(true);
}

void PngGraphicControl::Notification(Component* gone) {
    Control::Notification(gone);
    if (gone == focusControl_) focusControl_ = nullptr;
    if (gone == GetPopupMenu()) Control::SetPopupMenu(nullptr);
}

void PngGraphicControl::Click() {
    if (Enabled() && OnClick) OnClick(this);
}

void PngGraphicControl::DblClick(int, int) {
    if (Enabled() && OnDblClick) OnDblClick(this);
}

void PngGraphicControl::Paint(Canvas& canvas) {
    // Whatever pumps messages while we draw (a handler, a change notice)
    // would bring the parent's paint back here over our half-drawn buffer;
    // the paint that runs already shows the latest state.
    if (painting_) return;
    FlagScope running(painting_);
    PaintContent(canvas);
}

void PngGraphicControl::Watch(Picture& picture, bool sizesExactly) {
    picture.OnChange = [this, sizesExactly](Picture* changed) { PictureChanged(*changed, sizesExactly); };
}

void PngGraphicControl::FreePictures(std::initializer_list<Picture*> pictures) {
    // The control is going: a picture emptied now must not call back into it.
    for (Picture* picture : pictures) picture->OnChange = nullptr;
    for (Picture* picture : pictures) picture->Clear();
}

void PngGraphicControl::ShowImage(Picture* image) {
    if (image == current_) return;
    current_ = image;
    Repaint();
}

void PngGraphicControl::PictureChanged(Picture& changed, bool sizesExactly) {
    if (changed.Empty()) {
        if (current_ == &changed) current_ = nullptr;
    } else if (autoSize_) {
        FitTo(changed, sizesExactly);
    }
    Invalidate();
    if (OnPictureChange) OnPictureChange(this);
}

void PngGraphicControl::FitTo(const Picture& picture, bool exactly) {
    const int width = exactly ? picture.Width() : std::max(Width(), picture.Width());
    const int height = exactly ? picture.Height() : std::max(Height(), picture.Height());
    SetBounds(Left(), Top(), width, height);
}

void PngGraphicControl::PaintPicture(Canvas& canvas, const Picture* shown, const Arrow& arrow) {
    const RECT client = ClientRect();
    if (!shown || shown->Empty()) {
        DrawDashedOutline(canvas, client);
        return;
    }
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return;
    OffscreenBitmap buffer(canvas.Handle(), width, height);
    if (!buffer.Valid()) return;
    // The parent and the controls below this one have painted already: what
    // the DC holds at our place is the background the alpha blends over.
    BitBlt(buffer.Dc(), 0, 0, width, height, canvas.Handle(), 0, 0, SRCCOPY);
    DrawImage(buffer.Dc(), *shown->Image());
    if (const Picture* a = arrow.picture; a && !a->Empty())
        a->Draw(buffer.Dc(), width + arrow.offsetX - a->Width() - 5, (height - a->Height()) / 2 + arrow.offsetY);
    if (!icon_.Empty())
        icon_.Draw(buffer.Dc(), (width - icon_.Width()) / 2 + iconOffsetX_, (height - icon_.Height()) / 2 + iconOffsetY_);
    BitBlt(canvas.Handle(), 0, 0, width, height, buffer.Dc(), 0, 0, SRCCOPY);
}

void PngGraphicControl::DrawImage(HDC dc, const PngImage& image) const {
    const RECT client = ClientRect();
    if (tile_) {
        TileImage(dc, image, client);
    } else if (stretch_) {
        const std::optional<PngImage> sliced =
            SlicedForTarget(image, client.right, client.bottom, fixedWidth_, fixedHeight_);
        (sliced ? *sliced : image).DrawScaled(dc, client);
    } else {
        // An image larger than the control keeps its size: the buffer cuts it.
        const RECT target = CentredImageRect(client, image.Width(), image.Height());
        image.Draw(dc, target.left, target.top);
    }
}

// ---- TPNGImageButton -----------------------------------------------------------------------

TPNGImageButton::TPNGImageButton(Component* owner) : PngGraphicControl(owner) {
    SetShowHint(false);
    Watch(pngImg_, true);
    for (Picture* picture : {&pngOver_, &pngDown_, &pngUp_, &pngDisabled_, &popupArrow_}) Watch(*picture, false);
    SetSizeSource(&pngImg_);
}

TPNGImageButton::~TPNGImageButton() {
    GuardedToDebugger(L"TPNGImageButton.Destroy", [this] {
        FreePictures({&pngImg_, &pngOver_, &pngDown_, &pngUp_, &pngDisabled_, &popupArrow_, &Icon()});
    });
}

void TPNGImageButton::SetPopupArrowOffsetX(int value) {
    if (value == popupArrowOffsetX_) return;
    popupArrowOffsetX_ = value;
    Invalidate();
}

void TPNGImageButton::SetPopupArrowOffsetY(int value) {
    if (value == popupArrowOffsetY_) return;
    popupArrowOffsetY_ = value;
    Invalidate();
}

void TPNGImageButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button != MouseButton::Left || !Enabled()) return;
    if (!pngDown_.Empty()) ShowImage(&pngDown_);
    Control::MouseDown(button, shift, x, y);
}

void TPNGImageButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button != MouseButton::Left || !Enabled()) return;
    ShowReleasedImage();
    Control::MouseUp(button, shift, x, y);
}

void TPNGImageButton::MouseEnter() {
    if (!Enabled()) return;
    ShowOverImage();
    Control::MouseEnter();
}

void TPNGImageButton::MouseLeave() {
    if (!Enabled()) return;
    ShowNormalImage();
    Control::MouseLeave();
}

void TPNGImageButton::EnabledChanged() {
    if (Enabled()) {
        if (!pngImg_.Empty()) SetCurrentImage(&pngImg_);
    } else {
        if (pngDisabled_.Width() < 1) DeriveDisabledImage();
        SetCurrentImage(&pngDisabled_);
    }
    Repaint();
}

void TPNGImageButton::ShowOverImage() {
    if (!pngOver_.Empty()) ShowImage(&pngOver_);
}

void TPNGImageButton::ShowNormalImage() {
    if (!pngImg_.Empty()) ShowImage(&pngImg_);
}

void TPNGImageButton::ShowReleasedImage() {
    // The first of the three that has pixels is the released look; when it
    // shows already (the mouse came in over it), it stays.
    for (Picture* image : {&pngUp_, &pngOver_, &pngImg_}) {
        if (image->Empty()) continue;
        ShowImage(image);
        return;
    }
}

void TPNGImageButton::DeriveDisabledImage() {
    if (const PngImage* normal = pngImg_.Image())
        pngDisabled_.SetImage(DisabledImageOf(*normal));
    else
        pngDisabled_.Clear();
}

void TPNGImageButton::PaintContent(Canvas& canvas) {
    if (!CurrentImage() || CurrentImage()->Width() < 1) SetCurrentImage(&pngImg_);
    const Picture* shown = Enabled() || pngDisabled_.Width() == 0 ? CurrentImage() : &pngDisabled_;
    Arrow arrow;
    if (Enabled() && GetPopupMenu()) arrow = {&popupArrow_, popupArrowOffsetX_, popupArrowOffsetY_};
    PaintPicture(canvas, shown, arrow);
}

// ---- TPNGImageButtonEx ---------------------------------------------------------------------

TPNGImageButtonEx::TPNGImageButtonEx(Component* owner) : TPNGImageButton(owner) {}

void TPNGImageButtonEx::SetAlignment(TextAlign value) {
    if (value == alignment_) return;
    alignment_ = value;
    Invalidate();
}

void TPNGImageButtonEx::SetCaptionOffsetX(int value) {
    if (value == captionOffsetX_) return;
    captionOffsetX_ = value;
    Invalidate();
}

void TPNGImageButtonEx::SetCaptionOffsetY(int value) {
    if (value == captionOffsetY_) return;
    captionOffsetY_ = value;
    Invalidate();
}

void TPNGImageButtonEx::SetFontSpace(int value) {
    if (value == fontSpace_) return;
    fontSpace_ = value;
    Invalidate();
}

void TPNGImageButtonEx::SetDown(bool value) {
    if (value == down_) return;
    down_ = value;
    if (down_ && !PngDown().Empty())
        SetCurrentImage(&PngDown());
    else if (!down_ && IsCurrent(PngDown()) && !PngImg().Empty())
        SetCurrentImage(&PngImg());
    Invalidate();
    if (down_ && groupIndex_ != 0) ReleaseGroup();
}

void TPNGImageButtonEx::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    TPNGImageButton::MouseDown(button, shift, x, y);
    if (button != MouseButton::Left || !Enabled() || PngDown().Empty() || groupIndex_ == 0 || down_) return;
    down_ = true;
    Repaint();
    ReleaseGroup();
}

void TPNGImageButtonEx::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (!down_) TPNGImageButton::MouseUp(button, shift, x, y);
}

void TPNGImageButtonEx::MouseEnter() {
    if (!Enabled()) return;
    if (!StaysDown()) ShowOverImage();
    Control::MouseEnter();
}

void TPNGImageButtonEx::MouseLeave() {
    if (!Enabled()) return;
    if (!StaysDown()) ShowNormalImage();
    Control::MouseLeave();
}

void TPNGImageButtonEx::ReleaseGroup() {
    if (!Parent() || groupIndex_ == 0) return;
    // A copy: letting go repaints, and a repaint's events may change the list.
    const std::vector<Control*> siblings = Parent()->Controls();
    for (Control* sibling : siblings) {
        auto* other = dynamic_cast<TPNGImageButtonEx*>(sibling);
        if (other && other != this && other->groupIndex_ == groupIndex_) other->LetGo();
    }
}

void TPNGImageButtonEx::LetGo() {
    down_ = false;
    ShowNormalImage();
    Invalidate();
}

void TPNGImageButtonEx::PaintContent(Canvas& canvas) {
    canvas.SetFont(GetFont());
    TPNGImageButton::PaintContent(canvas);
    if (!Caption().empty()) DrawCaption(canvas);
}

void TPNGImageButtonEx::DrawCaption(Canvas& canvas) {
    Font font = GetFont();
    if (!Enabled()) font.SetColor(colors::GrayText);
    canvas.SetFont(font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const SIZE text = canvas.TextExtent(Caption());
    int x = (Width() - text.cx) / 2;
    if (alignment_ == TextAlign::Left) x = 2;
    if (alignment_ == TextAlign::Right) x = Width() - text.cx - 2;
    const int y = (Height() - text.cy) / 2;
    const SavedDc clip(canvas.Handle());
    const RECT client = ClientRect();
    IntersectClipRect(canvas.Handle(), client.left, client.top, client.right, client.bottom);
    canvas.TextOut(x + captionOffsetX_, y + captionOffsetY_, Caption());
}

// ---- TPNGImageState ------------------------------------------------------------------------

// Nothing to erase here: a windowless control has no background of its own,
// the parent's shows through.
TPNGImageState::TPNGImageState(Component* owner) : PngGraphicControl(owner) {
    SetShowHint(true);
    for (Picture* picture : {&state1_, &state2_, &state3_}) Watch(*picture, true);
    Watch(stateDisabled_, false);
    SetSizeSource(&state1_);
}

TPNGImageState::~TPNGImageState() {
    try {
        FreePictures({&state1_, &state2_, &state3_, &stateDisabled_, &Icon()});
    } catch (...) {
        // Nothing to report: a picture that failed to go leaves no state
        // behind that anyone could still reach.
    }
}

void TPNGImageState::SetStateIndex(int index) {
    Picture* chosen = index == 2 ? &state2_ : index == 3 ? &state3_ : &state1_;
    if (chosen->Empty()) return;
    stateIndex_ = index;
    ShowImage(chosen);
}

void TPNGImageState::PaintContent(Canvas& canvas) {
    if ((!CurrentImage() || CurrentImage()->Width() < 1) && state1_.Width() > 0) SetCurrentImage(&state1_);
    const Picture* shown = Enabled() || stateDisabled_.Width() == 0 ? CurrentImage() : &stateDisabled_;
    PaintPicture(canvas, shown);
}
