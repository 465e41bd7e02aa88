#pragma once
// The declaration and tax payment managers as the filing pages meet them: the
// reports and batches by their keys in the sample, read afresh the way a page
// reloads, and the last result each manager leaves.
#include <map>

#include "StandInFixture.h"
#include "contracts/Declaration.h"
#include "contracts/TaxPayment.h"

struct LastResultSeen {
    int kind;
    std::wstring text;
};

template <class Manager>
LastResultSeen LastOf(const ComPtr<Manager>& manager) {
    ComPtr<IOperationResult> result;
    if (FAILED(manager->GetLastResult(result.Put())) || !result) return {-1, L"(no result)"};
    return {result->GetResultKind(), AskText([&](BSTR* t) { return result->GetResultText(t); }).text};
}

template <class Element>
std::vector<ComPtr<Element>> Elements(IItems* list) {
    std::vector<ComPtr<Element>> elements;
    for (LONG i = 0; list && i < list->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        EXPECT_EQ(list->GetItem(i, item.Put()), S_OK);
        elements.push_back(item.As<Element>());
    }
    return elements;
}

inline std::wstring FieldText(IBusinessObject* record, const wchar_t* key) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(record->GetValueByName(key, &value))) return L"(none)";
    std::wstring text = value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"(not text)";
    VariantClear(&value);
    return text;
}

inline LONGLONG Cents(CY amount) { return amount.int64 / 100; }

inline DATE Day(int year, int month, int day) {
    SYSTEMTIME when{static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day), 0, 0, 0, 0};
    DATE value = 0;
    SystemTimeToVariantTime(&when, &value);
    return value;
}

inline DATE Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return Day(now.wYear, now.wMonth, now.wDay);
}

// A file's lines as the module reads a report: ANSI of the system code page,
// or UTF-16 after its byte-order mark; `ends` tells whether every line, the
// last included, ended in CR LF.
struct FileLines {
    std::vector<std::wstring> lines;
    bool ends = true;
};
FileLines ReadLines(const std::wstring& path);

// A batch as "<income month> <report key>".
inline std::wstring MonthAndReport(const ComPtr<ITaxPayG3PCItem>& batch) {
    return AskText([&](BSTR* t) { return batch->GetIncomeMonth(t); }).text + L" " +
           AskText([&](BSTR* t) { return batch->GetReportKey(t); }).text;
}
inline std::vector<std::wstring> Listed(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
    std::vector<std::wstring> listed;
    for (const auto& batch : batches) listed.push_back(MonthAndReport(batch));
    return listed;
}

class Filing : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        declare = Create<IKESTRALODeclareManager>();
        pay = Create<IKESTRALOTaxPayManager>();
        ASSERT_TRUE(declare && pay);
    }

    // Every report, by key, as GetDeclareInfos answers now.
    std::map<std::wstring, ComPtr<IKESTRALODeclareInfo>> Reports() {
        ComPtr<IKESTRALODeclareInfos> infos;
        EXPECT_EQ(declare->GetDeclareInfos(infos.Put()), S_OK);
        std::map<std::wstring, ComPtr<IKESTRALODeclareInfo>> byKey;
        for (const auto& info : Elements<IKESTRALODeclareInfo>(infos.Get()))
            byKey[AskText([&](BSTR* t) { return info->GetReportKey(t); }).text] = info;
        return byKey;
    }
    ComPtr<IKESTRALODeclareInfo> Report(const std::wstring& key) {
        auto reports = Reports();
        EXPECT_TRUE(reports.count(key)) << key;
        return reports[key];
    }
    // A list of the reports of these keys, as a page hands them over.
    ComPtr<IKESTRALODeclareInfos> ReportList(std::initializer_list<const wchar_t*> keys) {
        ComPtr<IKESTRALODeclareInfos> list;
        EXPECT_EQ(declare->NewDeclareInfos(list.Put()), S_OK);
        for (const wchar_t* key : keys) list->AddItem(Report(key).Get());
        return list;
    }

    ComPtr<ITaxPayG3PCQueryCondition> Condition(const wchar_t* from = L"", const wchar_t* to = L"") {
        ComPtr<ITaxPayG3PCQueryCondition> condition;
        EXPECT_EQ(pay->NewQueryCondition(condition.Put()), S_OK);
        condition->SetMonthFrom(from);
        condition->SetMonthTo(to);
        return condition;
    }
    std::vector<ComPtr<ITaxPayG3PCItem>> Payable(ITaxPayG3PCQueryCondition* condition = nullptr) {
        ComPtr<ITaxPayG3PCItems> batches;
        EXPECT_EQ(pay->QueryPayableBatches(batches.Put(), condition, nullptr), 0);
        return Elements<ITaxPayG3PCItem>(batches.Get());
    }
    std::vector<ComPtr<ITaxPayG3PCItem>> History(ITaxPayG3PCQueryCondition* condition = nullptr) {
        ComPtr<ITaxPayG3PCItems> batches;
        EXPECT_EQ(pay->QueryPaymentHistory(condition, batches.Put(), nullptr), 0);
        return Elements<ITaxPayG3PCItem>(batches.Get());
    }
    ComPtr<IKESTRALODeclareManager> declare;
    ComPtr<IKESTRALOTaxPayManager> pay;
};
