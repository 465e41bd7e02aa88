/*
 * Keeps one record per sheet column and derives from the records the tree's header columns, the
 * header height and the names used in messages. AddColumnInfo appends, so the order of the calls
 * is the order of the columns, and position alone links a tree column to its record. A record
 * changed later reaches the tree only when ApplyColumnInfos runs again.
 */
#include "grid/VSTColumnInfo.h"

#include <algorithm>

#include "platform/tree/VirtualTree.h"

namespace {

std::wstring Cut(const std::wstring& text) { return text.substr(0, kColumnInfoTextLength); }

}  // namespace

void AddColumnInfo(TVSTColumnInfoExs& infos, const std::wstring& caption, int width, TextAlign alignment,
                   const std::wstring& fieldKey, const std::wstring& messageCaption, bool flag440, bool fixed,
                   bool visible, int int436, std::uint8_t valueType, const std::wstring& thirdText, int imageIndex,
                   int int328, int minWidth, bool readOnly) {
    TVSTColumnInfoEx& info = infos.emplace_back();
    info.Caption = Cut(caption);
    info.Width = width;
    info.Alignment = alignment;
    info.Visible = visible;
    info.MinWidth = minWidth;
    info.Fixed = fixed;
    info.ImageIndex = imageIndex;
    info.FieldKey = Cut(fieldKey);
    info.MessageCaption = Cut(messageCaption);
    info.Int328 = int328;
    info.ValueType = valueType;
    info.ThirdText = Cut(thirdText);
    info.Int436 = int436;
    info.Flag440 = flag440;
    info.ReadOnly = readOnly;
}

void ApplyColumnInfos(VirtualTree& tree, const TVSTColumnInfoExs& infos, int highIndex, int mode) {
    TreeHeader& header = tree.Header();
    header.Clear();
    // The size is made signed before the subtraction, so an empty list gives -1 and the loop adds
    // nothing. A highIndex past the end stops at the last record.
    const int last = std::min(highIndex, static_cast<int>(infos.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const TVSTColumnInfoEx& info = infos[static_cast<std::size_t>(i)];
        TreeColumn& column = header.Add();
        column.text = info.Caption;
        column.width = info.Width;
        column.minWidth = info.MinWidth;
        column.alignment = info.Alignment;
        if (info.ReadOnly) column.color = colors::BtnFace;
        column.options.fixed = info.Fixed;
        if (info.Visible) continue;
        // Replaces the whole option set, including the fixed flag just copied from the record; the
        // other modes change visibility alone and keep that flag.
        if (mode == 2) column.options = ColumnOptions{false, true, false, false, false};
        else column.options.visible = false;
    }
    tree.EndEditNode();
    tree.Invalidate();
}

const TVSTColumnInfoEx* ColumnInfoAt(const TVSTColumnInfoExs& infos, int column) {
    // The test for a negative column has to come before the cast, which would turn -1 into a huge
    // index.
    return column >= 0 && column < static_cast<int>(infos.size()) ? &infos[static_cast<std::size_t>(column)] : nullptr;
}

// The result has at least one level: an empty caption gives one empty text, and "A|" gives "A" and
// an empty text. ColumnMessageName relies on this when it takes the last level.
std::vector<std::wstring> CaptionLevels(const std::wstring& caption) {
    std::vector<std::wstring> levels;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = caption.find(L'|', start);
        levels.push_back(caption.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start));
        if (bar == std::wstring::npos) return levels;
        start = bar + 1;
    }
}

int SheetHeaderHeight(const TVSTColumnInfoExs& infos) {
    // One level needs 25 and so keeps the 36; two levels give 50, three 75. Hidden columns count
    // as well.
    int height = 36;
    for (const TVSTColumnInfoEx& info : infos)
        height = std::max(height, 25 * static_cast<int>(CaptionLevels(info.Caption).size()));
    return height;
}

std::wstring ColumnMessageName(const TVSTColumnInfoEx& info) {
    if (!info.MessageCaption.empty()) return info.MessageCaption;
    return CaptionLevels(info.Caption).back();
}

bool IsNumberValueType(std::uint8_t valueType) {
    return valueType == valuetypes::Integer || valueType == valuetypes::Float || valueType == valuetypes::Currency;
}
