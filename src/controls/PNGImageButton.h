#pragma once
// Windowless controls painted from PNG images with per-pixel alpha: a button
// with one image per mouse state (TPNGImageButton), the same with a caption
// and sticky group buttons (TPNGImageButtonEx), and a picture with up to
// three state images (TPNGImageState).
//
// Every image property is owned: a setter copies what it is given, and the
// owned picture may as well be changed in place (PngImg().LoadFromResource).
// Any change of an owned picture, made by code or otherwise, resizes the
// control (AutoSize), repaints it and fires OnPictureChange. The mouse and
// click events fire when the window machinery (or a caller) runs the Mouse*
// and Click routines; the other setters fire nothing.
//
// Each paint blends the images over a copy of what lies under the control,
// in an off-screen bitmap, so the parent shows through transparent pixels;
// the parent is switched to buffered painting so that it does not flicker.
#include <windows.h>

#include <initializer_list>
#include <optional>

#include "platform/Control.h"
#include "platform/Picture.h"
#include "platform/PngImage.h"
#include "platform/StdControls.h"  // TextAlign

// Where an unstretched image of imageWidth x imageHeight goes in `client`:
// centred (rounding down, one pixel to the right and bottom when the spare
// room is odd), never left of or above the client area, and cut to it.
RECT CentredImageRect(const RECT& client, int imageWidth, int imageHeight);

// The disabled look of `image`: a copy whose every alpha is divided by 3,
// except for palette images (colour type 3), which stay as they are.
PngImage DisabledImageOf(const PngImage& image);

// Prepares `image` for a nine-slice stretch to targetWidth x targetHeight:
// the top and bottom fixedHeight rows stay unstretched when twice fixedHeight
// is less than the target height, then likewise the left and right
// fixedWidth columns. The caller scales the result into the target. Nothing
// when neither edge applies (the image is then stretched as a whole).
std::optional<PngImage> SlicedForTarget(const PngImage& image, int targetWidth, int targetHeight, int fixedWidth,
                                        int fixedHeight);

// What the button and the state picture share: the drawing options, the
// overlay icon, the current image and the off-screen painting.
class PngGraphicControl : public Control {
public:
    explicit PngGraphicControl(Component* owner);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Tile() const { return tile_; }
    void SetTile(bool value);
    // Negative values become 0.
    int FixedWidth() const { return fixedWidth_; }
    void SetFixedWidth(int value);
    int FixedHeight() const { return fixedHeight_; }
    void SetFixedHeight(int value);

    const Picture& Icon() const { return icon_; }
    Picture& Icon() { return icon_; }
    void SetIcon(const Picture& picture) { icon_.Assign(picture); }
    void SetIcon(const PngImage& image) { icon_.SetImage(image); }
    int IconOffsetX() const { return iconOffsetX_; }
    void SetIconOffsetX(int value);
    int IconOffsetY() const { return iconOffsetY_; }
    void SetIconOffsetY(int value);

    // On: the control takes the size of its main images (the button's
    // PngImg, each state image) when one changes, and of PngImg or the first
    // state when switched on; it grows to fit the other images.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    // Kept only; forgotten when that control is freed.
    Control* FocusControl() const { return focusControl_; }
    void SetFocusControl(Control* control) { focusControl_ = control; }
    // Unlike the plain control's, this one repaints (the arrow depends on
    // it). Forgotten when the menu is freed.
    void SetPopupMenu(PopupMenu* menu);

    // The image chosen for the mouse or the state, or nothing yet. Borrowed.
    const Picture* CurrentImage() const { return current_; }

    NotifyEvent OnPictureChange;

