/*
 * Checks how value objects turn a row and a text key into a variant, and how they write a variant
 * back. One kind reads record fields as text, one replaces codes with names and adds the row's
 * error text, and one works through the property table a row publishes. Reads in all the tests go
 * through Read, which raises whatever GetValue raises. For the published rows, SampleRow's table
 * says how each property is reached, and the PropValues fixture drives it through Get and Set, so
 * a test can compare the variant with the plain C++ field.
 */
#include <gtest/gtest.h>

#include "FakeRows.h"
#include "grid/PropValueObject.h"
#include "grid/PublishedObject.h"
#include "grid/VariantHolder.h"
#include "platform/ModuleError.h"

namespace {

// The type check records a failure and carries on, so a wrong variant type is reported even when
// its text would match.
std::wstring Text(const VariantHolder& v) {
    EXPECT_EQ(v.Type(), VT_BSTR);
    return VariantToText(v.Get());
}

VariantHolder Read(IPropValueObject& values, IUnknown* row, const wchar_t* key) {
    VariantHolder v;
    values.GetValue(row, key, v.Put());
    return v;
}

TEST(BusinessValueObject, ReadsEveryFieldAsTextAndWritesText) {
    FakeRecord record({{L"SRE", L"1234.50"}, {L"XM", L"张三"}});
    const ComPtr<IPropValueObject> values = NewBusinessValueObject();
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), L"SRE")), L"1234.50");
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), L"XM")), L"张三");

    const VariantHolder amount = VariantHolder::Double(12.5);
    values->SetValue(record.Row(), L"SRE", &amount.Get());
    // The number 12.5 goes in as a double but must reach the record as a BSTR.
    EXPECT_EQ(record.lastWrittenType, VT_BSTR);
    EXPECT_EQ(record.fields[L"SRE"], L"12.5");
    // Neither the reads nor the write may leave a reference on the record.
    EXPECT_EQ(record.References(), 1u);
}

TEST(BusinessValueObject, HostFailuresAndStrangersRaise) {
    FakeRecord record;
    FakeStranger stranger;
    const ComPtr<IPropValueObject> values = NewBusinessValueObject();
    // The record has no fields, so this key is missing; the next line passes an object of another
    // class as the row. Both must raise instead of giving an empty value.
    EXPECT_THROW(Read(*values.Get(), record.Row(), L"NONE"), ModuleError);
    EXPECT_THROW(Read(*values.Get(), &stranger, L"XM"), ModuleError);
}

class TaxItemErrorValues : public testing::Test {
protected:
    TaxItemErrorValues() {
        // Reads raise on an unchecked row, so the row starts out checked and with an error text;
        // single tests then change one of the two.
        record.checked = true;
        record.errorText = L"证件号码有误";
    }
    // SDXM and sdxm are both present with different values, so a lookup that ignored case would be
    // noticed.
    FakeRecord record{{{L"SDXM", L"0101"}, {L"ZZLX", L"201"}, {L"sdxm", L"plain"}, {L"XM", L"李四"}}};
    FakeCodeList itemCodes{{{L"0101", L"工资薪金"}}};
    FakeCodeList certTypes{{{L"201", L"居民身份证"}}};
    // The callables hand out pointers to the fixture's own lists. Members are destroyed in reverse
    // order, so values must stay declared after the lists to be gone before them.
    ComPtr<IPropValueObject> values{new TTaxItemBaseErrorValueObject(
        [this] { return ComPtr<ICodeList>(&itemCodes); }, [this] { return ComPtr<ICodeList>(&certTypes); })};
};

