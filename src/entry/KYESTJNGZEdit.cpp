#include "entry/KYESTJNGZEdit.h"

#include <iterator>

#include "entry/SheetColumns.h"
#include "grid/SheetTexts.h"

namespace {

using namespace valuetypes;

constexpr SheetColumn kColumns[] = {
    {L"所得月份", L"MXSDYF", L"所得月份", 60, TextAlign::Center, Text, true},
    {L"当月天数", L"DYTS", L"当月天数", 60, TextAlign::Center, Integer, true},
    {L"中国境内工作天数|境内居住天数", L"JNJZTS", L"境内居住天数", 90, TextAlign::Right, Integer, false},
    {L"中国境内工作天数|境外公休天数", L"JWGXTS", L"境外公休天数", 90, TextAlign::Right, Integer, false},
    {L"中国境内工作天数|境外个人休假天数", L"JWGRXJTS", L"境外个人休假天数", 120, TextAlign::Right, Integer, false},
    {L"中国境内工作天数|境外培训天数", L"JWPXTS", L"境外培训天数", 90, TextAlign::Right, Integer, false},
    {L"中国境内工作天数|其他", L"QTTS", L"其他天数", 80, TextAlign::Right, Integer, false},
    {L"中国境内工作天数|当月实际中国境内工作天数", L"JNGZTS", L"当月实际中国境内工作天数", 180, TextAlign::Right,
     Integer, true},
    {L"中国境外工作天数", L"JWGZTS", L"中国境外工作天数", 120, TextAlign::Right, Integer, true},
};

// The day counts of columns 2 to 8, through the sub-record's own getters.
using DayCount = CY (__stdcall IGZTSInfo::*)();
constexpr DayCount kDayCounts[] = {&IGZTSInfo::GetJNJZTS, &IGZTSInfo::GetJWGXTS, &IGZTSInfo::GetJWGRXJTS,
                                   &IGZTSInfo::GetJWPXTS, &IGZTSInfo::GetQTTS,    &IGZTSInfo::GetJNGZTS,
                                   &IGZTSInfo::GetJWGZTS};
static_assert(std::size(kDayCounts) == Tfrm_KYESTJNGZEdit::colDaysWorkedAbroad - Tfrm_KYESTJNGZEdit::colDaysInChina + 1);

}  // namespace

void Tfrm_KYESTJNGZEdit::LoadDetailData() {
    // One row per income month: the bonus rows are left out.
    LoadMonthRows();
}

void Tfrm_KYESTJNGZEdit::InitDetailColumns() {
    SetSheetColumns(ColumnInfos(), kColumns);
    ApplyDetailColumns();
}

void Tfrm_KYESTJNGZEdit::SumDetailMXInfoData() {
    SumSubRecordData(RowPart::WorkPeriod, {}, L"Tfrm_KYESTJNGZEdit.SumDetailMXInfoData");
}

void Tfrm_KYESTJNGZEdit::GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    if (column == colMonth) {
        text = RowCodeOf(*row.Get()).empty() ? L"合计" : GetSDYFText(IncomeMonthOf(*row.Get()));
    } else if (column == colMonthDays) {
        text = std::to_wstring(row->GetMonthDays());
    } else if (column >= colDaysInChina && column <= colDaysWorkedAbroad) {
        ComPtr<IGZTSInfo> days;
        if (row->GetGZTSInfo(days.Put()) != S_OK || !days) return;
        text = CurrencyText((days.Get()->*kDayCounts[column - colDaysInChina])(), 1);
    }
}
