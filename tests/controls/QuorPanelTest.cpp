// The layout panel on real windows: its non-client frame read back from the
// window's DC, its client painting from the client DC, its layout, its
// setters and its memory of which children were enabled.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/PixelBitmap.h"
#include "controls/QuorPanel.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "support/TestMainFrame.h"

namespace {

void Pump() { PumpMessages(); }

// Paints everything now, frames included.
void Settle(HWND window) {
    // RDW_FRAME is what adds the non-client area, so a border change is on screen before pixels
    // are read. RDW_UPDATENOW paints before the call returns, and the pump afterwards handles
    // whatever messages the painting left in the queue.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
}

// What a window shows, read back through its window DC (frame included) or
// its client DC.
std::unique_ptr<PixelBitmap> Snapshot(HWND window, bool wholeWindow) {
    RECT r{};
    if (wholeWindow) {
        GetWindowRect(window, &r);
        // GetWindowRect answers in screen coordinates, while the window DC has its origin at the
        // window's own corner. Shifting the rectangle to (0, 0) also turns right and bottom into
        // width and height, as GetClientRect already delivers them.
        OffsetRect(&r, -r.left, -r.top);
    } else {
        GetClientRect(window, &r);
    }
    auto bitmap = std::make_unique<PixelBitmap>(r.right, r.bottom);
    const WindowDc dc = wholeWindow ? WindowDc::WithFrame(window) : WindowDc(window);
    // Source and target both start at (0, 0), so a pixel in the bitmap has the coordinates it has
    // in the window or in its client area. The tests index snapshots on that basis.
    BitBlt(bitmap->Dc(), 0, 0, r.right, r.bottom, dc.Handle(), 0, 0, SRCCOPY);
    return bitmap;
}

// A windowless square of one colour on the form, so that a transparent
// panel has something other than a flat colour to show through.
class Spot : public Control {
public:
    Spot(Component* owner, Color color) : Control(owner), color_(color) {}
    void Paint(Canvas& canvas) override {
        canvas.SetBrushColor(color_);
        canvas.FillRect(RECT{0, 0, Width(), Height()});
    }

private:
    Color color_;
};

// A borderless form in the screen's corner to put panels on.
class Stage {
public:
    // The default green differs from Teal, Rings and Flat, so form colour showing where a panel
    // should have painted fails a comparison. Create makes the form's window here, but the form is
    // not shown until Show.
    explicit Stage(Color color = RGB(0, 0xB0, 0)) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, 240, 180);
        form_.SetColor(color);
        form_.Create();
    }
    Form& GetForm() { return form_; }
    // The form owns the panel even when another panel is its parent: parent decides only where it
    // sits. The pointer stays good until FreeComponent or the end of the Stage. Bounds are
    // relative to the parent.
    TQuorPanel* AddPanel(int left, int top, int width, int height, WinControl* parent = nullptr) {
        auto* panel = form_.Make<TQuorPanel>();
        panel->SetBounds(left, top, width, height);
        panel->SetParent(parent ? parent : &form_);
        return panel;
    }
    // Tests that read pixels set their panels up first and call this last, since it settles the
    // painting once and a snapshot taken afterwards shows the final state.
    void Show() {
        form_.ShowForm();
        Settle(form_.Handle());
    }

private:
    Form form_;
};

// Three colours that differ from each other in every use below, so a single pixel tells which part
// of the panel painted it.
constexpr Color Teal = RGB(0x00, 0x80, 0x80);
constexpr Color Rings = RGB(0xE0, 0x10, 0x40);
constexpr Color Flat = RGB(0x20, 0x30, 0x40);

}  // namespace

// ---- non-client frame -------------------------------------------------------------------

TEST(QuorPanelFrame, BorderWidthOnOneSideShowsBorderColorThereAndColorElsewhere) {
    // BorderSides chooses which sides of the ring get BorderColor, not which sides take up room. A
    // ring that is off is still there, painted in the panel's own colour.
    Stage stage;
    TQuorPanel* panel = stage.AddPanel(10, 10, 60, 40);
    panel->SetColor(Teal);
    panel->SetBorderColor(Rings);
    panel->SetBorderWidth(1);
    panel->SetBorderSides(TSides{TSide::sdBottom});
    stage.Show();

    // One pixel goes on all four sides although only the bottom is switched on: 60 - 2 = 58 and 40
    // - 2 = 38.
    EXPECT_EQ(panel->ClientRect(), (RECT{0, 0, 58, 38}));
    const auto shown = Snapshot(panel->Handle(), true);
    // The bottom row belongs to the border over its full width, corners included.
    for (int x = 0; x < 60; ++x) {
        EXPECT_TRUE(PixelIs(*shown, x, 39, Rings));
        EXPECT_TRUE(PixelIs(*shown, x, 0, Teal));
    }
    // Stops before row 39, because the bottom corners carry the border colour and not the panel's.
    for (int y = 0; y < 39; ++y) {
        EXPECT_TRUE(PixelIs(*shown, 0, y, Teal));
        EXPECT_TRUE(PixelIs(*shown, 59, y, Teal));
    }
}

