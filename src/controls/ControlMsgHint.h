#pragma once
// The speech bubble that shows an input error next to an edit or combo box:
// a rounded rectangle with a pointer towards the control and the message
// wrapped over as many lines as it needs, rendered off-screen with GDI+ onto
// a per-pixel-alpha layered window. It sits below its control, or above it
// when there is no room below or when it follows the control (the combo
// box's bubble does, through its TPostionCheckThread).
//
// The bubble never takes the activation from the dialog it stands beside:
// it is shown and moved without activating and answers a click with
// MA_NOACTIVATE. Nothing of it fires an event of its owner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/PostionCheckThread.h"

namespace Gdiplus {
class Graphics;
}
#include "platform/Form.h"

enum class HintPlacement { Below = 1, Above = 2 };

// The offsets argument of the show routines: the gap between control and
// bubble in the high byte, the shift to the left of the control's left edge
// in the low byte.
constexpr WORD MakeHintOffsets(BYTE gap, BYTE horizontalOffset) {
    return static_cast<WORD>((gap << 8) | horizontalOffset);
}

class TControlMsgHint : public Form {
public:
    // `owner` is the control the bubble belongs to.
    explicit TControlMsgHint(Component* owner);
    ~TControlMsgHint() override;

    // Renders the message for a control at `control` (screen coordinates) and
    // places the bubble after the current message.
    void ShowHintAt(const RECT& control, const std::wstring& message, bool follow, WORD offsets);
    // The same for a control window; with `follow` the bubble keeps above it
    // while it moves. A follow thread left from an earlier call is ended first.
    void ShowHintFor(const std::wstring& message, HWND control, bool follow, WORD offsets);

    Color BKColor() const { return bkColor_; }
    void SetBKColor(Color color) { bkColor_ = color; }
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color) { fontColor_ = color; }
    int FoneSize() const { return foneSize_; }
    void SetFoneSize(int size) { foneSize_ = size; }

    int GetHintTextWidth() const { return width_ - 2 * horizontalMargin_; }

    // What the last show computed (read by the controls' tests).
    struct HintLine {
        std::wstring text;
        float top;  // of its layout rectangle, in the bubble image
    };
    int HintWidth() const { return width_; }
    int WindowHeight() const { return windowHeight_; }
    int TextBlockHeight() const { return textBlockHeight_; }
    int LineHeight() const { return lineHeight_; }
    HintPlacement Placement() const { return placement_; }
    const std::vector<HintLine>& Lines() const { return lines_; }
    const TPostionCheckThread* FollowThread() const { return followThread_.get(); }
    // Ends the follow thread now (waiting for it); the bubble stays where it is.
    void StopFollowing();
    // Blends the last rendered image onto `dc` at (x, y).
    void DrawImage(HDC dc, int x, int y) const;

    static constexpr int ArrowWidth = 11;
    static constexpr int ArrowHeight = 7;
    static constexpr int ArrowLeft = 16;
    static constexpr int CornerRadius = 6;

    void BeforeDestruction() override;

protected:
    void FillCreateParams(CreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A click on the bubble never activates it.
    LRESULT WmMouseActivate(const WindowMessage& m) override;
    // Another window activated: the bubble goes.
    LRESULT WmActivate(const ActivateMessage& m) override;

private:
    LRESULT WmHintPlace(const WindowMessage& m);
    LRESULT WmHintFollow(const HintFollowMessage& m);
    struct Painter;
    void PaintHintBubble();
    // Line height, text block height and window height of the message.
    void MeasureHintText(Painter& painter, const std::wstring& shown);
    void DrawHintLines(Painter& painter, Gdiplus::Graphics& graphics, const std::wstring& shown, float origin);
    // Hands the image to the window manager; answers whether it took it.
    bool UpdateLayered();
    void PlaceHint();
    void FollowHint(HWND control);
    void FormDeactivate();

    // Settings.
    Color bkColor_ = 0xEFF0FE;
    Color fontColor_ = 0x4155FC;
    int foneSize_ = 14;
    int horizontalMargin_ = 12;
    int verticalMargin_ = 6;
    int width_ = 292;
    int lineSpacing_ = 4;
    bool follow_ = false;

    // What one show stores.
    std::wstring message_;
    RECT control_{0, 0, 0, 0};
    HintPlacement placement_ = HintPlacement::Below;
    int windowHeight_ = 0;
    int textBlockHeight_ = 0;
    int lineHeight_ = 0;
    int gap_ = 0;
    int horizontalOffset_ = 0;
    std::vector<HintLine> lines_;
    // Premultiplied 32-bit pixels of the last rendering, top-down.
    std::vector<std::uint32_t> image_;
    std::unique_ptr<TPostionCheckThread> followThread_;
    bool stopping_ = false;
};
