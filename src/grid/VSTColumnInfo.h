#pragma once
// The column infos of the monthly sheets: one record per column, written by
// the sheet before it builds its tree's header, and read again by the cell
// editors for the field key a column edits, the kind of value it holds,
// whether it is read only and how messages name it.
//
// Texts are kept to their first 100 characters. A caption's "|" separates
// the levels of the sheets' multi-level header, the upper first.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StdControls.h"

class VirtualTree;

// ValueType codes.
namespace valuetypes {
constexpr std::uint8_t Text = 1;
constexpr std::uint8_t Integer = 3;
constexpr std::uint8_t Float = 6;
constexpr std::uint8_t Currency = 7;
}  // namespace valuetypes

struct TVSTColumnInfoEx {
    std::wstring Caption;
    int Width = 0;
    TextAlign Alignment = TextAlign::Left;
    bool Visible = true;
    int MinWidth = 0;
    bool Fixed = false;
    int ImageIndex = 0;
    std::wstring FieldKey;
    std::wstring MessageCaption;
    // Stored only: the sheets pass -1, "", 0 and true.
    int Int328 = -1;
    std::uint8_t ValueType = valuetypes::Text;
    std::wstring ThirdText;
    int Int436 = 0;
    bool Flag440 = true;
    // No cell editor; the column is painted in the button face colour.
    bool ReadOnly = false;
};

using TVSTColumnInfoExs = std::vector<TVSTColumnInfoEx>;

constexpr std::size_t kColumnInfoTextLength = 100;

void AddColumnInfo(TVSTColumnInfoExs& infos, const std::wstring& caption, int width, TextAlign alignment,
                   const std::wstring& fieldKey, const std::wstring& messageCaption, bool flag440, bool fixed,
                   bool visible, int int436, std::uint8_t valueType, const std::wstring& thirdText, int imageIndex,
                   int int328, int minWidth, bool readOnly);

// Rebuilds the tree's header columns from records 0 to `highIndex` (those
// that exist). A hidden record's column is only hidden, in mode 2 hidden and
// fixed with no other option.
void ApplyColumnInfos(VirtualTree& tree, const TVSTColumnInfoExs& infos, int highIndex, int mode);

// The record of a tree column, nothing for a column without one.
const TVSTColumnInfoEx* ColumnInfoAt(const TVSTColumnInfoExs& infos, int column);

// The caption's levels, split at every "|" as they stand (no trimming).
std::vector<std::wstring> CaptionLevels(const std::wstring& caption);
// The sheets' header height: 25 pixels a level for the deepest caption, and
// never under 36.
int SheetHeaderHeight(const TVSTColumnInfoExs& infos);
// How messages name the column: its message caption, or the lowest level of
// its header caption where that is empty.
std::wstring ColumnMessageName(const TVSTColumnInfoEx& info);
// Integer, floating point and currency columns hold numbers.
bool IsNumberValueType(std::uint8_t valueType);
