#pragma once
// A list of images of one size, drawn by index (tool bars, menus).
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/PngImage.h"

class ImageList : public Component {
public:
    explicit ImageList(Component* owner, int width = 24, int height = 24);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list, as images of the old size no longer fit.
    void SetSize(int width, int height);

    // Adds a copy, scaled to the list's size when its own differs; answers
    // its index.
    int Add(const PngImage& image);
    // Adds the PNG resource (name, type) of `module`; ImageError when the
    // resource is missing or unreadable, and the list is left as it was.
    int AddFromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type);
    int Count() const { return static_cast<int>(images_.size()); }
    // The image at `index`, or nothing. Borrowed; valid until the list changes.
    const PngImage* Image(int index) const;
    void Clear();

    // Blends image `index` at (x, y); a disabled image is drawn faded:
    // grey, at half its opacity. An index outside the list draws nothing.
    void Draw(HDC dc, int x, int y, int index, bool enabled = true) const;

    // The faded form of an image that Draw uses for disabled items.
    static PngImage Faded(const PngImage& image);

private:
    struct Entry {
        PngImage normal;
        PngImage faded;
    };
    int width_;
    int height_;
    std::vector<Entry> images_;
};
