#pragma once
// The module's holders for GDI handles and the DCs of windows. Each gives
// back what it took when it goes (ReleaseDC, EndPaint, DeleteDC, RestoreDC,
// DeleteObject, the old selection), so that an exception thrown in the middle
// of drawing or measuring (a screen's text callback, say) leaves no DC held
// and no object behind. No file keeps a private copy of these.
//
// GDI's ordering rules still hold and the declaration order keeps them: an
// object selected into a DC can't be deleted, so declare the owned object
// first, then the DC, then the selection, and they go the other way round.
#include <windows.h>

#include <utility>

// Deletes a pen, brush, font, bitmap or region; for holders that share one
// (a shared_ptr) as well as for GdiObject.
struct GdiObjectDelete {
    void operator()(HGDIOBJ object) const noexcept {
        if (object) DeleteObject(object);
    }
};

// One owned GDI object.
template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) noexcept : handle_(handle) {}
    ~GdiObject() { GdiObjectDelete{}(handle_); }
    GdiObject(GdiObject&& other) noexcept : handle_(other.Release()) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    // Hands the object over; the holder owns nothing afterwards.
    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, nullptr); }
    // Deletes the object held (it must not be selected anywhere) and takes `handle`.
    void Reset(Handle handle = nullptr) noexcept {
        if (handle == handle_) return;
        GdiObjectDelete{}(std::exchange(handle_, handle));
    }

private:
    Handle handle_ = nullptr;
};

using OwnedPen = GdiObject<HPEN>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedFont = GdiObject<HFONT>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedRegion = GdiObject<HRGN>;

// A DC of a window that ReleaseDC gives back: the client area (GetDC), the
// whole window with its frame (WithFrame, GetWindowDC), or the screen.
class WindowDc {
public:
    // The client area of `window`; the whole screen for no window.
    explicit WindowDc(HWND window) noexcept : window_(window), dc_(GetDC(window)) {}
    static WindowDc Screen() noexcept { return WindowDc(nullptr); }
    // The whole window, its non-client frame included.
    static WindowDc WithFrame(HWND window) noexcept { return WindowDc(window, GetWindowDC(window)); }
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Handle() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    WindowDc(HWND window, HDC dc) noexcept : window_(window), dc_(dc) {}
    HWND window_;
    HDC dc_;
};

// The DC of WM_PAINT: BeginPaint, and EndPaint however the paint ends.
class PaintDc {
public:
    explicit PaintDc(HWND window) noexcept : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC Handle() const noexcept { return dc_; }
    // What is to be painted, in client coordinates.
    const RECT& PaintRect() const noexcept { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A memory DC compatible with `reference` (the screen for none).
class MemoryDc {
public:
    explicit MemoryDc(HDC reference = nullptr) noexcept : dc_(CreateCompatibleDC(reference)) {}
    ~MemoryDc() {
        if (dc_) DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC Handle() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    HDC dc_;
};

// A DC's state (clipping, origins, selected objects, modes) for a span of
// drawing: SaveDC now, RestoreDC when the span ends.
class SavedDc {
public:
    explicit SavedDc(HDC dc) noexcept : dc_(dc), state_(dc ? SaveDC(dc) : 0) {}
    ~SavedDc() {
        if (state_) RestoreDC(dc_, state_);
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC dc_;
    int state_;
};

// One object selected into a DC for a span; the DC gets the object it had
// before back when the span ends.
class SelectionScope {
public:
    SelectionScope(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~SelectionScope() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};
