#include "platform/Font.h"

#include "platform/GdiHandles.h"

Font::Font(const Font& other)
    : name_(other.name_), height_(other.height_), charset_(other.charset_), color_(other.color_), style_(other.style_),
      handle_(other.handle_) {}

Font& Font::operator=(const Font& other) {
    if (this != &other) {
        Drop();
        name_ = other.name_;
        height_ = other.height_;
        charset_ = other.charset_;
        color_ = other.color_;
        style_ = other.style_;
        handle_ = other.handle_;
    }
    return *this;
}

Font::~Font() { Drop(); }

void Font::Drop() const { handle_.reset(); }

void Font::SetName(const std::wstring& name) {
    if (name == name_) return;
    name_ = name;
    Drop();
}

void Font::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    Drop();
}

int Font::Size() const { return MulDiv(-height_, 72, 96); }
void Font::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

void Font::SetCharset(BYTE charset) {
    if (charset == charset_) return;
    charset_ = charset;
    Drop();
}

void Font::SetStyle(const FontStyle& style) {
    if (style == style_) return;
    style_ = style;
    Drop();
}

LOGFONTW Font::LogFont() const {
    LOGFONTW lf{};
    lf.lfHeight = height_;
    lf.lfWeight = style_.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style_.italic;
    lf.lfUnderline = style_.underline;
    lf.lfStrikeOut = style_.strikeOut;
    lf.lfCharSet = charset_;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    lstrcpynW(lf.lfFaceName, name_.c_str(), LF_FACESIZE);
    return lf;
}

HFONT Font::Handle() const {
    if (!handle_) {
        const LOGFONTW lf = LogFont();
        if (HFONT made = CreateFontIndirectW(&lf)) handle_.reset(made, GdiObjectDelete{});
    }
    return handle_.get();
}
