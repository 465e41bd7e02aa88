/*
 * Reads the dictionary's code lists under a table of rules and answers lookups in them by code,
 * name or role. Load walks kRules and has ReadList check and build one immutable CodeTable for
 * each rule; Table and Get then hand these out by kind. Because the checks make codes, names and
 * non-empty roles unique, the first match of a lookup is the only one.
 */
#include "host/servicelib/store/CodeTables.h"

#include <stdexcept>

#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

const StorePartRegistration<CodeTables> registered(5);

struct ListRule {
    CodeListKind kind;
    const wchar_t* section;
    std::vector<std::wstring> roles;  // each exactly once
    bool integerCodes;
    int leastEntries;
};

// The listed roles are both the ones allowed and the ones required, so a list with none refuses
// any filled Role cell.
const ListRule kRules[] = {
    {CodeListKind::CertType, L"Codes.CertType", {}, false, 1},
    {CodeListKind::ItemCode, L"Codes.ItemCode", {L"normal", L"bonus"}, false, 2},
    {CodeListKind::Country, L"Codes.Country", {}, false, 1},
    {CodeListKind::Formula, L"Codes.Formula", {}, true, 4},
    {CodeListKind::TaxBurden, L"Codes.TaxBurden", {L"amount", L"ratio"}, true, 4},
    {CodeListKind::DonationRatio, L"Codes.DonationRatio", {}, false, 1},
    {CodeListKind::DeclareKind, L"Codes.DeclareKind", {L"annual", L"departure"}, false, 2},
};

// Checks that concern no single row pass -1 to Fail.
std::shared_ptr<const CodeTable> ReadList(const DataFile& file, const ListRule& rule) {
    const DataTable& table = file.Require(rule.section);
    table.RequireColumns({L"Code", L"Name", L"Role"});
    if (table.RowCount() < rule.leastEntries)
        table.Fail(-1, L"至少应有" + std::to_wstring(rule.leastEntries) + L"项");
    std::vector<CodeEntry> entries;
    for (int row = 0; row < table.RowCount(); ++row) {
        CodeEntry entry{table.Required(row, L"Code"), table.Required(row, L"Name"), table.Text(row, L"Role")};
        // Called for its check alone: the number is dropped and the code stays text.
        if (rule.integerCodes) table.Integer(row, L"Code");
        for (const CodeEntry& earlier : entries) {
            if (earlier.code == entry.code) table.Fail(row, L"代码 " + entry.code + L" 重复");
            if (earlier.name == entry.name) table.Fail(row, L"名称 " + entry.name + L" 重复");
            // Entries without a role may repeat, so the empty role is left out of the comparison.
            if (!entry.role.empty() && earlier.role == entry.role) table.Fail(row, L"角色 " + entry.role + L" 重复");
        }
        bool known = entry.role.empty();
        for (const std::wstring& role : rule.roles) known = known || role == entry.role;
        if (!known) table.Fail(row, L"未知的角色 " + entry.role);
        entries.push_back(std::move(entry));
    }
    auto list = std::make_shared<const CodeTable>(std::move(entries));
    for (const std::wstring& role : rule.roles)
        if (!list->ByRole(role)) table.Fail(-1, L"缺少角色为 " + role + L" 的项");
    // Having both roles isn't enough here, their positions count too. The least of 2 entries in
    // kRules makes indexes 0 and 1 valid.
    if (rule.kind == CodeListKind::DeclareKind &&
        (list->Entries()[0].role != L"annual" || list->Entries()[1].role != L"departure"))
        table.Fail(-1, L"第一项应为年度申报（annual），第二项应为离职离境清算（departure）");
    return list;
}

}  // namespace

const CodeEntry* CodeTable::ByCode(std::wstring_view code) const {
    for (const CodeEntry& entry : entries_)
        if (entry.code == code) return &entry;
    return nullptr;
}

const CodeEntry* CodeTable::ByName(std::wstring_view name) const {
    for (const CodeEntry& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

const CodeEntry* CodeTable::ByRole(std::wstring_view role) const {
    for (const CodeEntry& entry : entries_)
        if (entry.role == role) return &entry;
    return nullptr;
}

int CodeTable::IndexOfCode(std::wstring_view code) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].code == code) return static_cast<int>(i);
    return -1;
}

// Line i is the entry at index i, as IndexOfCode counts, with no break after the last: names A and
// B give A, CR LF, B.
std::wstring CodeTable::ListText() const {
    std::wstring text;
    for (size_t i = 0; i < entries_.size(); ++i) text += (i ? L"\r\n" : L"") + entries_[i].name;
    return text;
}

void CodeTables::Load(const DataFile& file, Store&) {
    for (const ListRule& rule : kRules) tables_.emplace_back(rule.kind, ReadList(file, rule));
}

std::shared_ptr<const CodeTable> CodeTables::Table(CodeListKind kind) const {
    for (const auto& [known, table] : tables_)
        if (known == kind) return table;
    return nullptr;
}

// The reference outlives the local pointer because tables_ holds the same list. A kind without a
// rule counts as a programming error and throws, where Table returns null.
const CodeTable& CodeTables::Get(CodeListKind kind) const {
    const std::shared_ptr<const CodeTable> table = Table(kind);
    if (!table) throw std::logic_error("the stand-in asked for a code list the dictionary doesn't have");
    return *table;
}

}  // namespace standin
