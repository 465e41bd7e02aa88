#include "host/hostapp/Screenshot.h"

// GDI+'s headers use the property types of objidl.h without including it.
#include <objidl.h>
#include <gdiplus.h>

#include <cwchar>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

namespace gp = Gdiplus;
namespace flat = Gdiplus::DllExports;

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A 32-bit top-down DIB section: GDI+ takes it as it is, with no palette and
// no guess at the screen's depth.
Bitmap CreateCanvas(HDC reference, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return Bitmap(CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

// Copies a part of what a DC holds into a new picture.
Bitmap Capture(HDC source, int left, int top, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    MemoryDc target(CreateCompatibleDC(source));
    Bitmap canvas = CreateCanvas(source, width, height);
    if (!target || !canvas) return nullptr;
    Selection selected(target.get(), canvas.get());
    if (!BitBlt(target.get(), 0, 0, width, height, source, left, top, SRCCOPY | CAPTUREBLT)) return nullptr;
    GdiFlush();
    return canvas;
}

// Copies what the window's DC holds, after every pending paint of the window
// and its children has run: Wine keeps one surface per top-level window, so
// the children's pixels are in it too.
Bitmap CaptureWindow(HWND window) {
    RECT bounds{};
    if (!GetWindowRect(window, &bounds)) return nullptr;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WindowDc source(window);
    return Capture(source.Get(), 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top);
}

// Copies a part of the screen: every window over it, pop-ups and layered
// ones included.
Bitmap CaptureScreen(const RECT& area) {
    WindowDc source(nullptr);
    return Capture(source.Get(), area.left, area.top, area.right - area.left, area.bottom - area.top);
}

// A dialog with what lies `margin` pixels around it (its shadow): the screen
// for the surroundings, the dialog's own surface for the dialog. A shadow
// that holds a snapshot of its dialog may stand over it on the screen (Wine
// stacks layered windows as it likes), and the snapshot is older than what
// the dialog shows now.
Bitmap CaptureDialog(HWND window, int margin) {
    RECT area{};
    if (!GetWindowRect(window, &area)) return nullptr;
    const int width = area.right - area.left, height = area.bottom - area.top;
    InflateRect(&area, margin, margin);
    Bitmap screen = CaptureScreen(area);
    Bitmap own = CaptureWindow(window);
    if (!screen || !own) return screen ? std::move(screen) : std::move(own);
    MemoryDc target(CreateCompatibleDC(nullptr));
    MemoryDc source(CreateCompatibleDC(nullptr));
    if (!target || !source) return screen;
    Selection into(target.get(), screen.get());
    Selection from(source.get(), own.get());
    BitBlt(target.get(), margin, margin, width, height, source.get(), 0, 0, SRCCOPY);
    GdiFlush();
    return screen;
}

// GDI+ is loaded when a picture is asked for, and only for as long as it
// takes to write it: a run without a picture never starts it, and a module
// that forgot to start GDI+ itself cannot lean on the host's start-up.
class GdiPlus {
public:
    GdiPlus() : library_(LoadLibraryW(L"gdiplus.dll")) {
        if (!library_ || !FindEntries()) return;
        const gp::GdiplusStartupInput input;
        started_ = startup_(&token_, &input, nullptr) == gp::Ok;
    }
    ~GdiPlus() {
        if (started_) shutdown_(token_);
        if (library_) FreeLibrary(library_);
    }
    GdiPlus(const GdiPlus&) = delete;
    GdiPlus& operator=(const GdiPlus&) = delete;

    bool Started() const { return started_; }
    std::optional<CLSID> Encoder(const wchar_t* mimeType) const;
    bool Save(HBITMAP bitmap, const CLSID& encoder, const std::wstring& path) const;

private:
    template <class Proc>
    bool Find(Proc& proc, const char* name) const {
        proc = reinterpret_cast<Proc>(GetProcAddress(library_, name));
        return proc != nullptr;
    }
    bool FindEntries() {
        return Find(startup_, "GdiplusStartup") && Find(shutdown_, "GdiplusShutdown") &&
               Find(encodersSize_, "GdipGetImageEncodersSize") && Find(encoders_, "GdipGetImageEncoders") &&
               Find(fromBitmap_, "GdipCreateBitmapFromHBITMAP") && Find(saveToFile_, "GdipSaveImageToFile") &&
               Find(dispose_, "GdipDisposeImage");
    }

    HMODULE library_;
    bool started_ = false;
    ULONG_PTR token_ = 0;
    decltype(&gp::GdiplusStartup) startup_ = nullptr;
    decltype(&gp::GdiplusShutdown) shutdown_ = nullptr;
    decltype(&flat::GdipGetImageEncodersSize) encodersSize_ = nullptr;
    decltype(&flat::GdipGetImageEncoders) encoders_ = nullptr;
    decltype(&flat::GdipCreateBitmapFromHBITMAP) fromBitmap_ = nullptr;
    decltype(&flat::GdipSaveImageToFile) saveToFile_ = nullptr;
    decltype(&flat::GdipDisposeImage) dispose_ = nullptr;
};

std::optional<CLSID> GdiPlus::Encoder(const wchar_t* mimeType) const {
    UINT count = 0, size = 0;
    if (encodersSize_(&count, &size) != gp::Ok || count == 0 || size < count * sizeof(gp::ImageCodecInfo))
        return std::nullopt;
    // The codec records and the texts they point at come in one block.
    std::vector<BYTE> block(size);
    auto* codecs = reinterpret_cast<gp::ImageCodecInfo*>(block.data());
    if (encoders_(count, size, codecs) != gp::Ok) return std::nullopt;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, mimeType) == 0) return codecs[i].Clsid;
    return std::nullopt;
}

bool GdiPlus::Save(HBITMAP bitmap, const CLSID& encoder, const std::wstring& path) const {
    gp::GpBitmap* image = nullptr;
    if (fromBitmap_(bitmap, nullptr, &image) != gp::Ok || !image) return false;
    const bool saved = saveToFile_(image, path.c_str(), &encoder, nullptr) == gp::Ok;
    dispose_(image);
    return saved;
}

bool SavePng(const Bitmap& picture, const std::wstring& path, std::wstring& error) {
    if (!picture) {
        error = L"cannot capture the picture";
        return false;
    }
    const GdiPlus gdiPlus;
    if (!gdiPlus.Started()) {
        error = L"cannot start GDI+";
        return false;
    }
    const auto encoder = gdiPlus.Encoder(L"image/png");
    if (!encoder) {
        error = L"GDI+ has no PNG encoder";
        return false;
    }
    if (!gdiPlus.Save(picture.get(), *encoder, path)) {
        error = L"cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool SaveWindowPng(HWND window, const std::wstring& path, std::wstring& error) {
    return SavePng(CaptureWindow(window), path, error);
}

bool SaveScreenAreaPng(const RECT& area, const std::wstring& path, std::wstring& error) {
    return SavePng(CaptureScreen(area), path, error);
}

bool SaveDialogPng(HWND window, int margin, const std::wstring& path, std::wstring& error) {
    return SavePng(CaptureDialog(window, margin), path, error);
}
