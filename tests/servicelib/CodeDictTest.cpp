// The code dictionary of the sample: every list the screens read.
#include "StandInFixture.h"

namespace {

class CodeDictionary : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        dict = Create<ICodeDict>();
        ASSERT_TRUE(dict);
    }
    ComPtr<ICodeList> List(CodeListKind kind) {
        ComPtr<ICodeList> list;
        EXPECT_EQ(dict->GetCodeList(kind, list.Put()), S_OK);
        return list;
    }
    ComPtr<ICodeDict> dict;
};

template <class I>
bool Answers(const ComPtr<ICodeList>& list) {
    return static_cast<bool>(list.As<I>());
}

}  // namespace

TEST_F(CodeDictionary, EachListAnswersItsOwnInterfaceAndNoOther) {
    const struct {
        CodeListKind kind;
        bool declareKind, itemCode, taxBurden;
    } cases[] = {
        {CodeListKind::CertType, false, false, false},  {CodeListKind::ItemCode, false, true, false},
        {CodeListKind::Country, false, false, false},   {CodeListKind::Formula, false, false, false},
        {CodeListKind::TaxBurden, false, false, true},  {CodeListKind::DonationRatio, false, false, false},
        {CodeListKind::DeclareKind, true, false, false},
    };
    for (const auto& c : cases) {
        const ComPtr<ICodeList> list = List(c.kind);
        ASSERT_TRUE(list);
        EXPECT_EQ(Answers<IDeclareKindList>(list), c.declareKind) << static_cast<int>(c.kind);
        EXPECT_EQ(Answers<IItemCodeList>(list), c.itemCode) << static_cast<int>(c.kind);
        EXPECT_EQ(Answers<ITaxBurdenList>(list), c.taxBurden) << static_cast<int>(c.kind);
        EXPECT_FALSE(Answers<IItems>(list));
    }
    ComPtr<ICodeList> none;
    EXPECT_EQ(dict->GetCodeList(static_cast<CodeListKind>(99), none.Put()), E_INVALIDARG);
    EXPECT_FALSE(none);
}

TEST_F(CodeDictionary, NamesAndCodesBothWaysAndPositions) {
    const ComPtr<ICodeList> countries = List(CodeListKind::Country);
    const struct {
        const char* call;
        TextAnswer answer;
        HRESULT result;
        const wchar_t* text;
    } cases[] = {
        {"name of 840", AskText([&](BSTR* t) { return countries->NameOfCode(L"840", t); }), S_OK, L"美国"},
        {"name of 999", AskText([&](BSTR* t) { return countries->NameOfCode(L"999", t); }), S_FALSE, L""},
        {"code of 中国香港", AskText([&](BSTR* t) { return countries->CodeOfName(L"中国香港", t); }), S_OK, L"344"},
        {"code of 美", AskText([&](BSTR* t) { return countries->CodeOfName(L"美", t); }), S_FALSE, L""},
        {"kinds", AskText([&](BSTR* t) { return List(CodeListKind::DeclareKind)->GetListText(t); }), S_OK,
         L"年度申报\r\n离职离境清算"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.result, c.result) << c.call;
        EXPECT_EQ(c.answer.text, c.text) << c.call;
    }
    const ComPtr<ICodeList> formulas = List(CodeListKind::Formula);
    EXPECT_EQ(formulas->IndexOfCode(L"4"), 3);
    EXPECT_EQ(formulas->IndexOfCode(L"9"), -1);
}

TEST_F(CodeDictionary, TheEntriesTheHostNames) {
    const ComPtr<IDeclareKindList> kinds = List(CodeListKind::DeclareKind).As<IDeclareKindList>();
    const ComPtr<IItemCodeList> rows = List(CodeListKind::ItemCode).As<IItemCodeList>();
    const ComPtr<ITaxBurdenList> burdens = List(CodeListKind::TaxBurden).As<ITaxBurdenList>();
    ASSERT_TRUE(kinds && rows && burdens);
    EXPECT_EQ(AskText([&](BSTR* t) { return kinds->GetAnnualKindCode(t); }).text, L"01");
    EXPECT_EQ(AskText([&](BSTR* t) { return kinds->GetDepartureKindCode(t); }).text, L"02");
    EXPECT_EQ(AskText([&](BSTR* t) { return rows->GetNormalWageRowCode(t); }).text, L"0101");
    EXPECT_EQ(AskText([&](BSTR* t) { return rows->GetNormalWageRowName(t); }).text, L"正常工资薪金");
    EXPECT_EQ(AskText([&](BSTR* t) { return rows->GetAnnualBonusRowCode(t); }).text, L"0103");
    EXPECT_EQ(AskText([&](BSTR* t) { return rows->GetAnnualBonusRowName(t); }).text, L"全年一次性奖金收入");
    EXPECT_EQ(AskText([&](BSTR* t) { return burdens->GetAmountBurdenCode(t); }).text, L"3");
    EXPECT_EQ(AskText([&](BSTR* t) { return burdens->GetRatioBurdenCode(t); }).text, L"4");
    const wchar_t* methods[] = {L"雇员自行负担", L"雇主全额负担", L"雇主定额负担", L"雇主定比负担"};
    for (int method = 1; method <= 4; ++method)
        EXPECT_EQ(AskText([&](BSTR* t) { return burdens->BurdenMethodText(method, t); }).text, methods[method - 1]);
    for (int method : {0, 5})
        EXPECT_EQ(AskText([&](BSTR* t) { return burdens->BurdenMethodText(method, t); }).result, E_INVALIDARG);
}

TEST_F(CodeDictionary, AListMadeToFailAnswersNothing) {
    const ComPtr<ICodeList> types = List(CodeListKind::CertType);
    services.FailOn(L"ICodeList.NameOfCode");
    const TextAnswer failed = AskText([&](BSTR* t) { return types->NameOfCode(L"208", t); });
    EXPECT_EQ(failed.result, E_FAIL);
    EXPECT_EQ(failed.text, L"");
    EXPECT_EQ(AskText([&](BSTR* t) { return types->CodeOfName(L"外国护照", t); }).text, L"208");
    services.FailOn(L"GetCodeList");
    ComPtr<ICodeList> none;
    EXPECT_EQ(dict->GetCodeList(CodeListKind::CertType, none.Put()), E_FAIL);
}
