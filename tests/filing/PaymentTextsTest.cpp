// The pieces the payment screens read the host's records with, on records of
// the test's own: a footer's sum over fields that may not read as amounts,
// and the income month picked from a combo's text in the system code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FakeCom.h"
#include "filing/PaymentTexts.h"

namespace {

// A record whose one field answers `text`, or refuses to be read.
class OneField : public FakeCom<IBusinessObject> {
public:
    OneField(const wchar_t* text, bool readable = true) : text_(text), readable_(readable) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IBusinessObject>(id, object);
    }
    HRESULT __stdcall GetValueByName(const wchar_t*, VARIANT* value) override {
        if (!readable_) return E_INVALIDARG;
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(text_);
        return S_OK;
    }
    HRESULT __stdcall SetValueByName(const wchar_t*, const VARIANT*) override { return E_NOTIMPL; }
    BOOL __stdcall HasField(const wchar_t*) override { return TRUE; }
    HRESULT __stdcall Assign(IBusinessObject*) override { return E_NOTIMPL; }

private:
    const wchar_t* text_;
    bool readable_;
};

LONGLONG Cents(const VariantHolder& value) { return value.Get().cyVal.int64 / 100; }

}  // namespace

TEST(PaymentTexts, ASumAddsTheAmountsAndCountsWhatIsNoAmountAsNothing) {
    OneField paid(L"1234.50"), refund(L"-34.25"), words(L"abc"), empty(L""), refused(L"99.00", false);
    std::vector<ComPtr<IBusinessObject>> rows;
    for (OneField* row : {&paid, &refund, &words, &empty, &refused}) rows.emplace_back(row);
    VariantHolder sum;
    ASSERT_TRUE(PaymentFooterValue(SummaryKind::Sum, L"SJSE", rows, sum));
    EXPECT_EQ(sum.Type(), VT_CY);
    EXPECT_EQ(Cents(sum), 120025);
    VariantHolder count;
    ASSERT_TRUE(PaymentFooterValue(SummaryKind::Count, L"SDYF", rows, count));
    EXPECT_EQ(count.Get().lVal, 5);
    VariantHolder other;
    EXPECT_FALSE(PaymentFooterValue(SummaryKind::Max, L"SJSE", rows, other));
}

TEST(PaymentTexts, TheMonthIsTheYearAndTheTwoDigitsAfterTheYearSign) {
    EXPECT_EQ(MonthOfPeriodText(L"2024年03月"), L"202403");
    EXPECT_EQ(MonthOfPeriodText(L"2023年12月"), L"202312");
}
