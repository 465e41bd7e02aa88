#pragma once
// The code dictionary's lists, each a section "Codes.<Kind>" of the columns
// Code, Name and Role: [Codes.CertType], [Codes.ItemCode], [Codes.Country],
// [Codes.Formula], [Codes.TaxBurden], [Codes.DonationRatio],
// [Codes.DeclareKind]. Codes and names are each unique within their list.
// Roles mark the entries the host names: DeclareKind "annual" (the first
// entry) and "departure" (the second); ItemCode "normal" and "bonus";
// TaxBurden "amount" and "ratio", with integer codes and at least four
// entries (methods 1 to 4 in list order); Formula has integer codes and at
// least four entries. Other lists have no roles.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/CodeLists.h"
#include "host/servicelib/store/Store.h"

namespace standin {

struct CodeEntry {
    std::wstring code;
    std::wstring name;
    std::wstring role;
};

class CodeTable {
public:
    explicit CodeTable(std::vector<CodeEntry> entries) : entries_(std::move(entries)) {}
    const std::vector<CodeEntry>& Entries() const { return entries_; }
    // Nothing when absent.
    const CodeEntry* ByCode(std::wstring_view code) const;
    const CodeEntry* ByName(std::wstring_view name) const;
    const CodeEntry* ByRole(std::wstring_view role) const;
    int IndexOfCode(std::wstring_view code) const;
    // Names in order, CR LF between.
    std::wstring ListText() const;

private:
    std::vector<CodeEntry> entries_;
};

class CodeTables final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;
    // Nothing for a kind the dictionary doesn't have.
    std::shared_ptr<const CodeTable> Table(CodeListKind kind) const;
    const CodeTable& Get(CodeListKind kind) const;

private:
    std::vector<std::pair<CodeListKind, std::shared_ptr<const CodeTable>>> tables_;
};

}  // namespace standin