    void SetParent(WinControl* parent) override;
    void Notification(Component* gone) override;
    // OnClick and OnDblClick fire only while the control is enabled.
    void Click() override;
    void DblClick(int x, int y) override;
    // A paint asked for while one runs does nothing.
    void Paint(Canvas& canvas) final;

protected:
    // The control's own painting, inside the nested-paint guard.
    virtual void PaintContent(Canvas& canvas) = 0;
    // The drop-down arrow at the right edge, shifted by its offsets.
    struct Arrow {
        const Picture* picture = nullptr;
        int offsetX = 0;
        int offsetY = 0;
    };
    // Draws `shown` (with the arrow when it has one, and the icon) over a
    // copy of what lies under the control; an empty or missing image gives
    // the dashed outline instead.
    void PaintPicture(Canvas& canvas, const Picture* shown, const Arrow& arrow);
    void PaintPicture(Canvas& canvas, const Picture* shown) { PaintPicture(canvas, shown, Arrow()); }

    // Routes the picture's changes to the common handling; `sizesExactly`:
    // AutoSize gives the control this image's size, not just room for it.
    void Watch(Picture& picture, bool sizesExactly);
    // Forgets the watch on every picture and empties them.
    static void FreePictures(std::initializer_list<Picture*> pictures);
    // What AutoSize takes the size of when it is switched on.
    void SetSizeSource(const Picture* picture) { sizeSource_ = picture; }

    // Chooses the image without repainting.
    void SetCurrentImage(Picture* image) { current_ = image; }
    // Chooses the image and repaints when it changed.
    void ShowImage(Picture* image);
    bool IsCurrent(const Picture& image) const { return current_ == &image; }

private:
    void PictureChanged(Picture& changed, bool sizesExactly);
    void FitTo(const Picture& picture, bool exactly);
    void DrawImage(HDC dc, const PngImage& image) const;

    bool stretch_ = false;
    bool tile_ = false;
    int fixedWidth_ = 0;
    int fixedHeight_ = 0;
    Picture icon_;
    int iconOffsetX_ = 0;
    int iconOffsetY_ = 0;
    bool autoSize_ = true;
    Control* focusControl_ = nullptr;
    const Picture* sizeSource_ = nullptr;
    Picture* current_ = nullptr;
    bool painting_ = false;
};

class TPNGImageButton : public PngGraphicControl {
public:
    explicit TPNGImageButton(Component* owner);
    // Frees the images; a failure goes to the debugger output and the
    // destruction goes on.
    ~TPNGImageButton() override;

    const Picture& PngImg() const { return pngImg_; }
    Picture& PngImg() { return pngImg_; }
    void SetPngImg(const Picture& picture) { pngImg_.Assign(picture); }
    void SetPngImg(const PngImage& image) { pngImg_.SetImage(image); }
    const Picture& PngOver() const { return pngOver_; }
    Picture& PngOver() { return pngOver_; }
    void SetPngOver(const Picture& picture) { pngOver_.Assign(picture); }
    void SetPngOver(const PngImage& image) { pngOver_.SetImage(image); }
    const Picture& PngDown() const { return pngDown_; }
    Picture& PngDown() { return pngDown_; }
    void SetPngDown(const Picture& picture) { pngDown_.Assign(picture); }
    void SetPngDown(const PngImage& image) { pngDown_.SetImage(image); }
    const Picture& PngUp() const { return pngUp_; }
    Picture& PngUp() { return pngUp_; }
    void SetPngUp(const Picture& picture) { pngUp_.Assign(picture); }
    void SetPngUp(const PngImage& image) { pngUp_.SetImage(image); }
    // Derived from PngImg when the button is disabled without one.
    const Picture& PngDisabled() const { return pngDisabled_; }
    Picture& PngDisabled() { return pngDisabled_; }
    void SetPngDisabled(const Picture& picture) { pngDisabled_.Assign(picture); }
    void SetPngDisabled(const PngImage& image) { pngDisabled_.SetImage(image); }

    // Drawn at the right edge while the button is enabled and has a popup
    // menu.
    const Picture& PopupArrow() const { return popupArrow_; }
    Picture& PopupArrow() { return popupArrow_; }
    void SetPopupArrow(const Picture& picture) { popupArrow_.Assign(picture); }
    void SetPopupArrow(const PngImage& image) { popupArrow_.SetImage(image); }
    int PopupArrowOffsetX() const { return popupArrowOffsetX_; }
    void SetPopupArrowOffsetX(int value);
    int PopupArrowOffsetY() const { return popupArrowOffsetY_; }
    void SetPopupArrowOffsetY(int value);

