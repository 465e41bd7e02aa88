#pragma once
// A record of the fakes with the columns the tests edit, laid out as the
// settlement sheet's where its pick lists stand (5, 7, 13).
#include <gtest/gtest.h>

#include "SheetFakes.h"
#include "grid/SheetCommit.h"
#include "grid/VSTColumnInfo.h"

inline void AddTestColumn(TVSTColumnInfoExs& infos, const std::wstring& caption, const std::wstring& key,
                          const std::wstring& messageCaption, std::uint8_t type, bool readOnly = false,
                          int width = 90, TextAlign alignment = TextAlign::Right, bool fixed = false) {
    AddColumnInfo(infos, caption, width, alignment, key, messageCaption, true, fixed, true, 0, type, L"", 0, -1, 25,
                  readOnly);
}

// Columns of the commit tests.
namespace testcolumns {
constexpr int Month = 0;
constexpr int DaysInChina = 1;      // work period, integer
constexpr int WageInChina = 2;      // wage income, currency
constexpr int Education = 3;        // exempt income, currency
constexpr int Pension = 4;          // deductions, currency
constexpr int Burden = 5;           // settlement pick list
constexpr int Share = 6;            // settlement GZFD, no message caption
constexpr int BonusMonth = 7;       // settlement pick list
constexpr int Donation = 8;         // settlement, currency
constexpr int Remark = 9;           // deductions, text
constexpr int Income = 10;          // settlement, read only
constexpr int Nowhere = 11;         // a key no part has
constexpr int MonthDays = 12;       // the row's own, read only
constexpr int Ratio = 13;           // settlement pick list
}  // namespace testcolumns

inline TVSTColumnInfoExs TestColumnInfos() {
    using namespace valuetypes;
    TVSTColumnInfoExs infos;
    AddTestColumn(infos, L"所得月份", L"MXSDYF", L"所得月份", Text, true, 60, TextAlign::Center);
    AddTestColumn(infos, L"中国境内工作天数|境内居住天数", L"JNJZTS", L"境内居住天数", Integer);
    AddTestColumn(infos, L"来源于中国境内所得|境内雇主支付", L"JNSDJNZF", L"境内所得-境内支付", Currency);
    AddTestColumn(infos, L"免税所得|子女教育补贴", L"ZNJYFBT", L"子女教育补贴", Currency);
    AddTestColumn(infos, L"税前扣除项目|基本养老保险费", L"YLBX", L"基本养老保险费", Currency);
    AddTestColumn(infos, L"税款负担方式", L"SKFDFS", L"税款负担方式", Integer);
    AddTestColumn(infos, L"雇主负担税款金额或比例", L"GZFD", L"", Currency);
    AddTestColumn(infos, L"全年一次性奖金发放月份", L"MXSDYF", L"", Text);
    AddTestColumn(infos, L"实际捐赠额", L"SJJZE", L"实际捐赠额", Currency);
    AddTestColumn(infos, L"备注", L"BZ", L"备注", Text);
    AddTestColumn(infos, L"当月含税收入额", L"SRE", L"当月含税收入额", Currency, true);
    AddTestColumn(infos, L"无此项", L"NOWHERE", L"无此项", Currency);
    AddTestColumn(infos, L"当月天数", L"DYTS", L"当月天数", Integer, true);
    AddTestColumn(infos, L"允许列支捐赠比例", L"JZBL", L"允许列支捐赠比例", Integer);
    return infos;
}

class SheetWorld : public testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    FakeDetailRow& Normal(const std::wstring& month, const std::map<std::wstring, std::wstring>& values = {}) {
        return record->AddRow(month, kNormalRow, values);
    }
    FakeDetailRow& Bonus(const std::wstring& month, const std::map<std::wstring, std::wstring>& values = {}) {
        return record->AddRow(month, kBonusRow, values);
    }
    // A reference row with an income above 0.
    ComPtr<FakeDetailRow> Reference(const std::wstring& month, const std::map<std::wstring, std::wstring>& values) {
        ComPtr<FakeDetailRow> row = Make<FakeDetailRow>();
        row->Put(L"MXSDYF", month);
        row->Put(L"SDXM", kNormalRow);
        row->amount.int64 = 10000 * 10000LL;
        for (const auto& [key, text] : values) {
            if (row->wage->fields.Find(key)) row->wage->Put(key, text);
            if (row->exempt->fields.Find(key)) row->exempt->Put(key, text);
            if (row->deductions->fields.Find(key)) row->deductions->Put(key, text);
            if (row->settlement->fields.Find(key)) row->settlement->Put(key, text);
        }
        return row;
    }

    CommitOutcome Type(FakeDetailRow& row, int column, const std::wstring& text, const std::wstring& oldText = L"0.00") {
        SheetCellCommit commit(services, SheetCodes::Load(services), ComPtr<IKESTRALOTaxSummaryItem>(record.Get()),
                               infos);
        return commit.CommitText(static_cast<IKESTRALOTaxDetailItem*>(&row), column, oldText, text);
    }
    CommitOutcome Choose(FakeDetailRow& row, int column, const std::wstring& chosen, const std::wstring& oldText = L"") {
        SheetCellCommit commit(services, SheetCodes::Load(services), ComPtr<IKESTRALOTaxSummaryItem>(record.Get()),
                               infos);
        return commit.CommitChoice(static_cast<IKESTRALOTaxDetailItem*>(&row), column, oldText, chosen);
    }

    std::vector<std::wstring> Messages() { return JournalWith(L"ShowMsg\t"); }
    // Nothing written, copied back or recomputed.
    bool NothingStored() {
        return JournalWith(L"Set").empty() && JournalWith(L"CalculateTax").empty() &&
               JournalWith(L"SetTaxBurdenKind").empty();
    }

    SheetServices services = FakeServices();
    ComPtr<FakeSummary> record = Make<FakeSummary>();
    TVSTColumnInfoExs infos = TestColumnInfos();
};

inline std::wstring Msg(const std::wstring& text) { return L"ShowMsg\t" + text; }
