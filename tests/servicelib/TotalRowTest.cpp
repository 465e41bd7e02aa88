// A sheet's total row as the host keeps it: a new empty row that a list of
// a record's rows holds carries the sums of the amounts the host derives on
// those rows, and follows an edit accepted into one of them.
#include <string>

#include "AnnualFixture.h"

namespace {

// A money text of the stand-in ("-750.00") in cents.
long long Cents(const std::wstring& text) {
    std::wstring digits;
    for (wchar_t c : text)
        if (c != L'.') digits += c;
    return std::stoll(digits);
}

ComPtr<IBusinessObject> WagesOf(const ComPtr<IKESTRALOTaxDetailItem>& row) {
    ComPtr<ISDQRSInfo> wages;
    row->GetSDQRSInfo(wages.Put());
    return wages.As<IBusinessObject>();
}

class TotalRow : public AnnualTax {
protected:
    // The sheets' way: the record's rows, then a new empty row, in a new list.
    void Hold(const ComPtr<IKESTRALOTaxSummaryItem>& of) {
        record = of;
        ASSERT_EQ(manager->NewDetailRows(list.Put()), S_OK);
        ASSERT_EQ(manager->NewDetailRow(total.Put()), S_OK);
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ASSERT_EQ(record->GetDetailItems(rows.Put()), S_OK);
        for (LONG i = 0; i < rows->GetCount(); ++i) {
            ComPtr<IBusinessObject> row;
            ASSERT_EQ(rows->GetItem(i, row.Put()), S_OK);
            ASSERT_EQ(list->AddItem(row.Get()), S_OK);
        }
        ASSERT_EQ(list->AddItem(total.Get()), S_OK);
    }

    // The editor's accepted edit of one wage amount: a work copy recomputed,
    // then assigned back into the record's row.
    void EditWage(const wchar_t* month, const wchar_t* key, const wchar_t* text) {
        const ComPtr<IKESTRALOTaxDetailItem> row = RowOf(record, month);
        ComPtr<IKESTRALOTaxDetailItem> work;
        ASSERT_EQ(manager->NewDetailRow(work.Put()), S_OK);
        ASSERT_EQ(work->Assign(row.Get()), S_OK);
        ASSERT_EQ(SetText(WagesOf(work).Get(), key, text), S_OK);
        BSTR field = nullptr, message = nullptr;
        const int answer = record->CalculateTax(work.Get(), &field, &message);
        Taken(field);
        const std::wstring why = Taken(message);
        ASSERT_EQ(answer, 0) << why;
        ASSERT_EQ(row->Assign(work.Get()), S_OK);
    }

    std::wstring TotalIncome() { return ValueOf(SettlementOf(total).Get(), L"SRE_CJ"); }

    ComPtr<IKESTRALOTaxSummaryItem> record;
    ComPtr<IKESTRALOTaxDetailItems> list;
    ComPtr<IKESTRALOTaxDetailItem> total;
};

}  // namespace

// John Smith's 2023: twelve months of 57500 and December's bonus of 150000.
TEST_F(TotalRow, CarriesTheSumsOfTheDerivedAmountsAndFollowsAnAcceptedEdit) {
    Hold(Stored(L"R001"));
    EXPECT_EQ(TotalIncome(), L"840000.00");
    EXPECT_EQ(ValueOf(WagesOf(total).Get(), L"JNSD"), L"726000.00");
    // The entered amounts stay the sheets' to sum; rates don't add up.
    EXPECT_EQ(ValueOf(WagesOf(total).Get(), L"JNSDJNZF"), L"0.00");
    ASSERT_EQ(SetText(SettlementOf(total).Get(), L"SL", L"45"), S_OK);

    EditWage(L"202301", L"JNSDJNZF", L"43000");
    EditWage(L"202302", L"JWSDJWZF", L"8000.5");
    EXPECT_EQ(TotalIncome(), L"841000.50");
    EXPECT_EQ(ValueOf(WagesOf(total).Get(), L"JNSD"), L"727000.00");
    EXPECT_EQ(ValueOf(SettlementOf(total).Get(), L"SL"), L"45.00");
    // Every derived settlement amount is the sum of the rows', the edited
    // ones' new values included.
    ComPtr<IKESTRALOTaxDetailItems> rows;
    ASSERT_EQ(record->GetDetailItems(rows.Put()), S_OK);
    for (const wchar_t* key : {L"SRE_CJ", L"SRE", L"FYKCBZ", L"ZYKCJZE", L"YNSSDE", L"YNSE", L"YBTSE"}) {
        long long sum = 0;
        for (LONG i = 0; i < rows->GetCount(); ++i) {
            ComPtr<IBusinessObject> item;
            rows->GetItem(i, item.Put());
            sum += Cents(ValueOf(SettlementOf(item.As<IKESTRALOTaxDetailItem>()).Get(), key));
        }
        EXPECT_EQ(Cents(ValueOf(SettlementOf(total).Get(), key)), sum) << key;
    }
}

// Out of its list the row keeps what it last carried, also once the list is
// gone; a row given a row code is a month's row and is computed as one.
TEST_F(TotalRow, OutOfItsListOrFilledTheRowSumsNothing) {
    Hold(Stored(L"R001"));
    EXPECT_EQ(TotalIncome(), L"840000.00");
    ASSERT_EQ(list->ClearItems(), S_OK);
    EditWage(L"202301", L"JNSDJNZF", L"43000");
    EXPECT_EQ(TotalIncome(), L"840000.00");
    ASSERT_EQ(list->AddItem(total.Get()), S_OK);
    EXPECT_EQ(TotalIncome(), L"0.00");
    list = nullptr;
    EXPECT_EQ(TotalIncome(), L"0.00");

    Hold(Stored(L"R001"));
    ASSERT_EQ(SetText(total.Get(), L"SDXM", L"0101"), S_OK);
    EXPECT_EQ(TotalIncome(), L"0.00");
}
