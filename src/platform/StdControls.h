#pragma once
// The plain controls the base forms place: shape, label, image, panel, speed
// button and tool bar.
#include "platform/ImageList.h"
#include "platform/Picture.h"
#include "platform/WinControl.h"

// A rectangle outline and fill.
class Shape : public Control {
public:
    explicit Shape(Component* owner);
    Color PenColor() const { return penColor_; }
    void SetPenColor(Color color);
    BrushStyle GetBrushStyle() const { return brushStyle_; }
    void SetBrushStyle(BrushStyle style);
    void Paint(Canvas& canvas) override;

private:
    Color penColor_ = colors::Black;
    BrushStyle brushStyle_ = BrushStyle::Solid;
};

enum class TextAlign { Left, Right, Center };

class Label : public Control {
public:
    explicit Label(Component* owner);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    void Paint(Canvas& canvas) override;

private:
    TextAlign alignment_ = TextAlign::Left;
    bool transparent_ = true;
};

// A picture; with AutoSize the control takes the picture's size.
class Image : public Control {
public:
    explicit Image(Component* owner);
    Picture& GetPicture() { return picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    void Paint(Canvas& canvas) override;

private:
    void PictureChanged();
    Picture picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
};

// A windowed container filled with its colour.
class Panel : public WinControl {
public:
    explicit Panel(Component* owner);
};

// A flat button with a glyph, painted by its parent.
class SpeedButton : public Control {
public:
    explicit SpeedButton(Component* owner);
    Picture& Glyph() { return glyph_; }
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool Pressed() const { return pressed_; }

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    Picture glyph_;
    bool flat_ = false;
    bool pressed_ = false;
};

// A strip of controls laid out left to right; with AutoSize its height is the
// button height.
class ToolBar : public WinControl {
public:
    explicit ToolBar(Component* owner);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int height);
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width) { buttonWidth_ = width; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    ImageList* Images() const { return images_; }
    void SetImages(ImageList* images) { images_ = images; }
    bool Flat() const { return flat_; }
    void SetFlat(bool value) { flat_ = value; }
    bool List() const { return list_; }
    void SetList(bool value) { list_ = value; }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool value) { showCaptions_ = value; }
    void Notification(Component* gone) override;

protected:
    void AlignControls(RECT& rect) override;

private:
    int buttonHeight_ = 22;
    int buttonWidth_ = 23;
    bool autoSize_ = false;
    ImageList* images_ = nullptr;
    bool flat_ = false;
    bool list_ = false;
    bool showCaptions_ = false;
};
