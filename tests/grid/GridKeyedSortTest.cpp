// A header click sorts numbers and texts by keys read once per row: the
// order must be the one the grid's comparisons of pairs give, on values of
// every type a value object may hand out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "FakeRows.h"
#include "GridStage.h"

namespace {

// A row holding its values as typed variants, as the module's own objects do.
class TypedRow : public FakeCom<IUnknown> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown>(id, object) ? S_OK : E_NOINTERFACE;
    }
    std::map<std::wstring, VariantHolder> values;
};

class TypedValues final : public PropValueObjectBase {
public:
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override {
        VariantInit(value);
        const auto& values = static_cast<TypedRow*>(row)->values;
        const auto found = values.find(key);
        if (found == values.end()) value->vt = VT_NULL;
        else VariantCopy(value, const_cast<VARIANT*>(&found->second.Get()));
    }
    void __stdcall SetValue(RowRef, const wchar_t*, const VARIANT*) override {}
};

VariantHolder TextWith(const wchar_t* text, UINT length) {
    VariantHolder value;
    value.Get().vt = VT_BSTR;
    value.Get().bstrVal = SysAllocStringLen(text, length);
    return value;
}

// Pools of values with many equal ones; a column draws from its pool.
std::map<std::wstring, std::vector<VariantHolder>> Pools() {
    const double infinity = std::numeric_limits<double>::infinity();
    std::map<std::wstring, std::vector<VariantHolder>> pools;
    for (LONG i = -3; i <= 3; ++i) pools[L"I"].push_back(VariantHolder::Int(i));
    for (double d : {0.0, -0.0, 1.5, -1.5, 1e300, -1e-300, infinity, -infinity, 2.0})
        pools[L"R"].push_back(VariantHolder::Double(d));
    pools[L"M"] = {VariantHolder::Text(L"7"), VariantHolder::Int(7),      VariantHolder::Double(6.5),
                  VariantHolder::Currency(CY{70000}), VariantHolder::Text(L"-1"), VariantHolder::Single(7.0f)};
    for (const wchar_t* text : {L"", L"b", L"B", L"a", L"张三", L"李四", L"abcdefgh", L"abcdefgh1", L"ABCDEFGH2",
                                L"abcdefgz", L"ab"})
        pools[L"T"].push_back(VariantHolder::Text(text));
    pools[L"T"].push_back(TextWith(L"ab\0", 3));
    pools[L"T"].push_back(VariantHolder::Int(12));
    pools[L"N"] = {VariantHolder::Double(1), VariantHolder::Double(std::nan("")), VariantHolder::Double(-2),
                  VariantHolder::Double(1)};
    pools[L"U"] = {VariantHolder::Double(2), VariantHolder::Text(L"x"), VariantHolder::Double(-2),
                  VariantHolder::Null()};
    return pools;
}

TEST(GridKeyedSort, OrdersAsTheComparisonsOfPairsDo) {
    const auto pools = Pools();
    std::vector<TypedRow> rows(300);
    unsigned seed = 11;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].values[L"ID"] = VariantHolder::Int(static_cast<LONG>(i));
        for (const auto& [key, pool] : pools) {
            seed = seed * 1103515245u + 12345u;
            rows[i].values[key] = pool[(seed >> 8) % pool.size()];
        }
    }
    std::vector<IUnknown*> refs;
    for (TypedRow& row : rows) refs.push_back(&row);

    GridStage stage;
    stage.Grid().SetValueObject(ComPtr<IPropValueObject>(new TypedValues));
    stage.AddColumn(L"编号", L"ID");
    // Numbers, numbers of every type, texts; NaN and unreadable values
    // compare equal to anything.
    const std::vector<std::pair<std::wstring, std::uint8_t>> columns = {
        {L"I", sortkinds::Numeric}, {L"R", sortkinds::Numeric}, {L"M", sortkinds::Numeric},
        {L"T", sortkinds::TextIgnoringCase}, {L"N", sortkinds::Numeric}, {L"U", sortkinds::Numeric}};
    for (const auto& [key, kind] : columns) stage.AddColumn(key, key, 40, kind);
    stage.Build();
    stage.Refill(refs);
    stage.Show();
    for (int column = 1; column <= static_cast<int>(columns.size()); ++column) {
        // Twice: ascending from the rows' own order, then descending.
        stage.Refill(refs);
        std::vector<std::vector<std::wstring>> clicked;
        std::vector<SortDirection> directions;
        for (int click = 0; click < 2; ++click) {
            stage.ClickHeader(column);
            clicked.push_back(stage.Column(0));
            directions.push_back(stage.Main().Header().sortDirection);
        }
        EXPECT_NE(directions[0], directions[1]);
        stage.Refill(refs);
        for (int click = 0; click < 2; ++click) {
            stage.Main().SortTree(column, directions[click]);
            stage.Grid().MainViewer().ClearSortCache();
            EXPECT_EQ(clicked[click], stage.Column(0)) << columns[column - 1].first << " click " << click;
        }
    }
    stage.Refill({});
}

}  // namespace
