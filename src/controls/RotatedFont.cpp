#include "controls/RotatedFont.h"

LOGFONTW RotatedLogFont(const Font& font, int angle, FontPitch pitch) {
    LOGFONTW lf{};
    lf.lfHeight = font.Height();
    lf.lfWidth = 0;
    lf.lfEscapement = angle * 10;
    lf.lfOrientation = 0;
    lf.lfWeight = font.Style().bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Style().italic;
    lf.lfUnderline = font.Style().underline;
    lf.lfStrikeOut = font.Style().strikeOut;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = pitch == FontPitch::Variable ? VARIABLE_PITCH
                          : pitch == FontPitch::Fixed  ? FIXED_PITCH
                                                       : DEFAULT_PITCH;
    lstrcpynW(lf.lfFaceName, font.Name().c_str(), LF_FACESIZE);
    return lf;
}

OwnedFont CreateRotatedFont(const Font& font, int angle, FontPitch pitch) {
    const LOGFONTW lf = RotatedLogFont(font, angle, pitch);
    return OwnedFont(CreateFontIndirectW(&lf));
}