// Along the middle of the left side, outwards in: outer style, BorderWidth
// rings, inner style; the client area begins right after them.
TEST(QuorPanelFrame, PaintsOuterStyleThenRingsThenInnerStyle) {
    struct Case {
        const char* name;
        TFrameStyleEx outer;
        int borderWidth;
        TFrameStyleEx inner;
        TSides sides;
        RECT insets;  // non-client pixels left, top, right, bottom
        // Expected colours at x = 0, 1, 2 and so on. The last entry is the first client pixel,
        // which proves that the frame ends where the insets say.
        std::vector<Color> leftColumns;
    };
    const TFrameStyleEx none = TFrameStyleEx::fsNone, flat = TFrameStyleEx::fsFlat;
    // Outer and inner styles take room only on the sides switched on, while BorderWidth takes it
    // on all four. With a flat outer style, one ring and only the top side on, the top inset is 1
    // + 1 = 2 and the others are 1. The left column then starts with the ring in Teal, followed by
    // the Teal client.
    const Case cases[] = {
        {"flat outer, one ring", flat, 1, none, AllSides, {2, 2, 2, 2}, {Flat, Rings, Teal}},
        {"two rings, flat inner", none, 2, flat, AllSides, {3, 3, 3, 3}, {Rings, Rings, Flat, Teal}},
        {"flat, ring, flat", flat, 1, flat, AllSides, {3, 3, 3, 3}, {Flat, Rings, Flat, Teal}},
        {"flat outer on the left only", flat, 0, none, TSides{TSide::sdLeft}, {1, 0, 0, 0}, {Flat, Teal}},
        {"ring off the sides keeps the colour", flat, 1, none, TSides{TSide::sdTop}, {1, 2, 1, 1}, {Teal, Teal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        TQuorPanel* panel = stage.AddPanel(10, 10, 60, 40);
        panel->SetColor(Teal);
        panel->SetBorderColor(Rings);
        panel->SetFlatColor(Flat);
        // A new panel has an adjustment of 30. With 0 the flat edge is expected in exactly
        // FlatColor, which the comparison with Flat relies on.
        panel->SetFlatColorAdjustment(0);
        panel->SetBorderOuter(c.outer);
        panel->SetBorderInner(c.inner);
        panel->SetBorderSides(c.sides);
        panel->SetBorderWidth(c.borderWidth);
        stage.Show();

        HWND window = panel->Handle();
        RECT client{};
        GetClientRect(window, &client);
        POINT origin{0, 0};
        // The form has no border, so the panel's window starts at (10, 10) in the form's client
        // area and whatever the client origin lies beyond that is frame. In the first case the
        // origin maps to (12, 12) and the client is 56 x 36, giving 2 on the left and 60 - 2 - 56
        // = 2 on the right.
        MapWindowPoints(window, stage.GetForm().Handle(), &origin, 1);
        EXPECT_EQ((RECT{origin.x - 10, origin.y - 10, 60 - (origin.x - 10) - client.right,
                        40 - (origin.y - 10) - client.bottom}),
                  c.insets);
        const auto shown = Snapshot(window, true);
        // Row 20 is the middle of the 40 pixel height, well away from the top and bottom edges
        // whose frame could differ from the left one.
        for (size_t x = 0; x < c.leftColumns.size(); ++x)
            EXPECT_TRUE(PixelIs(*shown, static_cast<int>(x), 20, c.leftColumns[x]));
    }
}

TEST(QuorPanelFrame, InnerFlatShrinksTheClientAndInsetsAlignedChildrenOneMore) {
    Stage stage;
    TQuorPanel* panel = stage.AddPanel(10, 10, 100, 80);
    panel->SetBorderInner(TFrameStyleEx::fsFlat);
    TQuorPanel* child = stage.AddPanel(0, 0, 10, 10, panel);
    // Align::Client makes the child fill the room the panel grants to aligned children, so its
    // bounds reveal that room.
    child->SetAlign(Align::Client);
    // Before the window exists the panel already knows its client area.
    EXPECT_EQ(panel->ClientRect(), (RECT{0, 0, 98, 78}));
    stage.Show();

    EXPECT_EQ(panel->ClientRect(), (RECT{0, 0, 98, 78}));
    // The client is 98 x 78, and the inner style keeps aligned children one more pixel away from
    // each edge: 1 to 97 and 1 to 77, relative to the panel's client area.
    EXPECT_EQ(child->BoundsRect(), (RECT{1, 1, 97, 77}));
    // Taking the frame away again gives the children the room back.
    panel->SetBorderInner(TFrameStyleEx::fsNone);
    // Nothing is pumped between the setter and these checks, so the setter itself has to recompute
    // the frame and lay the children out again before it returns.
    EXPECT_EQ(panel->ClientRect(), (RECT{0, 0, 100, 80}));
    EXPECT_EQ(child->BoundsRect(), (RECT{0, 0, 100, 80}));
}

// ---- client painting ----------------------------------------------------------------------

namespace {

// The using declaration makes PaintGrid public here, so the grid can be drawn straight onto a
// bitmap without a window, a frame or the rest of the painting.
class GridPanel : public TQuorPanel {
public:
    using TQuorPanel::TQuorPanel;
    using TQuorCustomPanel::PaintGrid;
};

// Turns the bitmap into one string per row, top row first, so that expected results can be written
// and compared as small drawings. Only an exact match with ink counts as '#'.
std::vector<std::string> GridPicture(const PixelBitmap& bitmap, COLORREF ink) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) row += bitmap.At(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The grid is painted on (1, 1, 10, 8) of a 10 x 8 bitmap.
TEST(QuorPanelGrid, DrawsOnlyWhereItsSpacingFits) {
    using S = TQuorGridStyle;
    struct Case {
        const char* name;
        S style;
        std::uint16_t x, y;
        std::vector<std::string> picture;
    };
    // Eight rows of ten, the size of the bitmap. A vector of another size would never compare
    // equal.
    const std::vector<std::string> blank(8, "..........");
    // Spacing 4 by 3 puts grid positions at x = 4 and 8 and at y = 3 and 6. Row 0 and column 0
    // stay empty because they lie outside the rectangle. Dots mark crossings and therefore need
    // both spacings, while the line styles draw columns and rows independently, so a spacing of 0
    // drops only its own direction. Dotted lines set every second pixel: columns at y = 2, 4, 6
    // and rows at x = 2, 4, 6, 8.
    const Case cases[] = {
        {"dots", S::gsDots, 4, 3,
         {"..........", "..........", "..........", "....#...#.", "..........", "..........", "....#...#.",
          ".........."}},
        {"dots without columns", S::gsDots, 0, 3, blank},
        {"dots without rows", S::gsDots, 4, 0, blank},
        {"solid columns only", S::gsSolidLines, 4, 0,
         {"..........", "....#...#.", "....#...#.", "....#...#.", "....#...#.", "....#...#.", "....#...#.",
          "....#...#."}},
        {"solid rows only", S::gsSolidLines, 0, 3,
         {"..........", "..........", "..........", ".#########", "..........", "..........", ".#########",
          ".........."}},
        {"dotted", S::gsDottedLines, 4, 3,
         {"..........", "..........", "....#...#.", "..#.#.#.#.", "....#...#.", "..........", "..#.#.#.#.",
          ".........."}},
        {"nothing at all", S::gsSolidLines, 0, 0, blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No owner, parent or window: PaintGrid has to work from the panel's properties and the
        // canvas and rectangle it is given.
        GridPanel panel(nullptr);
        panel.SetGridColor(RGB(0xFF, 0, 0));
        panel.SetGridStyle(c.style);
        panel.SetGridXSize(c.x);
        panel.SetGridYSize(c.y);
        PixelBitmap bitmap(10, 8);
        {
            // The inner scope ends the canvas before the pixels are read and before the bitmap
            // whose DC it draws on is destroyed.
            Canvas canvas(bitmap.Dc());
            panel.PaintGrid(canvas, RECT{1, 1, 10, 8});
        }
        EXPECT_EQ(GridPicture(bitmap, RGB(0xFF, 0, 0)), c.picture);
    }
}

// The panel's client area at (22, 22) of the form (BorderWidth 2); the
// form's spot covers client (8, 8) to (18, 18); the picture is 6 x 6 red.
TEST(QuorPanelBackground, PictureLiesOverTheParentWhenTransparentAndOverWhiteWhenOpaque) {
    struct Case {
        const char* name;
        bool transparent;
        bool stretch;
        // Expected colour at client (8, 8), the spot's first pixel; beyond is the colour at points
        // outside both the spot and the unstretched picture.
        COLORREF atSpot;
        COLORREF beyond;
    };
    const COLORREF green = RGB(0, 0xB0, 0), spot = RGB(0xFF, 0, 0x80), red = RGB(0xFF, 0, 0), white = RGB(0xFF, 0xFF, 0xFF);
    const Case cases[] = {
        {"transparent", true, false, spot, green},
        {"opaque", false, false, white, white},
        {"opaque, stretched", false, true, red, red},
    };
    PngImage image = PngImage::CreateBlank(6, 6);
    // Bgra is ordered blue, green, red, alpha, so every pixel is fully opaque red.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) image.SetPixel(x, y, Bgra{0, 0, 0xFF, 0xFF});
    Picture picture;
    picture.SetImage(image);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(green);
        auto* form = &stage.GetForm();
        auto* under = form->Make<Spot>(spot);
        // Form (30, 30) less the panel's position of 20 and its frame of 2 gives client (8, 8),
        // just clear of the 6 x 6 picture.
        under->SetBounds(30, 30, 10, 10);
        under->SetParent(form);
        TQuorPanel* panel = stage.AddPanel(20, 20, 60, 50);
        panel->SetColor(Teal);
        panel->SetBorderWidth(2);
        // Checked before and after the changes: a plain panel is opaque, but setting a picture
        // alone already ends that, as the two cases with transparent false show.
        EXPECT_TRUE(panel->Opaque());
        panel->SetTransparent(c.transparent);
        panel->SetBackgroundPicture(picture);
        if (c.stretch) panel->SetBackgroundOptions(TQuorPicOptions{TQuorPicOption::poStretch});
        EXPECT_FALSE(panel->Opaque());
        stage.Show();

        const auto shown = Snapshot(panel->Handle(), false);
        // Inside the picture at its natural size as well as stretched, so this pixel is red in
        // every case.
        EXPECT_TRUE(PixelIs(*shown, 2, 2, red));
        // The spot's corner lands on the client pixel the parent's layout
        // puts it at, not one frame width off.
        EXPECT_TRUE(PixelIs(*shown, 8, 8, c.atSpot));
        // Pairs with the check above it. If the parent were drawn two pixels too far up and left,
        // the spot would cover (7, 7); two pixels the other way, it would start at (10, 10) and
        // leave (8, 8) bare.
        EXPECT_TRUE(PixelIs(*shown, 7, 7, c.beyond));
        EXPECT_TRUE(PixelIs(*shown, 30, 30, c.beyond));
    }
}

TEST(QuorPanelBackground, TransparentPanelWithoutPictureShowsTheParent) {
    Stage stage(RGB(0, 0xB0, 0));
    TQuorPanel* panel = stage.AddPanel(20, 20, 60, 50);
    panel->SetColor(Teal);
    panel->SetTransparent(true);
    stage.Show();
    const auto shown = Snapshot(panel->Handle(), false);
    // One Teal pixel would be enough to fail, so the panel must not fill any part of its client
    // with its own colour.
    EXPECT_TRUE(shown->AllEqual(RGB(0, 0xB0, 0)));
}

namespace {

// Rows of a client snapshot holding anything but the background.
std::pair<int, int> InkRows(const PixelBitmap& bitmap, COLORREF background) {
    // Both stay -1 when the bitmap holds nothing but background. Rows are scanned downwards, so
    // first is set once and last moves along with each row that has ink.
    int first = -1, last = -1;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.At(x, y) != background) {
                if (first < 0) first = y;
                last = y;
            }
    return {first, last};
}

// DT_CALCRECT draws nothing and instead sets the bottom of the rectangle to the height the wrapped
// text needs. The bitmap only provides a DC, so its height of 10 does not matter.
int TextHeight(const Font& font, const std::wstring& text, int width) {
    PixelBitmap scratch(width, 10);
    // Declared after the bitmap and so destroyed before it, which ends the font selection while
    // the DC still exists.
    const SelectionScope selected(scratch.Dc(), font.Handle());
    RECT r{1, 0, width, 100};
    DrawTextW(scratch.Dc(), text.c_str(), -1, &r, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_VCENTER | DT_CALCRECT);
    return r.bottom - r.top;
}

}  // namespace

TEST(QuorPanelCaption, SitsAtTheTopInTheMiddleOrOnePixelAboveTheBottom) {
    struct Case {
        const char* name;
        TAlignmentVertical alignment;
        // Maps the measured text height to the expected top row of the text box. For a height of
        // 16 the three cases give 0, (100 - 16) / 2 = 42 and 100 - 16 - 1 = 83; the last box ends
        // at row 98 and leaves row 99 free.
        std::function<int(int height)> top;
    };
    constexpr int panelHeight = 100;
    const Case cases[] = {
        {"top", TAlignmentVertical::avTop, [](int) { return 0; }},
        {"centre", TAlignmentVertical::avCenter, [](int h) { return (panelHeight - h) / 2; }},
        {"bottom", TAlignmentVertical::avBottom, [](int h) { return panelHeight - h - 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        TQuorPanel* panel = stage.AddPanel(10, 10, 120, panelHeight);
        // White ground and black text let InkRows count everything that is not pure white as
        // caption, smoothed glyph edges included.
        panel->SetColor(colors::White);
        Font font = panel->GetFont();
        font.SetColor(colors::Black);
        panel->SetFont(font);
        panel->SetCaption(L"Ag");
        panel->SetAlignmentVertical(c.alignment);
        stage.Show();

        // Measured with the same font and the panel's full width, so the result follows whatever
        // font the machine provides instead of a fixed number.
        const int height = TextHeight(font, L"Ag", 120);
        const int top = c.top(height);
        const auto [first, last] = InkRows(*Snapshot(panel->Handle(), false), RGB(0xFF, 0xFF, 0xFF));
        // A blank panel gives -1 for both rows, and the upper limit below would accept that, so an
        // absent caption has to stop the test here.
        ASSERT_GE(first, 0) << "no caption drawn";
        // Glyphs need not fill their text box, so the ink is only required to lie within rows top
        // to top + height - 1.
        EXPECT_GE(first, top);
        EXPECT_LT(last, top + height);
    }
}

TEST(QuorPanelCaption, DisabledCaptionIsEmbossedInHighlightAndShadow) {
    // The system colours are read at run time because they depend on the user's settings.
    const COLORREF text = RGB(0, 0, 0), highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Stage stage;
        TQuorPanel* panel = stage.AddPanel(10, 10, 120, 80);
        panel->SetColor(Teal);
        Font font = panel->GetFont();
        font.SetColor(text);
        // A negative height asks for character height rather than cell height. Large bold strokes
        // have fully covered pixels inside, which show the exact colour even when the edges are
        // smoothed.
        font.SetHeight(-48);
        font.SetStyle(FontStyle{true});
        panel->SetFont(font);
        panel->SetCaption(L"HI");
        panel->SetEnabled(enabled);
        stage.Show();

        const auto shown = Snapshot(panel->Handle(), false);
        // Records whether the text, highlight and shadow colours occur at all. Their position is
        // not checked, only that enabled text uses the first and disabled text uses the other two
        // instead.
        bool seen[3] = {};
        for (int y = 0; y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x) {
                const COLORREF at = shown->At(x, y);
                seen[0] |= at == text;
                seen[1] |= at == highlight;
                seen[2] |= at == shadow;
            }
        EXPECT_EQ(seen[0], enabled);
        EXPECT_EQ(seen[1], !enabled);
        EXPECT_EQ(seen[2], !enabled);
    }
}

// ---- setters ----------------------------------------------------------------------------------

namespace {

// Whether anything was repainted or left to repaint since Reset: the frame
// setters paint at once, the others only invalidate.
class RepaintProbe {
public:
    explicit RepaintProbe(TQuorPanel& panel, Form& form) : panel_(panel), form_(form) {
        // The handler holds a pointer to this probe, so the panel must not paint after the probe
        // is gone. It also takes the place of any OnPaint handler set earlier.
        panel_.OnPaint = [this](Control*) { ++paints_; };
    }
    void Reset() {
        // Flushes pending painting of form and panel, then drops whatever is still marked invalid.
        // The counter is cleared last because these updates can themselves run OnPaint.
        UpdateWindow(form_.Handle());
        UpdateWindow(panel_.Handle());
        ValidateRect(panel_.Handle(), nullptr);
        paints_ = 0;
    }
    // Two signs are needed: a setter that paints at once leaves no update region but has raised
    // the counter, while one that only invalidates leaves a region and no paint yet. No message is
    // pumped in between.
    bool Touched() const { return paints_ > 0 || GetUpdateRect(panel_.Handle(), nullptr, FALSE); }

private:
    TQuorPanel& panel_;
    Form& form_;
    int paints_ = 0;
};

}  // namespace

TEST(QuorPanelSetters, SameValueDoesNothingNewValueRepaints) {
    using P = TQuorPanel;
    struct Case {
        const char* name;
        // Applied to a newly made panel, so each value here must be that property's default.
        // Changing a default means changing its row as well.
        std::function<void(P&)> same;
        std::function<void(P&)> changed;
    };
    const Case cases[] = {
        {"BevelWidth", [](P& p) { p.SetBevelWidth(1); }, [](P& p) { p.SetBevelWidth(2); }},
        {"AlignmentVertical", [](P& p) { p.SetAlignmentVertical(TAlignmentVertical::avCenter); },
         [](P& p) { p.SetAlignmentVertical(TAlignmentVertical::avTop); }},
        {"BorderColor", [](P& p) { p.SetBorderColor(0x8E8E8E); }, [](P& p) { p.SetBorderColor(Rings); }},
        {"BorderInner", [](P& p) { p.SetBorderInner(TFrameStyleEx::fsNone); },
         [](P& p) { p.SetBorderInner(TFrameStyleEx::fsFlat); }},
        {"BorderOuter", [](P& p) { p.SetBorderOuter(TFrameStyleEx::fsNone); },
         [](P& p) { p.SetBorderOuter(TFrameStyleEx::fsRaised); }},
        {"BorderSides", [](P& p) { p.SetBorderSides(AllSides); }, [](P& p) { p.SetBorderSides(TSides{TSide::sdTop}); }},
        {"BorderHighlight", [](P& p) { p.SetBorderHighlight(colors::BtnHighlight); },
         [](P& p) { p.SetBorderHighlight(Rings); }},
        {"BorderShadow", [](P& p) { p.SetBorderShadow(colors::BtnShadow); }, [](P& p) { p.SetBorderShadow(Rings); }},
        {"FlatColor", [](P& p) { p.SetFlatColor(colors::BtnShadow); }, [](P& p) { p.SetFlatColor(Flat); }},
        {"FlatColorAdjustment", [](P& p) { p.SetFlatColorAdjustment(30); }, [](P& p) { p.SetFlatColorAdjustment(0); }},
        {"GradientColorStart", [](P& p) { p.SetGradientColorStart(colors::White); },
         [](P& p) { p.SetGradientColorStart(Teal); }},
        {"GradientColorStop", [](P& p) { p.SetGradientColorStop(colors::BtnFace); },
         [](P& p) { p.SetGradientColorStop(Teal); }},
        {"GradientDirection", [](P& p) { p.SetGradientDirection(TGradientDirection::gdHorizontalEnd); },
         [](P& p) { p.SetGradientDirection(TGradientDirection::gdSquareBox); }},
        {"GridColor", [](P& p) { p.SetGridColor(colors::BtnShadow); }, [](P& p) { p.SetGridColor(Teal); }},
        {"GridStyle", [](P& p) { p.SetGridStyle(TQuorGridStyle::gsDots); },
         [](P& p) { p.SetGridStyle(TQuorGridStyle::gsSolidLines); }},
        {"GridXSize", [](P& p) { p.SetGridXSize(8); }, [](P& p) { p.SetGridXSize(4); }},
        {"GridYSize", [](P& p) { p.SetGridYSize(8); }, [](P& p) { p.SetGridYSize(4); }},
        {"ShowGrid", [](P& p) { p.SetShowGrid(false); }, [](P& p) { p.SetShowGrid(true); }},
        {"UseGradients", [](P& p) { p.SetUseGradients(false); }, [](P& p) { p.SetUseGradients(true); }},
        {"Transparent", [](P& p) { p.SetTransparent(false); }, [](P& p) { p.SetTransparent(true); }},
        {"ThemeAware", [](P& p) { p.SetThemeAware(true); }, [](P& p) { p.SetThemeAware(false); }},
        {"BackgroundOptions", [](P& p) { p.SetBackgroundOptions(TQuorPicOptions{}); },
         [](P& p) { p.SetBackgroundOptions(TQuorPicOptions{TQuorPicOption::poStretch}); }},
    };
    // The form is shown before any panel is added, so each new panel lands on a visible window,
    // where repainting can be observed.
    Stage stage;
    stage.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuorPanel* panel = stage.AddPanel(10, 10, 80, 60);
        RepaintProbe probe(*panel, stage.GetForm());
        probe.Reset();
        // Order matters: the same value has to go first, while the probe is still clear, since
        // nothing resets it before the second check.
        c.same(*panel);
        EXPECT_FALSE(probe.Touched());
        c.changed(*panel);
        EXPECT_TRUE(probe.Touched());
        // Removes the panel before the next case puts one at the same place, which would otherwise
        // be overlapped by it.
        stage.GetForm().FreeComponent(panel);
    }
}

// Alignment is the exception to the rule tested above: its setter repaints even when the value
// does not change.
TEST(QuorPanelSetters, SameAlignmentStillRepaints) {
    Stage stage;
    TQuorPanel* panel = stage.AddPanel(10, 10, 80, 60);
    stage.Show();
    RepaintProbe probe(*panel, stage.GetForm());
    probe.Reset();
    // Guards the premise. Were the default not Center, the call below would be a real change and
    // the test would prove nothing.
    ASSERT_EQ(panel->Alignment(), TextAlign::Center);
    panel->SetAlignment(TextAlign::Center);
    EXPECT_TRUE(probe.Touched());
}

// ---- geometry -----------------------------------------------------------------------------------

TEST(QuorPanelBounds, BottomAndRightAlignedPanelsKeepTheirFarEdge) {
    struct Case {
        const char* name;
        // Only the axis of the alignment is anchored. Bottom keeps the lower edge, so growing from
        // 40 to 60 moves the top to 140 - 60 = 80; Right keeps the right edge, so width 70 moves
        // the left to 60 - 70 = -10. Growth along the other axis goes right or down as usual.
        Align align;
        int width, height;
        RECT expected;
    };
    // From (10, 100, 60, 140).
    const Case cases[] = {
        {"bottom, taller", Align::Bottom, 50, 60, {10, 80, 60, 140}},
        {"bottom, wider", Align::Bottom, 70, 40, {10, 100, 80, 140}},
        {"right, wider", Align::Right, 70, 40, {-10, 100, 60, 140}},
        {"right, taller", Align::Right, 50, 60, {10, 100, 60, 160}},
        {"top, taller", Align::Top, 50, 60, {10, 100, 60, 160}},
        {"none, wider", Align::None, 70, 40, {10, 100, 80, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a parent there is no layout to move the panel, so the result comes from
        // SetBounds alone.
        TQuorPanel panel(nullptr);
        panel.SetBounds(10, 100, 50, 40);
        panel.SetAlign(c.align);
        // Passes the old left and top together with the new size, so any shift of the origin is
        // the panel's own doing.
        panel.SetBounds(10, 100, c.width, c.height);
        EXPECT_EQ(panel.BoundsRect(), c.expected);
    }
}

TEST(QuorPanelBounds, OnlyTheEdgeStripsRepaintWithoutFullRepaint) {
    struct Case {
        const char* name;
        bool fullRepaint;
        const wchar_t* caption;
        // Left edge of the invalid rectangle; the other three edges are the same in every case.
        LONG firstInvalidColumn;
    };
    // Growing from 100 to 120 without a caption leaves columns 0 to 98 alone. Column 99 was the
    // old right edge and has to be redrawn, so the region runs from 99 to 120.
    const Case cases[] = {
        {"full repaint", true, L"", 0},
        {"a caption may move anywhere", false, L"x", 0},
        {"the old last column and what is new", false, L"", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        TQuorPanel* panel = stage.AddPanel(10, 10, 100, 50);
        panel->SetFullRepaint(c.fullRepaint);
        panel->SetCaption(c.caption);
        stage.Show();
        RepaintProbe probe(*panel, stage.GetForm());
        // Clears the painting left over from Show, so that the update region read below comes from
        // SetWidth alone.
        probe.Reset();
        panel->SetWidth(120);
        RECT invalid{};
        // Read before any message is pumped, because handling WM_PAINT would empty the region.
        ASSERT_TRUE(GetUpdateRect(panel->Handle(), &invalid, FALSE));
        EXPECT_EQ(invalid, (RECT{c.firstInvalidColumn, 0, 120, 50}));
    }
}

// ---- children -----------------------------------------------------------------------------------

TEST(QuorPanelChildren, EnablingGivesBackWhatDisablingTookAndEnablesNewcomers) {
    Stage stage;
    TQuorPanel* panel = stage.AddPanel(10, 10, 200, 150);
    TQuorPanel* wasEnabled = stage.AddPanel(0, 0, 20, 20, panel);
    TQuorPanel* wasDisabled = stage.AddPanel(30, 0, 20, 20, panel);
    TQuorPanel* goesAway = stage.AddPanel(60, 0, 20, 20, panel);
    // Disabled before the panel is, so these two are what the panel has to remember when it is
    // disabled itself.
    wasDisabled->SetEnabled(false);
    goesAway->SetEnabled(false);
    stage.Show();

    // Disabling reaches the children's own Enabled flag as well as their windows. The flag alone
    // can then no longer tell which of them were disabled before.
    panel->SetEnabled(false);
    EXPECT_FALSE(wasEnabled->Enabled());
    EXPECT_FALSE(IsWindowEnabled(wasEnabled->Handle()));
    EXPECT_FALSE(wasDisabled->Enabled());

    // Freed while remembered as disabled; what comes next may well get the
    // same address and must not inherit that memory.
    stage.GetForm().FreeComponent(goesAway);
    TQuorPanel* newcomer = stage.AddPanel(90, 0, 20, 20, panel);
    // Disabled after the panel was, so it is not among the remembered children, and enabling the
    // panel switches it on.
    newcomer->SetEnabled(false);

    panel->SetEnabled(true);
    EXPECT_TRUE(wasEnabled->Enabled());
    EXPECT_TRUE(IsWindowEnabled(wasEnabled->Handle()));
    // Remembered as disabled beforehand, so it stays off in both the flag and the window.
    EXPECT_FALSE(wasDisabled->Enabled());
    EXPECT_FALSE(IsWindowEnabled(wasDisabled->Handle()));
    EXPECT_TRUE(newcomer->Enabled());
}

// ---- links and events -----------------------------------------------------------------------------

TEST(QuorPanelFrameController, PushesColorsAndLetsGoEitherWay) {
    // The form is Teal and the controller Rings, so the panel's colour tells which of the two it
    // came from.
    Stage stage(Teal);
    TQuorPanel* panel = stage.AddPanel(10, 10, 80, 60);
    {
        TQuorFrameController controller;
        // Set before the panel is linked, so linking itself has to hand the colour over and not
        // just later changes.
        controller.SetColor(Rings);
        panel->SetFrameController(&controller);
        EXPECT_EQ(panel->GetColor(), Rings);
        controller.SetParentColor(true);
        EXPECT_TRUE(panel->ParentColor());
        EXPECT_EQ(panel->GetColor(), Teal);
    }
    // The controller died first, at the end of the block above, and must have cleared the panel's
    // pointer to it.
    EXPECT_EQ(panel->FrameController(), nullptr);

    TQuorFrameController controller;
    panel->SetFrameController(&controller);
    ASSERT_EQ(controller.Controls().size(), 1u);
    // Now the panel dies first and has to take itself off the controller's list, or the controller
    // would keep a pointer to a freed panel.
    stage.GetForm().FreeComponent(panel);
    EXPECT_TRUE(controller.Controls().empty());
}

TEST(QuorPanelMouse, EnterAndLeaveFireWithThePanelAsSender) {
    Stage stage;
    TQuorPanel* panel = stage.AddPanel(10, 10, 80, 60);
    stage.Show();
    std::vector<std::pair<std::string, Control*>> events;
    panel->OnMouseEnter = [&](Control* sender) { events.emplace_back("enter", sender); };
    panel->OnMouseLeave = [&](Control* sender) { events.emplace_back("leave", sender); };
    // SendMessageW runs the window procedure before it returns, so no pumping is needed. The first
    // move counts as entering, the second finds the mouse already inside and adds no event, and
    // WM_MOUSELEAVE ends the visit.
    SendMessageW(panel->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(panel->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
    SendMessageW(panel->Handle(), WM_MOUSELEAVE, 0, 0);
    const std::vector<std::pair<std::string, Control*>> expected{{"enter", panel}, {"leave", panel}};
    EXPECT_EQ(events, expected);
}
