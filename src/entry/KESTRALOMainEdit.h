#pragma once
// The per-person annual editor, as the list page opens it: on a record to
// change, or on nothing to add one. `onSaved` runs after each save the editor
// made, with the editor's mode.
#include <functional>

#include "contracts/AnnualTax.h"
#include "entry/AnnualRecordRules.h"

using MainEditSavedEvent = std::function<void(RecordEditMode mode)>;

// Until the editor exists the clerk is told so and nothing else happens.
void ShowKESTRALOMainEdit(IKESTRALOTaxSummaryItem* record, RecordEditMode mode, const MainEditSavedEvent& onSaved);

inline constexpr wchar_t kMainEditMissing[] = L"年度申报数据的编辑功能尚未提供，暂时不能添加或修改申报数据。";
