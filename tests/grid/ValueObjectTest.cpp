#include <gtest/gtest.h>

#include "FakeRows.h"
#include "grid/PropValueObject.h"
#include "grid/PublishedObject.h"
#include "grid/VariantHolder.h"
#include "platform/ModuleError.h"

namespace {

std::wstring Text(const VariantHolder& v) {
    EXPECT_EQ(v.Type(), VT_BSTR);
    return VariantToText(v.Get());
}

VariantHolder Read(IPropValueObject& values, IUnknown* row, const char* key) {
    VariantHolder v;
    values.GetValue(row, key, v.Put());
    return v;
}

TEST(BusinessValueObject, ReadsEveryFieldAsTextAndWritesText) {
    FakeRecord record({{L"SRE", L"1234.50"}, {L"XM", L"张三"}});
    const ComPtr<IPropValueObject> values = NewBusinessValueObject();
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), "SRE")), L"1234.50");
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), "XM")), L"张三");

    const VariantHolder amount = VariantHolder::Double(12.5);
    values->SetValue(record.Row(), "SRE", &amount.Get());
    EXPECT_EQ(record.lastWrittenType, VT_BSTR);
    EXPECT_EQ(record.fields[L"SRE"], L"12.5");
    EXPECT_EQ(record.References(), 1u);
}

TEST(BusinessValueObject, HostFailuresAndStrangersRaise) {
    FakeRecord record;
    FakeStranger stranger;
    const ComPtr<IPropValueObject> values = NewBusinessValueObject();
    EXPECT_THROW(Read(*values.Get(), record.Row(), "NONE"), ModuleError);
    EXPECT_THROW(Read(*values.Get(), &stranger, "XM"), ModuleError);
}

class TaxItemErrorValues : public testing::Test {
protected:
    TaxItemErrorValues() {
        record.checked = true;
        record.errorText = L"证件号码有误";
    }
    FakeRecord record{{{L"SDXM", L"0101"}, {L"ZZLX", L"201"}, {L"sdxm", L"plain"}, {L"XM", L"李四"}}};
    FakeCodeList itemCodes{{{L"0101", L"工资薪金"}}};
    FakeCodeList certTypes{{{L"201", L"居民身份证"}}};
    ComPtr<IPropValueObject> values{new TTaxItemBaseErrorValueObject(
        [this] { return ComPtr<ICodeList>(&itemCodes); }, [this] { return ComPtr<ICodeList>(&certTypes); })};
};

TEST_F(TaxItemErrorValues, AnswersEachKeyExactly) {
    const struct {
        const char* key;
        std::wstring expected;
    } cases[] = {
        {"ERRORMSG", L"证件号码有误"},
        {"SDXM", L"工资薪金"},
        {"ZZLX", L"居民身份证"},
        {"sdxm", L"plain"},  // not the code field: the key compares exactly
        {"XM", L"李四"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(Read(*values.Get(), record.Row(), c.key)), c.expected) << c.key;
}

TEST_F(TaxItemErrorValues, RowWithoutErrorInformationShowsEmptyText) {
    record.errorText.reset();
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), "ERRORMSG")), L"");
}

TEST_F(TaxItemErrorValues, UncheckedRowRaisesAndWritingDoesNothing) {
    record.checked = false;
    EXPECT_THROW(Read(*values.Get(), record.Row(), "XM"), ModuleError);
    const VariantHolder v = VariantHolder::Text(L"x");
    values->SetValue(record.Row(), "XM", &v.Get());
    EXPECT_EQ(record.fields[L"XM"], L"李四");
}

// A row class of the module, publishing one property of each kind.
struct SampleRow : PublishedObject<SampleRow> {
    std::int32_t count = 7;
    std::uint8_t before = 0x11;
    std::uint16_t narrow = 0;
    std::uint8_t after = 0x22;
    std::int64_t wide = 0;
    double amount = 12.75;
    double stamp = 45000.75;
    double day = 45000.75;
    float ratio = 0.5f;
    CY money = [] { CY c; c.int64 = 125000; return c; }();
    std::string name = "abc";
    std::string code = "AB";
    std::wstring note = L"备注";
    char flag = 'Y';
    bool active = true;
    VariantHolder any = VariantHolder::Int(3);
    int viaMethod = 0;
    double fieldWithMethodGetter = 1;

    const PropertyTable& __stdcall Properties() override { return Table(); }
    static const PropertyTable& Table();
};

PropertyInfo Field(std::string name, PropKind kind, std::function<void*(void*)> field) {
    PropertyInfo info;
    info.name = std::move(name);
    info.kind = kind;
    info.getField = field;
    info.setField = field;
    return info;
}

PropertyInfo Ordinal(std::string name, OrdinalType type, std::function<void*(void*)> field) {
    PropertyInfo info = Field(std::move(name), PropKind::Integer, std::move(field));
    info.ordinalType = type;
    return info;
}

PropertyInfo Real(std::string name, FloatType type, std::string typeName, std::function<void*(void*)> field) {
    PropertyInfo info = Field(std::move(name), PropKind::Float, std::move(field));
    info.floatType = type;
    info.typeName = std::move(typeName);
    return info;
}

