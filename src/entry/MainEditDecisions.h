#pragma once
// What the per-person annual editor decides, apart from its windows: the
// record it works on and the chosen person, the eligible persons and the
// search among them, the declaration years and period, the save with its
// refusals, and the texts its print collects. The dialog reads its controls
// for it and shows what it answers.
//
// Host calls that fail raise ModuleErrors; the dialog's handlers log them.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "entry/AnnualRecordRules.h"

// One line of the person drop-down: what it shows, and the person's place
// among the eligible persons.
struct PersonEntry {
    std::wstring text;
    int person = -1;
};

// The editor's tabs, their sheets and print operations.
struct EditorTab {
    const wchar_t* caption;
    const wchar_t* printErrorLabel;
    int (__stdcall IKESTRALOTaxManager::*print)(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*);
};
inline constexpr int kEditorTabCount = 5;
extern const EditorTab kEditorTabs[kEditorTabCount];

class MainEditDecisions {
public:
    static constexpr int kMostEntries = 50;
    static constexpr int kDefaultFormulaEntry = 3;
    static constexpr wchar_t kChoosePerson[] = L"请先选择员工！";
    static constexpr wchar_t kMonthMissing[] = L"所得月份取得出错！";
    static constexpr wchar_t kExitQuestion[] = L"您是否保存当前的修改？";
    static constexpr wchar_t kExported[] = L"导出成功。";
    static constexpr wchar_t kDeclaredRecord[] =
        L"该记录已经申报过了，不能修改。如需修改请使用【申报更正】功能更正已申报的数据。";
    // The refusal of a save in a period whose declaration of that kind is filed.
    static std::wstring FiledMessage(const std::wstring& kindName);

    // A new record and the eligible persons, in the host's order.
    void Create();
    // The list's record copied into the editor's own.
    void AssignRecord(IKESTRALOTaxSummaryItem* source);
    void SetMode(RecordEditMode mode) { mode_ = mode; }
    RecordEditMode Mode() const { return mode_; }
    IKESTRALOTaxSummaryItem* Record() const { return record_.Get(); }
    const ComPtr<IKESTRALOTaxSummaryItem>& RecordRef() const { return record_; }
    INsrItem* Person() const { return person_.Get(); }
    const std::vector<ComPtr<INsrItem>>& Eligible() const { return eligible_; }
    // A record opened for modify that is part of a filed declaration: nothing
    // of it may change.
    bool ReadOnly() const;

    bool modified = false;
    // The next sheet refresh rebuilds the sheet.
    bool personChanged = false;

    // ---- declaration years and period
    // The current period, its month (0 when it can't be told: the clerk was
    // told) and the period dates: 1 January of its year to its last day.
    void InitPeriod();
    int Month() const { return month_; }
    const std::wstring& CurrentPeriod() const { return period_; }
    // The period's year and the four before it, newest first.
    static std::vector<std::wstring> BuildYearList(IBaseFuncs& funcs, const std::wstring& period);
    // The years the year combo offers: by the record's kind when `fromRecord`
    // and it has one, else by the kind combo's entry. A record being modified
    // whose year the list lacks gets it added.
    std::vector<std::wstring> YearList(bool fromRecord, int kindEntry) const;
    // The period dates for a chosen year.
    void ChooseYear(const std::wstring& year, int kindEntry);
    DATE PeriodStart() const { return periodStart_; }
    DATE PeriodEnd() const { return periodEnd_; }
    void SetPeriod(DATE start, DATE end) {
        periodStart_ = start;
        periodEnd_ = end;
    }

    // ---- persons
    // Eligible persons whose upper-cased name contains the upper-cased text
    // (every one with a name for an empty text), at most kMostEntries.
    std::vector<PersonEntry> Search(const std::wstring& typed) const;
    // The person becomes the chosen one and the record's; true when it is
    // another than before (the record is then built anew).
    bool Pick(int person);
    // The name edit no longer shows the chosen person's name: the person goes.
    void CheckName(const std::wstring& typed);
    // The entry of the kind combo and whether the record's kind is the annual
    // one; raises for a kind the list doesn't know.
    int KindEntryOfRecord() const;

    // ---- the record as the header has it
    // Add mode with a person: the host's record for the person, kind and
    // year; when it has none a fresh record with the header written, and the
    // host's reason shown. Answers the record's senior flag and formula entry
    // when it has rows (nothing else).
    struct HeaderState {
        int seniorFlag = 0;
        std::optional<int> formulaEntry;
    };
    HeaderState BuildForPerson(const RecordHeaderInput& header);
    // Modify mode: what the record's header holds.
    HeaderState RecordHeader() const;
    // A fresh record with the header written (add mode without a person).
    void NewRecord(const RecordHeaderInput& header);
    void ChangeFormula(const std::wstring& formulaName, const std::function<void()>& afterEachRow);

    // ---- save
    // Why the save may not run (shown to the clerk); empty when it may.
    std::wstring SaveRefusal(int kindEntry) const;
    // Writes the header and saves the record with the mode's command, shows
    // the host's result; true on success, and a new record continues as a
    // stored one in modify mode.
    bool Save(const RecordHeaderInput& header);

    // ---- print and export
    bool HasDetailRows() const;
    // The days of the twelve months of the period start's year.
    std::vector<int> MonthLengths() const;
    // Prints the tabs' sheets; answers the collected error lines ("\n\r",
    // the tab's label, the host's text for each failure).
    std::wstring PrintSheets(const std::vector<int>& tabs);
    // Prints one tab's sheet; the host's text when it failed.
    std::optional<std::wstring> PrintSheet(int tab);
    // Exports; answers what the clerk is told.
    std::wstring Export(const std::wstring& path, int sheet);

private:
    RecordHeaderInput Header(const RecordHeaderInput& header) const;

    RecordEditMode mode_ = RecordEditMode::Add;
    ComPtr<IKESTRALOTaxSummaryItem> record_;
    ComPtr<INsrItem> person_;
    std::vector<ComPtr<INsrItem>> eligible_;
    std::wstring period_;
    int month_ = 0;
    DATE periodStart_ = 0;
    DATE periodEnd_ = 0;
};