    // Left button only, on an enabled button: the image follows the mouse,
    // then the event fires; anything else does nothing and fires nothing.
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    // A disabled button ignores both and fires nothing.
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;

protected:
    void PaintContent(Canvas& canvas) override;
    void ShowOverImage();
    void ShowNormalImage();

private:
    void ShowReleasedImage();
    void DeriveDisabledImage();

    Picture pngImg_;
    Picture pngOver_;
    Picture pngDown_;
    Picture pngUp_;
    Picture pngDisabled_;
    Picture popupArrow_;
    int popupArrowOffsetX_ = 0;
    int popupArrowOffsetY_ = 0;
};

// A button with a caption, and a group button: pressing a button with a
// non-zero GroupIndex keeps it down and lets go of the others of its group
// (same parent, same GroupIndex). SetDown fires no event.
class TPNGImageButtonEx : public TPNGImageButton {
public:
    explicit TPNGImageButtonEx(Component* owner);

    // The caption is the control's Caption, drawn in the control's font
    // (clGrayText while disabled).
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign value);
    int CaptionOffsetX() const { return captionOffsetX_; }
    void SetCaptionOffsetX(int value);
    int CaptionOffsetY() const { return captionOffsetY_; }
    void SetCaptionOffsetY(int value);
    // Kept for the screens that set it; the caption ignores it.
    int FontSpace() const { return fontSpace_; }
    void SetFontSpace(int value);

    // Down shows PngDown (when there is one); up again, a button that showed
    // it goes back to PngImg. Going down lets go of the group.
    bool Down() const { return down_; }
    void SetDown(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }

    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    // A button that is down keeps its pressed image: no release handling,
    // no OnMouseUp.
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    // A down group button keeps its image; the events still fire.
    void MouseEnter() override;
    void MouseLeave() override;

protected:
    void PaintContent(Canvas& canvas) override;

private:
    bool StaysDown() const { return down_ && groupIndex_ != 0; }
    void ReleaseGroup();
    void LetGo();
    void DrawCaption(Canvas& canvas);

    TextAlign alignment_ = TextAlign::Center;
    int captionOffsetX_ = 0;
    int captionOffsetY_ = 0;
    int fontSpace_ = 0;
    bool down_ = false;
    int groupIndex_ = 0;
};

// A picture showing one of three state images, chosen by StateIndex, and
// its own image while disabled. The mouse changes nothing here; the events
// are the plain control's.
class TPNGImageState : public PngGraphicControl {
public:
    explicit TPNGImageState(Component* owner);
    ~TPNGImageState() override;

    const Picture& PngState1() const { return state1_; }
    Picture& PngState1() { return state1_; }
    void SetPngState1(const Picture& picture) { state1_.Assign(picture); }
    void SetPngState1(const PngImage& image) { state1_.SetImage(image); }
    const Picture& PngState2() const { return state2_; }
    Picture& PngState2() { return state2_; }
    void SetPngState2(const Picture& picture) { state2_.Assign(picture); }
    void SetPngState2(const PngImage& image) { state2_.SetImage(image); }
    const Picture& PngState3() const { return state3_; }
    Picture& PngState3() { return state3_; }
    void SetPngState3(const Picture& picture) { state3_.Assign(picture); }
    void SetPngState3(const PngImage& image) { state3_.SetImage(image); }
    const Picture& StateDisabled() const { return stateDisabled_; }
    Picture& StateDisabled() { return stateDisabled_; }
    void SetStateDisabled(const Picture& picture) { stateDisabled_.Assign(picture); }
    void SetStateDisabled(const PngImage& image) { stateDisabled_.SetImage(image); }

    int StateIndex() const { return stateIndex_; }
    // 2 and 3 choose their states, any other value the first; a state
    // without an image changes nothing. The index keeps the value given.
    // Fires no event.
    void SetStateIndex(int index);

protected:
    void PaintContent(Canvas& canvas) override;

private:
    Picture state1_;
    Picture state2_;
    Picture state3_;
    Picture stateDisabled_;
    int stateIndex_ = 1;
};
