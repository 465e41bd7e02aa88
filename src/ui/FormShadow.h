#pragma once
// A soft drop shadow for a borderless dialog: a layered pop-up window with
// per-pixel alpha, 16 pixels larger than the dialog on every side, kept
// directly below it in the window order. It watches the dialog by
// subclassing the dialog's window (every message is passed on first) and
// follows it when it moves, resizes, hides or goes.
//
// One timer, re-armed for each stage: 20 ms after the shadow is switched on
// it takes effect and is rendered and placed; 200 ms after each change the
// dialog's picture is copied into it; from then on it checks every 5000 ms
// that the dialog still lives and is visible.
//
// The shadow has no events. Changes made by code (SetShadowActive,
// SetShadowOffset...) act at once on the window, as the dialog's own moves do.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "platform/Form.h"
#include "platform/OffscreenBitmap.h"
#include "platform/Timer.h"
#include "platform/WinControl.h"

enum class ShadowStage { ShowDelay, Compose, CheckOwnerAlive };

class TFormShadow : public WinControl {
public:
    explicit TFormShadow(Component* owner);
    ~TFormShadow() override;

    // On: takes effect after the show delay. Off: at once, the window hidden.
    virtual void SetShadowActive(bool active);
    // Detaches from the dialog it follows (giving its window procedure back)
    // and attaches to `form`, whose window is made if it has none yet.
    virtual void SetOwnerForm(Form* form);
    virtual void SetShadowOffset(int offset);
    // Enters the picture when the soft edge is first made.
    virtual void SetShadowColor(Color color);
    virtual void SetBlurPasses(int count) { FBlurPasses = count; }

    Form* OwnerForm() const { return FOwnerForm; }
    bool Active() const { return FActive; }
    bool Tracking() const { return FTracking; }
    int ShadowOffset() const { return FOffset; }
    // Whether the shadow window is on the screen.
    bool ShadowShown() const;
    // The shadow image: premultiplied 0xAARRGGBB pixels, the dialog's size
    // plus 32 each way (0 x 0 before the first rendering); 0 outside it.
    SIZE ShadowSize() const;
    std::uint32_t ShadowPixel(int x, int y) const;
    // The timer's stage, interval and state.
    ShadowStage Stage() const { return FStage; }
    UINT StageInterval() const { return FTimer->Interval(); }
    bool StageRunning() const { return FTimer->Enabled(); }

    void Notification(Component* gone) override;
    void BeforeDestruction() override;

protected:
    // The dialog's messages while attached; see the .cpp for what each does.
    virtual LRESULT ShadowWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OwnerPosChanging(const WINDOWPOS& pos);
    virtual void OwnerPosChanged(const WINDOWPOS& pos);
    virtual void RenderShadow(int width, int height);
    // SetWindowPos on the dialog that changes nothing but the frame (plus
    // `flags`), so that the dialog hears WM_WINDOWPOSCHANGED and the shadow
    // renders and places itself there.
    virtual void RefreshOwnerFrame(UINT flags);
    virtual void ShowDelayTimer();
    virtual void ComposeTimer();
    virtual void CheckOwnerAlive();
    virtual void ComposeOwnerImage();
    virtual void ArmComposeTimer();
    void ShowShadowWindow(bool show);
    void UpdateShadowWindow();

    void FillCreateParams(CreateParams& params) override;
    void CreateWindowHandle(const CreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WmEraseBkgnd(const EraseBkgndMessage&) override { return 1; }
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    // The window is placed by the shadow alone, never by its bounds.
    void UpdateWindowBounds() override {}

private:
    friend LRESULT CALLBACK ShadowSubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void Detach();
    void OwnerWindowGone();
    void Arm(ShadowStage stage, UINT interval);
    void RunStage();
    LRESULT CallOwnerProc(UINT message, WPARAM wParam, LPARAM lParam);
    bool OwnerShowing() const;
    bool OwnerInNormalState() const;
    RECT OwnerRect() const;
    // At (x, y) + offset - 16 with the shadow image's size, below the dialog.
    void PlaceShadow(int x, int y);
    // SetWindowPos on the shadow with the pending show or hide flag.
    void ApplyPosFlags();
    void AfterOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam);

    Form* FOwnerForm = nullptr;
    UINT FPosFlags = SWP_SHOWWINDOW;
    bool FActive = false;
    bool FWantActive = false;
    Timer* FTimer = nullptr;
    ShadowStage FStage = ShadowStage::ShowDelay;
    int FOffset = 0;
    Color FColor = colors::Black;
    std::unique_ptr<OffscreenBitmap> FShadowBitmap;
    std::unique_ptr<OffscreenBitmap> FCornerBitmap;
    BLENDFUNCTION FBlend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    bool FDirty = true;
    std::unique_ptr<OffscreenBitmap> FOwnerBitmap;
    int FLastWidth = 0;
    int FLastHeight = 0;
    bool FTracking = false;
    HWND FOwnerHandle = nullptr;
    int FBlurPasses = 2;
};
