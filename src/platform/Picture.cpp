#include "platform/Picture.h"

void Picture::Changed() {
    if (OnChange) OnChange(this);
}

void Picture::LoadFromFile(const std::wstring& path) {
    image_ = PngImage::FromFile(path);
    Changed();
}

void Picture::LoadFromMemory(const void* data, std::size_t size) {
    image_ = PngImage::FromMemory(data, size);
    Changed();
}

void Picture::LoadFromResource(HINSTANCE module, const std::wstring& name, const std::wstring& type) {
    image_ = PngImage::FromResource(module, name, type);
    Changed();
}

void Picture::Assign(const Picture& other) {
    if (&other == this) return;
    image_ = other.image_;
    Changed();
}

void Picture::SetImage(const PngImage& image) {
    image_ = image;
    Changed();
}

void Picture::Clear() {
    if (!image_) return;
    image_.reset();
    Changed();
}

bool Picture::Empty() const { return !image_ || image_->Empty(); }

void Picture::Draw(HDC dc, int x, int y) const {
    if (image_) image_->Draw(dc, x, y);
}

void Picture::StretchDraw(HDC dc, const RECT& dest) const {
    if (image_) image_->DrawScaled(dc, dest);
}
