#pragma once
// What the annual records list page decides, apart from its windows: what it
// queries and with which condition, what its cells and counts show, what
// delete, print and export do, the check of the year's data with generation
// and the ineligible records, and where the query panel folds to. The form
// reads its controls into the plain values here, calls these, and refreshes
// its grid when they answer so.
//
// Messages and questions go to the host's message service. The manager is
// asked afresh at each call through its accessor: when it can't be had the
// operation is skipped (the accessor logged why). Host calls that fail in a
// way no Part answers raise ModuleErrors, which the form's handlers log.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "entry/AnnualRecordRules.h"
#include "grid/SheetTexts.h"

// The query panel's fields as the clerk left them, as the controls show them.
struct QueryFieldTexts {
    std::wstring kind;       // 申报种类
    std::wstring name;       // 姓名
    std::wstring certType;   // 证照类型
    std::wstring certNo;     // 证照号码
    std::wstring country;    // 国籍(地区), or the placeholder
    std::wstring monthFrom;  // 所得月份 "yyyy年MM月"
    std::wstring monthTo;    // 至
};

// The items of the query panel's combos.
struct QueryControlItems {
    std::vector<std::wstring> kinds;      // "全部" and the declaration kinds
    std::vector<std::wstring> certTypes;  // "全部" and the certificate types
    std::vector<std::wstring> countries;  // "全部" and the countries
    std::vector<std::wstring> months;     // the income months, "yyyy年MM月"
    // The current period among the months; -1 when it isn't one of them.
    int currentMonth = -1;
};

// What the page's buttons and page labels show for a number of rows.
struct RecordCounts {
    bool actionsEnabled = false;  // 修改, 删除, 导出, 打印
    std::wstring pageInfo;        // lblPageInfo
    std::wstring recordCount;     // lblPageRecCount
};

// The heights of the title and query panels, and the fold button's caption.
struct FoldLayout {
    int titleHeight = 0;
    int queryHeight = 0;
    std::wstring caption;
};

// The list page's field keys that aren't fields of the person or record.
namespace listpage_keys {
inline constexpr wchar_t RowNumber[] = L"XH";
inline constexpr wchar_t Kind[] = L"BBLB";
inline constexpr wchar_t CertType[] = L"ZZLX";
inline constexpr wchar_t Country[] = L"GJ";
}  // namespace listpage_keys

class KESTRALOViewDecisions {
public:
    static constexpr wchar_t kAll[] = L"全部";
    static constexpr wchar_t kCountryPlaceholder[] = L"请输入国籍(地区)名称";
    static constexpr int kQueryPanelHeight = 78;

    // The record list and the condition, made once; nothing when the
    // manager can't be had.
    void Create();
    IKESTRALOTaxSummaryItems* Records() const { return records_.Get(); }
    IKESTRALOQueryCondition* Condition() const { return condition_.Get(); }
    // The records of the list, in list order: the grid's rows.
    std::vector<ComPtr<IBusinessObject>> RecordRows() const;

    // The current period as "yyyy年MM月".
    std::wstring PeriodCaption() const;
    QueryControlItems QueryItems() const;
    // The sink the manager reports into, then every record without a
    // condition. A failed query shows the host's result; the list is then
    // what the host left in it.
    void QueryAll();
    // The condition from the fields, then the query; false when the months
    // are the wrong way round (the clerk was told) and nothing was queried.
    bool Query(const QueryFieldTexts& fields);
    // The fields went back to their first entries: so does the condition.
    void ResetCondition();

    bool Unfolded() const { return unfolded_; }
    // Folds an unfolded panel and unfolds a folded one.
    FoldLayout ToggleFold(int operationBarHeight);

    // The record 修改 opens: the first selected one, or nothing after the
    // clerk was told to choose one.
    ComPtr<IKESTRALOTaxSummaryItem> ModifyTarget(const std::vector<IUnknown*>& selected) const;
    // After the editor saved: the condition made to show the saved record,
    // and the query; true when the grid is to be refreshed.
    bool AfterEditSaved(RecordEditMode mode);

    // 删除 on the selected rows; true when the grid is to be refreshed.
    bool Delete(const std::vector<IUnknown*>& selected);
    // 打印 of the whole list.
    void Print();
    // 导出 of the whole list to the path `choosePath` answers (nothing: the
    // clerk cancelled, or was told why the path won't do).
    void Export(const std::function<std::optional<std::wstring>()>& choosePath);

    // The check of the year's data after the first query. `showIneligible`
    // shows the ineligible records and answers whether the clerk deleted
    // them. True when the records were queried again (the grid and the query
    // controls are to be refreshed).
    bool CheckAnnualData(const std::function<bool(IKESTRALOTaxSummaryItems*)>& showIneligible);
    // The question that offers generation for `missing` persons.
    std::wstring GenerationQuestion(int missing) const;

    // What a row's cell shows under the column's field key; `index` is the
    // row's place in the grid.
    std::wstring CellText(IUnknown* row, const std::wstring& key, unsigned index) const;
    static RecordCounts Counts(std::size_t rows);

    // Messages of the page.
    static constexpr wchar_t kMonthOrder[] = L"所得月份起不能大于所得月份止。";
    static constexpr wchar_t kChooseToModify[] = L"请选择需要修改的数据。";
    static constexpr wchar_t kChooseToDelete[] = L"请选择需要删除的数据。";
    static constexpr wchar_t kDeleteFailed[] = L"删除失败。";
    static constexpr wchar_t kExported[] = L"导出成功。";
    static constexpr wchar_t kExportFailed[] = L"导出失败。";
    static std::wstring DeleteQuestion(std::size_t count);
    static std::wstring DeclaredMessage(const std::wstring& period, const std::wstring& kindName);

private:
    // Both months empty: both become the current period.
    void BoundEmptyMonthsToPeriod();
    // The records whose person is missing or not eligible, into `into`.
    void CollectIneligible(IKESTRALOTaxSummaryItems& into) const;
    bool PeriodFiled(const std::wstring& period) const;

    ComPtr<IKESTRALOTaxSummaryItems> records_;
    ComPtr<IKESTRALOQueryCondition> condition_;
    bool unfolded_ = true;
};

// "全部" in front of a code list's CR LF text; "全部" alone for a text of
// blanks.
std::vector<std::wstring> WithAllItem(const std::wstring& listText);
// CR LF (or LF) separated lines; a line end after the last line adds none.
std::vector<std::wstring> TextLines(const std::wstring& text);
// "yyyy年MM月" as "yyyymm": every 年 and 月 taken out.
std::wstring MonthOfComboText(const std::wstring& text);
