#pragma once
// A picture property of a control: one PNG image, or nothing.
//
// OnChange fires after every change of content, whether made by code (the
// Load* calls, Assign, SetImage, Clear) or otherwise; a load that fails
// raises ImageError and leaves the picture, and its event, untouched.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/PngImage.h"

class Picture {
public:
    Picture() = default;
    // A picture is a property with its own event: it is never copied
    // whole; Assign copies the content only.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void LoadFromFile(const std::wstring& path);
    void LoadFromMemory(const void* data, std::size_t size);
    void LoadFromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type);
    // Takes a copy of the other picture's image (or its emptiness).
    void Assign(const Picture& other);
    void SetImage(const PngImage& image);
    void Clear();

    // True when there is no image, or one without pixels.
    bool Empty() const;
    int Width() const { return image_ ? image_->Width() : 0; }
    int Height() const { return image_ ? image_->Height() : 0; }
    // The image, or nothing. Borrowed; valid until the content changes.
    const PngImage* Image() const { return image_ ? &*image_ : nullptr; }

    // Blends the image at its own size, top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;
    // Blends the image scaled to `dest`.
    void StretchDraw(HDC dc, const RECT& dest) const;

    std::function<void(Picture*)> OnChange;

private:
    void Changed();
    std::optional<PngImage> image_;
};