const PropertyTable& SampleRow::Table() {
    static const PropertyTable table = [] {
        PropertyTable t;
        t.push_back(Ordinal("Count", OrdinalType::SLong, FieldOf(&SampleRow::count)));
        t.push_back(Ordinal("Narrow", OrdinalType::UWord, FieldOf(&SampleRow::narrow)));
        t.push_back(Field("Wide", PropKind::Int64, FieldOf(&SampleRow::wide)));
        t.push_back(Real("Amount", FloatType::Double, "Double", FieldOf(&SampleRow::amount)));
        t.push_back(Real("Stamp", FloatType::Double, "TDateTime", FieldOf(&SampleRow::stamp)));
        t.push_back(Real("Day", FloatType::Double, "tdate", FieldOf(&SampleRow::day)));
        t.push_back(Real("Ratio", FloatType::Single, "Single", FieldOf(&SampleRow::ratio)));
        t.push_back(Real("Money", FloatType::Currency, "Currency", FieldOf(&SampleRow::money)));
        t.push_back(Field("Name", PropKind::LongString, FieldOf(&SampleRow::name)));
        PropertyInfo code = Field("Code", PropKind::ShortString, FieldOf(&SampleRow::code));
        code.maxLength = 4;
        t.push_back(code);
        t.push_back(Field("Note", PropKind::WideString, FieldOf(&SampleRow::note)));
        t.push_back(Field("Flag", PropKind::Char, FieldOf(&SampleRow::flag)));
        PropertyInfo active = Ordinal("Active", OrdinalType::UByte, FieldOf(&SampleRow::active));
        active.kind = PropKind::Enumeration;
        active.typeName = "Boolean";
        t.push_back(active);
        t.push_back(Field("Any", PropKind::Variant, FieldOf(&SampleRow::any)));
        PropertyInfo method;
        method.name = "ViaMethod";
        method.getMethod = [](void* o, NativeValue& v) { v.ordinal = static_cast<SampleRow*>(o)->viaMethod; };
        method.setMethod = [](void* o, const NativeValue& v) {
            static_cast<SampleRow*>(o)->viaMethod = static_cast<int>(v.ordinal) * 10;
        };
        t.push_back(method);
        PropertyInfo mixed = Real("Mixed", FloatType::Double, "Double", nullptr);
        mixed.getMethod = [](void* o, NativeValue& v) { v.real = static_cast<SampleRow*>(o)->fieldWithMethodGetter; };
        mixed.setField = FieldOf(&SampleRow::fieldWithMethodGetter);
        t.push_back(mixed);
        return t;
    }();
    return table;
}

class PropValues : public testing::Test {
protected:
    ComPtr<SampleRow> made = MakePublished<SampleRow>();
    SampleRow& row = *made.Get();
    ComPtr<IPropValueObject> values = NewPropValueObject();
    VariantHolder Get(const char* key) { return Read(*values.Get(), &row, key); }
    void Set(const char* key, const VariantHolder& v) { values->SetValue(&row, key, &v.Get()); }
};

TEST_F(PropValues, ReadsEachKindAsItsVariant) {
    EXPECT_EQ(Get("Count").Type(), VT_I4);
    EXPECT_EQ(Get("Count").Get().lVal, 7);
    EXPECT_EQ(Get("Amount").Get().dblVal, 12.75);
    EXPECT_EQ(Get("Ratio").Type(), VT_R4);
    EXPECT_EQ(Get("Money").Type(), VT_CY);
    EXPECT_EQ(Get("Money").Get().cyVal.int64, 125000);
    EXPECT_EQ(Text(Get("Name")), L"abc");
    EXPECT_EQ(Text(Get("Note")), L"备注");
    EXPECT_EQ(Text(Get("Flag")), L"Y");
    EXPECT_EQ(Get("Active").Get().lVal, 1);
    EXPECT_EQ(Get("Any").Get().lVal, 3);
}

TEST_F(PropValues, DatesAndMissingKeys) {
    EXPECT_EQ(Get("Stamp").Type(), VT_DATE);
    EXPECT_EQ(Get("Stamp").Get().date, 45000.75);
    EXPECT_EQ(Get("Day").Type(), VT_R8);
    EXPECT_EQ(Get("Day").Get().dblVal, 45000.0);
    EXPECT_TRUE(Get("NoSuchProperty").IsNull());
    FakeRecord hostRow(std::map<std::wstring, std::wstring>{{L"XM", L"x"}});
    EXPECT_TRUE(Read(*values.Get(), hostRow.Row(), "XM").IsNull());
}

TEST_F(PropValues, WritesAtThePropertysOwnWidth) {
    Set("Narrow", VariantHolder::Int(70000));
    EXPECT_EQ(row.narrow, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(row.before, 0x11);
    EXPECT_EQ(row.after, 0x22);
    Set("Wide", VariantHolder::Int64(0x0102030405060708LL));
    EXPECT_EQ(row.wide, 0x0102030405060708LL);
}

TEST_F(PropValues, ConvertsWhatItWrites) {
    Set("Count", VariantHolder::Text(L""));
    EXPECT_EQ(row.count, 0);
    Set("Amount", VariantHolder::Null());
    EXPECT_EQ(row.amount, 0.0);
    Set("Code", VariantHolder::Text(L"ABCDEFG"));
    EXPECT_EQ(row.code, "ABCD");
    Set("Flag", VariantHolder::Text(L""));
    EXPECT_EQ(row.flag, '\0');
    Set("ViaMethod", VariantHolder::Text(L"4"));
    EXPECT_EQ(row.viaMethod, 40);
    Set("Mixed", VariantHolder::Double(9));
    EXPECT_EQ(row.fieldWithMethodGetter, 1.0);
    EXPECT_THROW(Set("Count", VariantHolder::Text(L"abc")), ModuleError);
}

}  // namespace
