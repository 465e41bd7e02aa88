// The screens' font names reach a real CJK font, so Chinese texts render.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "support/PixelBitmap.h"

TEST(ChineseText, TheUiFontDrawsChineseGlyphs) {
    PixelBitmap bitmap(120, 40, RGB(255, 255, 255));
    {
        Canvas canvas(bitmap.Dc());
        Font font;  // "微软雅黑", GB2312, 12 pixels
        font.SetColor(colors::Black);
        canvas.SetFont(font);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(2, 2, L"外籍人年度清算");
        const SIZE size = canvas.TextExtent(L"外籍人年度清算");
        EXPECT_GE(size.cx, 7 * 10);
        // The font the name maps to has the glyphs: none comes back missing.
        WORD glyphs[7] = {};
        GetGlyphIndicesW(canvas.Handle(), L"外籍人年度清算", 7, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
        for (WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF);
    }
    GdiFlush();
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) inked += bitmap.At(x, y) != RGB(255, 255, 255);
    EXPECT_GT(inked, 150);
}