TEST_F(TaxItemErrorValues, AnswersEachKeyExactly) {
    const struct {
        const wchar_t* key;
        std::wstring expected;
    } cases[] = {
        {L"ERRORMSG", L"证件号码有误"},
        {L"SDXM", L"工资薪金"},
        {L"ZZLX", L"居民身份证"},
        {L"sdxm", L"plain"},  // not the code field: the key compares exactly
        {L"XM", L"李四"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(Read(*values.Get(), record.Row(), c.key)), c.expected) << c.key;
}

TEST_F(TaxItemErrorValues, RowWithoutErrorInformationShowsEmptyText) {
    record.errorText.reset();
    // Text also checks the type, so the answer must be an empty BSTR and not a null variant.
    EXPECT_EQ(Text(Read(*values.Get(), record.Row(), L"ERRORMSG")), L"");
}

TEST_F(TaxItemErrorValues, UncheckedRowRaisesAndWritingDoesNothing) {
    record.checked = false;
    // XM is a plain field, so the check applies to the whole row and not just to ERRORMSG.
    EXPECT_THROW(Read(*values.Get(), record.Row(), L"XM"), ModuleError);
    const VariantHolder v = VariantHolder::Text(L"x");
    values->SetValue(record.Row(), L"XM", &v.Get());
    EXPECT_EQ(record.fields[L"XM"], L"李四");
}

// A row class of the module, publishing one property of each kind.
struct SampleRow : PublishedObject<SampleRow> {
    std::int32_t count = 7;
    // before and after sit on either side of narrow; a write wider than two bytes would change a
    // neighbour.
    std::uint8_t before = 0x11;
    std::uint16_t narrow = 0;
    std::uint8_t after = 0x22;
    std::int64_t wide = 0;
    double amount = 12.75;
    // stamp and day hold the same value, so any difference between their readings comes from the
    // type name in the table.
    double stamp = 45000.75;
    double day = 45000.75;
    float ratio = 0.5f;
    // The amount is 12.5, as CY counts ten-thousandths.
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

// One accessor serves for reading and writing, so both reach the same address. It is copied into
// getField and setField; callers that need different routes replace the members afterwards.
PropertyInfo Field(std::wstring name, PropKind kind, std::function<void*(void*)> field) {
    PropertyInfo info;
    info.name = std::move(name);
    info.kind = kind;
    info.getField = field;
    info.setField = field;
    return info;
}

// The ordinal type carries the width and sign of the field, which the Integer kind alone does not
// tell.
PropertyInfo Ordinal(std::wstring name, OrdinalType type, std::function<void*(void*)> field) {
    PropertyInfo info = Field(std::move(name), PropKind::Integer, std::move(field));
    info.ordinalType = type;
    return info;
}

// The type name matters beyond the float type: Double, TDateTime and tdate share one storage type
// but read differently.
PropertyInfo Real(std::wstring name, FloatType type, std::wstring typeName, std::function<void*(void*)> field) {
    PropertyInfo info = Field(std::move(name), PropKind::Float, std::move(field));
    info.floatType = type;
    info.typeName = std::move(typeName);
    return info;
}

const PropertyTable& SampleRow::Table() {
    // The table is built once, on the first call, and shared by all rows. Its accessors therefore
    // take the object as an argument instead of capturing a row.
    static const PropertyTable table = [] {
        PropertyTable t;
        t.push_back(Ordinal(L"Count", OrdinalType::SLong, FieldOf(&SampleRow::count)));
        t.push_back(Ordinal(L"Narrow", OrdinalType::UWord, FieldOf(&SampleRow::narrow)));
        t.push_back(Field(L"Wide", PropKind::Int64, FieldOf(&SampleRow::wide)));
        t.push_back(Real(L"Amount", FloatType::Double, L"Double", FieldOf(&SampleRow::amount)));
        t.push_back(Real(L"Stamp", FloatType::Double, L"TDateTime", FieldOf(&SampleRow::stamp)));
        t.push_back(Real(L"Day", FloatType::Double, L"tdate", FieldOf(&SampleRow::day)));
        t.push_back(Real(L"Ratio", FloatType::Single, L"Single", FieldOf(&SampleRow::ratio)));
        t.push_back(Real(L"Money", FloatType::Currency, L"Currency", FieldOf(&SampleRow::money)));
        t.push_back(Field(L"Name", PropKind::LongString, FieldOf(&SampleRow::name)));
        PropertyInfo code = Field(L"Code", PropKind::ShortString, FieldOf(&SampleRow::code));
        code.maxLength = 4;
        t.push_back(code);
        t.push_back(Field(L"Note", PropKind::WideString, FieldOf(&SampleRow::note)));
        t.push_back(Field(L"Flag", PropKind::Char, FieldOf(&SampleRow::flag)));
        PropertyInfo active = Ordinal(L"Active", OrdinalType::UByte, FieldOf(&SampleRow::active));
        // Ordinal has set the kind to Integer, so it is replaced here, before the entry is copied
        // into the table.
        active.kind = PropKind::Enumeration;
        active.typeName = L"Boolean";
        t.push_back(active);
        t.push_back(Field(L"Any", PropKind::Variant, FieldOf(&SampleRow::any)));
        PropertyInfo method;
        method.name = L"ViaMethod";
        method.getMethod = [](void* o, NativeValue& v) { v.ordinal = static_cast<SampleRow*>(o)->viaMethod; };
        method.setMethod = [](void* o, const NativeValue& v) {
            // The factor of 10 shows that a write went through the method: writing 4 leaves 40,
            // where a direct store would leave 4.
            static_cast<SampleRow*>(o)->viaMethod = static_cast<int>(v.ordinal) * 10;
        };
        t.push_back(method);
        // The null accessor leaves both field routes empty. Reading then gets a method and writing
        // gets a field, with no setMethod at all.
        PropertyInfo mixed = Real(L"Mixed", FloatType::Double, L"Double", nullptr);
        mixed.getMethod = [](void* o, NativeValue& v) { v.real = static_cast<SampleRow*>(o)->fieldWithMethodGetter; };
        mixed.setField = FieldOf(&SampleRow::fieldWithMethodGetter);
        t.push_back(mixed);
        return t;
    }();
    return table;
}

class PropValues : public testing::Test {
protected:
    // row refers to the object that made owns, so made has to be declared first and must keep its
    // reference for as long as row is used.
    ComPtr<SampleRow> made = MakePublished<SampleRow>();
    SampleRow& row = *made.Get();
    ComPtr<IPropValueObject> values = NewPropValueObject();
    VariantHolder Get(const wchar_t* key) { return Read(*values.Get(), &row, key); }
    void Set(const wchar_t* key, const VariantHolder& v) { values->SetValue(&row, key, &v.Get()); }
};

TEST_F(PropValues, ReadsEachKindAsItsVariant) {
    EXPECT_EQ(Get(L"Count").Type(), VT_I4);
    EXPECT_EQ(Get(L"Count").Get().lVal, 7);
    EXPECT_EQ(Get(L"Amount").Get().dblVal, 12.75);
    EXPECT_EQ(Get(L"Ratio").Type(), VT_R4);
    EXPECT_EQ(Get(L"Money").Type(), VT_CY);
    EXPECT_EQ(Get(L"Money").Get().cyVal.int64, 125000);
    EXPECT_EQ(Text(Get(L"Name")), L"abc");
    EXPECT_EQ(Text(Get(L"Note")), L"备注");
    EXPECT_EQ(Text(Get(L"Flag")), L"Y");
    // A true Boolean property reads as the integer 1, not as VARIANT_TRUE, which is -1.
    EXPECT_EQ(Get(L"Active").Get().lVal, 1);
    EXPECT_EQ(Get(L"Any").Get().lVal, 3);
}

TEST_F(PropValues, DatesAndMissingKeys) {
    EXPECT_EQ(Get(L"Stamp").Type(), VT_DATE);
    EXPECT_EQ(Get(L"Stamp").Get().date, 45000.75);
    // A date without time stays a plain double and loses its fraction: 45000.75 reads as 45000.
    EXPECT_EQ(Get(L"Day").Type(), VT_R8);
    EXPECT_EQ(Get(L"Day").Get().dblVal, 45000.0);
    // An unknown key gives null here, whereas the business value object raises. The same holds for
    // a host record, even though it has a field of that name.
    EXPECT_TRUE(Get(L"NoSuchProperty").IsNull());
    FakeRecord hostRow(std::map<std::wstring, std::wstring>{{L"XM", L"x"}});
    EXPECT_TRUE(Read(*values.Get(), hostRow.Row(), L"XM").IsNull());
}

TEST_F(PropValues, WritesAtThePropertysOwnWidth) {
    // 70000 does not fit in 16 bits, so the low part is stored: 70000 - 65536 = 4464. The write
    // must neither raise nor spill into the bytes beside it.
    Set(L"Narrow", VariantHolder::Int(70000));
    EXPECT_EQ(row.narrow, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(row.before, 0x11);
    EXPECT_EQ(row.after, 0x22);
    // All eight bytes differ, so a lost or swapped half would show.
    Set(L"Wide", VariantHolder::Int64(0x0102030405060708LL));
    EXPECT_EQ(row.wide, 0x0102030405060708LL);
}

TEST_F(PropValues, ConvertsWhatItWrites) {
    // Empty text and null are written as zero, while text such as "abc" raises, as the last line
    // checks.
    Set(L"Count", VariantHolder::Text(L""));
    EXPECT_EQ(row.count, 0);
    Set(L"Amount", VariantHolder::Null());
    EXPECT_EQ(row.amount, 0.0);
    // The property's maxLength is 4, so the text is cut to its first four characters without an
    // error.
    Set(L"Code", VariantHolder::Text(L"ABCDEFG"));
    EXPECT_EQ(row.code, "ABCD");
    Set(L"Flag", VariantHolder::Text(L""));
    EXPECT_EQ(row.flag, '\0');
    Set(L"ViaMethod", VariantHolder::Text(L"4"));
    EXPECT_EQ(row.viaMethod, 40);
    Set(L"Mixed", VariantHolder::Double(9));
    // Mixed pairs a read method with a write field, and writing 9 through it leaves the field at 1
    // without raising.
    EXPECT_EQ(row.fieldWithMethodGetter, 1.0);
    EXPECT_THROW(Set(L"Count", VariantHolder::Text(L"abc")), ModuleError);
}

}  // namespace
