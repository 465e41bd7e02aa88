#include "platform/ImageList.h"

#include <algorithm>

ImageList::ImageList(Component* owner, int width, int height)
    : Component(owner), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void ImageList::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    images_.clear();
}

int ImageList::Add(const PngImage& image) {
    PngImage fitted = (image.Width() == width_ && image.Height() == height_) ? image : image.Scaled(width_, height_);
    PngImage faded = Faded(fitted);
    images_.push_back({std::move(fitted), std::move(faded)});
    return Count() - 1;
}

int ImageList::AddFromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type) {
    return Add(PngImage::FromResource(module, name, type));
}

const PngImage* ImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &images_[static_cast<std::size_t>(index)].normal;
}

void ImageList::Clear() { images_.clear(); }

void ImageList::Draw(HDC dc, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count()) return;
    const Entry& entry = images_[static_cast<std::size_t>(index)];
    (enabled ? entry.normal : entry.faded).Draw(dc, x, y);
}

PngImage ImageList::Faded(const PngImage& image) {
    PngImage faded = image;
    for (int y = 0; y < faded.Height(); ++y) {
        for (Bgra& p : faded.Row(y)) {
            // The usual luminance weights, in integers out of 1000.
            const auto grey = static_cast<std::uint8_t>((p.r * 299 + p.g * 587 + p.b * 114 + 500) / 1000);
            p = {grey, grey, grey, static_cast<std::uint8_t>(p.a / 2)};
        }
    }
    return faded;
}
