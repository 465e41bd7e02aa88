#pragma once
// The stored annual records, from three sections of the data file:
//
// [AnnualRecords], one line a record: RECORDKEY (unique), NSRKEY (a person),
//   SDYF (the period the record belongs to, yyyymm), SBLB (a code of
//   [Codes.DeclareKind]), SBND (the declaration year, yyyy), SFGG (senior
//   manager, 0 or 1), DECLARED (1: part of a filed declaration, which it is
//   exactly when [DeclareReports] holds a declared report of its period and
//   kind: the reports check it, DeclareReports.h); optionally
//   SBQJQ and SBQJZ (the declaration period, by default the whole year) and
//   ZHNS (a formula code, by default the person's formula for the year). A
//   person has one record of a kind and year.
// [AnnualRecordRows], one line a monthly row: RECORDKEY and the columns of
//   RowColumns.h; each month and row code of a record once, every month in
//   the record's year.
// [AnnualServiceUnits], one line a service unit: RECORDKEY, XH (1 to
//   kServiceUnitCount), JNJWDWMC, ZW, ADDR; units not listed are empty.
//
// The store keeps the records in the file's order, new ones after them.
#include <set>
#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "host/servicelib/store/Store.h"
#include "host/servicelib/store/SummaryItems.h"

namespace standin {

class AnnualRecords final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;

    const std::vector<ComPtr<SummaryItem>>& All() const { return records_; }
    // Nothing for a key no stored record has.
    SummaryItem* Find(const std::wstring& key) const;
    // The stored record of the person, kind and year; nothing when none.
    SummaryItem* FindOf(const std::wstring& personKey, const std::wstring& kindCode, const std::wstring& year) const;
    // The persons that have a stored record of the kind and year (one pass, for
    // operations over many persons).
    std::set<std::wstring> PersonsWith(const std::wstring& kindCode, const std::wstring& year) const;
    // A key no stored record has.
    std::wstring NewKey();
    void Add(ComPtr<SummaryItem> record);
    void Remove(const std::wstring& key);
    void SetDeclared(const std::wstring& period, const std::wstring& kindCode, bool declared);

private:
    void LoadRecords(const DataTable& table, Store& store);
    void LoadRows(const DataTable& table, Store& store);
    void LoadUnits(const DataTable& table);

    std::vector<ComPtr<SummaryItem>> records_;
    std::set<std::wstring> keys_;
    int nextKey_ = 1;
};

// Marks the stored records of that period (SDYF) and declaration kind as part
// of a filed declaration, or no longer so: what a filed report, or one voided,
// does to its records. Nothing happens without a loaded sample.
void SetRecordsDeclared(const std::wstring& period, const std::wstring& kindCode, bool declared);

}  // namespace standin
