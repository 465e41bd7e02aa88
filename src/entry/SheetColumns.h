#pragma once
// The monthly sheets' columns as each sheet lays them out in a table: the
// values that differ from column to column. Every column of a sheet is
// visible, not fixed, at least 25 pixels wide, with header image 0, and
// carries the stored-only values every sheet passes (true, -1, 0, "").
#include <cstdint>
#include <span>

#include "grid/VSTColumnInfo.h"

struct SheetColumn {
    const wchar_t* caption;
    const wchar_t* fieldKey;
    const wchar_t* messageCaption;
    int width;
    TextAlign alignment;
    std::uint8_t valueType;
    bool readOnly;
};

// Empties `infos` and appends one record per column, in order.
void SetSheetColumns(TVSTColumnInfoExs& infos, std::span<const SheetColumn> columns);
