#pragma once
// The face of the module's action button, painted onto an off-screen canvas:
// fill and frame by state and kind, then the caption and one cell of the
// glyph strip, then the drop-down arrow. The layout arithmetic is kept in
// small pure functions so that it can be checked without a window.
#include <windows.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/PngImage.h"
#include "platform/StdControls.h"  // TextAlign

enum class TVELSpeedButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TVELSpeedButtonStyle { bsNormal, bsEncarta, bsModern };

// The four colours a face is painted with.
struct ButtonFaceColors {
    Color fill;
    Color border;
    Color text;
    // The halo of the cancel kind's two-colour frame.
    Color state;
    bool operator==(const ButtonFaceColors&) const = default;
};

// Only the cancel kind looks different: white with a blue outline (light
// blue while hot); every other kind is solid blue whatever the hot state.
ButtonFaceColors FaceColorsFor(bool enabled, bool hot, bool cancelKind);

// Everything one face is painted from.
struct ButtonFace {
    std::wstring caption;
    TextAlign alignment = TextAlign::Center;
    TVELSpeedButtonLayout layout = TVELSpeedButtonLayout::blGlyphLeft;
    Font font;
    ButtonFaceColors colors{};
    TVELSpeedButtonStyle style = TVELSpeedButtonStyle::bsModern;
    int kind = 0;
    bool hasPopup = false;
    bool enabled = true;
    bool transparent = false;
    bool hot = false;
    bool down = false;
    // Borrowed; nullptr or an empty image for none.
    const PngImage* arrow = nullptr;
    const PngImage* glyph = nullptr;
    int numGlyphs = 0;
};

// The text beside a glyph carries a joining space: before the caption when
// the glyph is left of it, after it otherwise.
std::wstring FaceText(const std::wstring& caption, bool hasGlyph, TVELSpeedButtonLayout layout);

// Cells run normal, disabled, down, hot; a cell the strip lacks falls back
// to the normal one, and down wins over hot.
int GlyphCellIndex(bool enabled, bool hot, bool down, int numGlyphs);

// Top-left corners of the caption and the glyph cell on a face of width x
// height, for a text of textSize and a cell of cellWidth x glyphHeight,
// pressed in by `offset`.
struct FacePlacement {
    POINT text;
    POINT glyph;
};
FacePlacement PlaceFace(TVELSpeedButtonLayout layout, TextAlign alignment, SIZE face, SIZE textSize, int cellWidth,
                        int glyphHeight, int offset);

// Paints the face on (0, 0, width, height) of the canvas.
void DrawButtonFace(Canvas& canvas, int width, int height, const ButtonFace& face);

// Draws cell `cell` of a strip of cells `cellWidth` wide at (x, y), clipped
// to that cell.
void DrawGlyphCell(HDC dc, const PngImage& strip, int cell, int cellWidth, int x, int y);
