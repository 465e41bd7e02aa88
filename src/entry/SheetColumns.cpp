/*
 * Turns a sheet's column table into grid column records, filling in the values that do not differ
 * from column to column.
 */
#include "entry/SheetColumns.h"

namespace {

constexpr int kMinWidth = 25;

}  // namespace

void SetSheetColumns(TVSTColumnInfoExs& infos, std::span<const SheetColumn> columns) {
    infos.clear();
    for (const SheetColumn& column : columns)
        AddColumnInfo(infos, column.caption, column.width, column.alignment, column.fieldKey, column.messageCaption,
                      true, false, true, 0, column.valueType, L"", 0, -1, kMinWidth, column.readOnly);
}
