#pragma once
// The persons' monthly wage data ([WageMonths]): what the monthly declarations
// of each person held, one row a month and row code, from which the annual
// records are made and by which their edits are bounded (the reference rows).
//
// Columns: NSRKEY (a person), MXSDYF (the income month, yyyymm), SDXM (a row
// code of [Codes.ItemCode]), optionally SKFDGD (1: the row's tax-burden method
// is fixed), and any of the keys the sub-records' field tables list for what
// the user enters (day counts, wage amounts, allowances, deductions, SKFDFS a
// tax-burden code, JZBL a donation-ratio code, GZFDSE, GZFDBL, SJJZE, WDKJZE,
// ZYKCJZE, YKJSE, YZJSE, BZ); a key left out is 0 or empty. The fields the
// host computes (JNGZTS, JWGZTS, JNSD, JWSD, MSSD, SQKCXMHJ and the
// settlement's results) are refused as columns. A person has each month and
// row code once.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/ComPtr.h"
#include "host/servicelib/store/DetailRows.h"
#include "host/servicelib/store/Store.h"

namespace standin {

class WageMonths final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;

    // The person's rows of the year "yyyy", by month, a month's normal wage row
    // before its other rows. The stored rows: callers copy them.
    std::vector<const DetailRow*> RowsOf(const std::wstring& personKey, const std::wstring& year) const;
    // Nothing when the person has no such row.
    const DetailRow* Find(const std::wstring& personKey, const std::wstring& month, const std::wstring& code) const;
    // The person's first annual bonus row of the year, nothing when none.
    const DetailRow* BonusOf(const std::wstring& personKey, const std::wstring& year) const;
    // Gives each of these persons twelve months of plain wage data of `year`
    // (the persons generated for sizes the sample doesn't have).
    void Generate(const std::vector<std::pair<std::wstring, INsrItem*>>& persons, int year);

private:
    void Add(const std::wstring& personKey, ComPtr<DetailRow> row);

    std::map<std::wstring, std::vector<ComPtr<DetailRow>>> byPerson_;
};

// Gives the persons from position `firstNew` on (the generated ones) twelve
// months of wage data of the current period's annual declaration year.
void AddWageMonthsOfGenerated(size_t firstNew);

}  // namespace standin
