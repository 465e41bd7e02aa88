// Font copies share one GDI font until one of them changes its face; a
// canvas never deletes a font that is still selected.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "support/PixelBitmap.h"

namespace {

TEST(FontShare, CopiesShareTheGdiFontUntilAFaceChange) {
    Font font;
    font.SetName(L"宋体");
    const HFONT handle = font.Handle();
    Font copy = font;
    EXPECT_EQ(copy.Handle(), handle);
    copy.SetColor(0x123456);
    EXPECT_EQ(copy.Handle(), handle) << "the colour is no part of the GDI font";
    copy.SetHeight(-20);
    EXPECT_NE(copy.Handle(), handle);
    EXPECT_EQ(font.Handle(), handle) << "the original keeps its own";
    LOGFONTW lf{};
    ASSERT_NE(GetObjectW(copy.Handle(), sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -20);

    Font assigned;
    assigned = font;
    EXPECT_EQ(assigned.Handle(), handle);
    {
        Font gone = font;
    }
    EXPECT_NE(GetObjectW(handle, sizeof lf, &lf), 0) << "a copy going leaves the font alive";
}

TEST(FontShare, ACanvasLetsGoOfItsFontBeforeTakingAnother) {
    PixelBitmap bitmap(50, 50);
    Canvas canvas(bitmap.Dc());
    Font font;
    font.SetName(L"宋体");
    canvas.SetFont(font);
    RECT r{0, 0, 50, 50};
    canvas.DrawText(L"x", r, 0);
    const HGDIOBJ used = GetCurrentObject(bitmap.Dc(), OBJ_FONT);
    font.SetHeight(-20);  // the canvas's copy is now the font's last user
    canvas.SetFont(Font());
    EXPECT_NE(GetCurrentObject(bitmap.Dc(), OBJ_FONT), used) << "deleted while still selected, it would leak";
}

}  // namespace
