#pragma once
// The insurance details of the persons' months: the commercial health
// insurance policies and the tax-deferred pension insurance deductions the
// employer saved, and those another source (the person's own filing) has.
//
//   [HealthPolicies]  [HealthOtherSources]
//   NSRKEY SDYF SYSBM BDSXRQ NDBF YDBF BQKCJE
//   [PensionPolicies] [PensionOtherSources]
//   NSRKEY SDYF SYYLZHBH SBKCYF BSJYM NDBF YDBF BQKCJE
//
// One row a detail, its person's key (a person of [Persons]) and its income
// month (yyyymm) first, then the detail's own field keys: SYSBM and SYYLZHBH
// are required, SBKCYF is a month, BDSXRQ a date (empty: none), the rest
// amounts. The rows of one person and month, in the file's order, are that
// month's details: at most kInsuranceDetailLimit of them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Insurance.h"
#include "host/servicelib/data/Fields.h"
#include "host/servicelib/store/Store.h"

namespace standin {

enum class InsuranceKind { Health = 0, Pension = 1 };

// Whose details: the employer's saved ones, or another source's.
enum class InsuranceSource { Saved = 0, Other = 1 };

class InsuranceBook final : public StorePart {
public:
    // The fields of a month's details, typed by the kind's detail table
    // (kSYJKBXDetailFields, kSYYLBXDetailFields); only the file's columns are
    // filled.
    using Details = std::vector<Fields>;

    void Load(const DataFile& file, Store& store) override;

    // Nothing when that person has none for the month.
    const Details* Find(InsuranceKind kind, InsuranceSource source, const std::wstring& nsrKey,
                        const std::wstring& month) const;
    // Makes `details` the saved ones of the person's month; none forgets them.
    void Keep(InsuranceKind kind, const std::wstring& nsrKey, const std::wstring& month, Details details);

private:
    using Key = std::pair<std::wstring, std::wstring>;  // person, month
    using Book = std::map<Key, Details>;

    Book& BookOf(InsuranceKind kind, InsuranceSource source);
    const Book& BookOf(InsuranceKind kind, InsuranceSource source) const;

    Book books_[2][2];
};

// The detail table of a kind.
const FieldInfo* DetailTable(InsuranceKind kind, int* count);
Fields NewDetailFields(InsuranceKind kind);

}  // namespace standin
