#pragma once
// A font description and the GDI font made from it on demand. Copies share
// the GDI font until one of them changes its face, so that painting code may
// copy a font per cell without making a GDI font per cell.
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/Color.h"

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontStyle&) const = default;
};

class Font {
public:
    Font() = default;
    Font(const Font& other);
    Font& operator=(const Font& other);
    ~Font();

    const std::wstring& Name() const { return name_; }
    void SetName(const std::wstring& name);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return height_; }
    void SetHeight(int height);
    // Points at 96 dots per inch.
    int Size() const;
    void SetSize(int points);
    BYTE Charset() const { return charset_; }
    void SetCharset(BYTE charset);
    Color TextColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const FontStyle& Style() const { return style_; }
    void SetStyle(const FontStyle& style);

    // Owned by the font and its copies; valid until the font changes or goes.
    HFONT Handle() const;
    // Whether replacing this font by `next` deletes the GDI font this one
    // made: it is the last user of it and `next` doesn't share it.
    bool ReplacingDeletesHandle(const Font& next) const {
        return handle_ && handle_.use_count() == 1 && handle_ != next.handle_;
    }
    LOGFONTW LogFont() const;

private:
    void Drop() const;
    std::wstring name_ = L"微软雅黑";
    int height_ = -12;
    BYTE charset_ = GB2312_CHARSET;
    Color color_ = colors::WindowText;
    FontStyle style_;
    mutable std::shared_ptr<std::remove_pointer_t<HFONT>> handle_;
};
