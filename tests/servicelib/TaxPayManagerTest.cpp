// The tax payment manager over the sample's agreements, batches and payments:
// what the payment and history pages read, and what paying, deduction
// feedback and exporting leave for their next load.
#include <functional>

#include "FilingFixture.h"

namespace {

using TaxPayments = Filing;

std::wstring TextOf(const std::function<HRESULT(BSTR*)>& getter) { return AskText(getter).text; }

std::vector<std::wstring> StatesOf(const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
    std::vector<std::wstring> states;
    for (const auto& batch : batches)
        states.push_back(MonthAndReport(batch) + L" " + std::to_wstring(batch->GetPaymentState()));
    return states;
}

// What the payment page's start check makes of the current period's reports
// (in the order the declaration manager lists them): "pay" when one of them
// can be paid, else "paying" or "paid" when the last is filed, else "unfiled".
std::wstring StartCheckOf(const std::vector<ComPtr<IKESTRALODeclareInfo>>& all, const std::wstring& period) {
    std::vector<ComPtr<IKESTRALODeclareInfo>> reports;
    for (const auto& report : all)
        if (AskText([&](BSTR* t) { return report->GetIncomeMonth(t); }).text == period) reports.push_back(report);
    const auto any = [&](std::initializer_list<int> payments) {
        for (const auto& report : reports)
            for (int payment : payments)
                if (report->GetDeclareResultState() == kDeclareResultDeclared && report->GetPaymentState() == payment &&
                    report->GetTaxpayerCount() != 0)
                    return true;
        return false;
    };
    if (any({kPaymentNone, kPaymentFailed})) return L"pay";
    if (reports.empty() || reports.back()->GetReportState() != kReportSent) return L"unfiled";
    return any({kPaymentUnconfirmed}) ? L"paying" : L"paid";
}

}  // namespace

TEST_F(TaxPayments, TheAgentHasTwoValidAgreementsAndTheFirstIsItsOwn) {
    ComPtr<ITaxPayG3XYItems> agreements;
    ASSERT_EQ(pay->NewAgreementList(agreements.Put()), S_OK);
    ITaxPayG3XYItems* same = agreements.Get();
    ASSERT_EQ(pay->GetAgreements(&same, nullptr), 0);
    EXPECT_EQ(same, agreements.Get());
    const auto all = Elements<ITaxPayG3XYItem>(agreements.Get());
    ASSERT_EQ(all.size(), 3u);
    const struct {
        const wchar_t* number;
        const wchar_t* bank;
        BOOL valid;
    } cases[] = {
        {L"3101150000001234", L"中国工商银行上海浦东分行", TRUE},
        {L"3101150000005678", L"招商银行上海分行营业部", TRUE},
        {L"3101150000000999", L"中国银行上海自贸区分行", FALSE},
    };
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(TextOf([&](BSTR* t) { return all[i]->GetAgreementNo(t); }), cases[i].number);
        EXPECT_EQ(TextOf([&](BSTR* t) { return all[i]->GetBank(t); }), cases[i].bank);
        EXPECT_EQ(all[i]->IsValid(), cases[i].valid) << i;
        EXPECT_EQ(FieldText(all[i].Get(), L"SFXYH"), cases[i].number);
    }
    ComPtr<IKjywrInfo> agent = Global(&IGlobalAccess::GetKjywrInfo);
    const std::wstring own = TextOf([&](BSTR* t) { return agent->GetMatchKey(t); });
    EXPECT_EQ(TextOf([&](BSTR* t) { return all[0]->GetMatchKey(t); }), own);
    EXPECT_NE(TextOf([&](BSTR* t) { return all[1]->GetMatchKey(t); }), own);
    EXPECT_EQ(TextOf([&](BSTR* t) { return all[0]->GetAccountName(t); }), L"示例外资科技（上海）有限公司");
    EXPECT_EQ(TextOf([&](BSTR* t) { return all[0]->GetAccount(t); }), L"1001234509876543210");
}

TEST_F(TaxPayments, PayableBatchesAreThoseOfDeclaredReportsInTheMonthsAsked) {
    const struct {
        const wchar_t* from;
        const wchar_t* to;
        std::vector<std::wstring> listed;
        const wchar_t* message;
    } cases[] = {
        {L"", L"", {L"202403 R202403-02-YF", L"202312 R202312-02"}, L""},
        {L"202403", L"202403", {L"202403 R202403-02-YF"}, L""},
        {L"202312", L"", {L"202403 R202403-02-YF", L"202312 R202312-02"}, L""},
        {L"", L"202401", {L"202312 R202312-02"}, L""},
        {L"202401", L"202402", {}, L"所选所得月份没有需要缴纳的税款。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Listed(Payable(Condition(c.from, c.to).Get())), c.listed) << c.from << L"-" << c.to;
        EXPECT_EQ(LastOf(pay).text, c.message);
    }
    ComPtr<ITaxPayG3PCItems> kept;
    ASSERT_EQ(pay->QueryPayableBatches(kept.Put(), nullptr, nullptr), 0);
    ITaxPayG3PCItems* same = kept.Get();
    EXPECT_EQ(pay->QueryPayableBatches(&same, Condition(L"2024年03", L"").Get(), nullptr), -1);
    EXPECT_EQ(LastOf(pay).text, L"所属期“2024年03”无效");
    EXPECT_EQ(kept->GetCount(), 2);

    const ComPtr<ITaxPayG3PCItem> batch = Elements<ITaxPayG3PCItem>(kept.Get())[0];
    EXPECT_EQ(Cents(batch->GetAmountToPay()), 842000);
    EXPECT_EQ(Cents(batch->GetDeductAmount()), 842000);
    EXPECT_EQ(batch->GetDeadline(), Day(2024, 4, 15));
    EXPECT_EQ(batch->GetPaymentState(), kPaymentNone);
    EXPECT_EQ(batch->GetPaymentDate(), 0);
    EXPECT_FALSE(batch->IsSettled());
    ComPtr<ITaxPayG3XYItem> none;
    EXPECT_EQ(batch->GetAgreement(none.Put()), S_FALSE);
    EXPECT_FALSE(none);
    EXPECT_EQ(FieldText(batch.Get(), L"YBTSE"), L"8420.00");
    ComPtr<ITaxPayG3ZSPMItems> items;
    ASSERT_EQ(batch->GetZSPMItems(items.Put()), S_OK);
    const auto item = Elements<ITaxPayG3ZSPMItem>(items.Get());
    ASSERT_EQ(item.size(), 2u);
    EXPECT_EQ(TextOf([&](BSTR* t) { return item[1]->GetItemName(t); }), L"工资薪金所得（全年一次性奖金）");
    EXPECT_EQ(Cents(item[1]->GetRate()), 1000);
    EXPECT_EQ(item[1]->GetPeriodStart(), Day(2024, 1, 1));
    EXPECT_EQ(item[1]->GetPeriodEnd(), Day(2024, 3, 31));
    EXPECT_EQ(Cents(item[1]->GetAmountToPay()), 152000);
    EXPECT_EQ(item[1]->GetDeadline(), Day(2024, 4, 15));

    const std::pair<int, const wchar_t*> texts[] = {
        {kPaymentNone, L"未缴款"}, {kPaymentDone, L"缴款成功"}, {kPaymentFailed, L"缴款失败"},
        {kPaymentUnconfirmed, L"已缴款未反馈"}, {9, L""}};
    for (const auto& [state, text] : texts)
        EXPECT_EQ(TextOf([&, state = state](BSTR* t) { return batch->GetPaymentStateText(state, t); }), text);

    VARIANT bad;
    bad.vt = VT_BSTR;
    bad.bstrVal = SysAllocString(L"abc");
    EXPECT_EQ(batch->SetValueByName(L"YBTSE", &bad), DISP_E_TYPEMISMATCH);
    VariantClear(&bad);
    EXPECT_EQ(FieldText(batch.Get(), L"YBTSE"), L"8420.00");
}

TEST_F(TaxPayments, APaymentMovesTheBatchToTheHistoryAndItsFeedbackConfirmsIt) {
    ComPtr<ITaxPayG3XYItems> agreements;
    ASSERT_EQ(pay->GetAgreements(agreements.Put(), nullptr), 0);
    const ComPtr<ITaxPayG3XYItem> own = Elements<ITaxPayG3XYItem>(agreements.Get())[0];
    ComPtr<ITaxPayG3PCItems> checked;
    ASSERT_EQ(pay->NewBatchList(checked.Put()), S_OK);
    checked->AddItem(Payable()[0].Get());
    ITaxPayG3PCItems* same = checked.Get();
    ASSERT_EQ(pay->PayTax(own.Get(), &same, nullptr), 0);
    EXPECT_EQ(same, checked.Get());
    EXPECT_EQ(LastOf(pay).text, L"2024年03月【境外人员离职离境清算申报表（研发部）】扣款请求已发送，扣款金额8420.00元。");
    const auto paid = Elements<ITaxPayG3PCItem>(checked.Get());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]->GetPaymentState(), kPaymentUnconfirmed);
    EXPECT_EQ(paid[0]->GetPaymentDate(), Today());
    EXPECT_EQ(Cents(paid[0]->GetAmountPaid()), 842000);
    EXPECT_EQ(Cents(paid[0]->GetFeedbackAmount()), 0);
    ComPtr<ITaxPayG3XYItem> used;
    ASSERT_EQ(paid[0]->GetAgreement(used.Put()), S_OK);
    EXPECT_EQ(TextOf([&](BSTR* t) { return used->GetAgreementNo(t); }), L"3101150000001234");

    EXPECT_EQ(Listed(Payable()), std::vector<std::wstring>{L"202312 R202312-02"});
    EXPECT_EQ(StatesOf(History()).back(), L"202403 R202403-02-YF 5");
    const ComPtr<IKESTRALODeclareInfo> report = Report(L"R202403-02-YF");
    EXPECT_EQ(report->GetPaymentState(), kPaymentUnconfirmed);
    EXPECT_FALSE(report->CanVoid());
    EXPECT_FALSE(report->CanUndo());
    EXPECT_TRUE(report->CanCorrect());
    EXPECT_EQ(TextOf([&](BSTR* t) { return report->GetDeductionFeedback(t); }), L"已发起扣款8420.00元，等待税局扣款反馈");

    ASSERT_EQ(pay->FetchPaymentFeedback(Condition().Get(), checked.Get(), nullptr), 0);
    EXPECT_EQ(LastOf(pay).text, L"2024年03月【境外人员离职离境清算申报表（研发部）】：扣款成功，实缴税额8420.00元。");
    const ComPtr<ITaxPayG3PCItem> confirmed = History().back();
    EXPECT_EQ(confirmed->GetPaymentState(), kPaymentDone);
    EXPECT_EQ(Cents(confirmed->GetFeedbackAmount()), 842000);
    EXPECT_TRUE(confirmed->IsSettled());
    ComPtr<ITaxPayG3ZSPMItems> items;
    confirmed->GetZSPMItems(items.Put());
    for (const auto& item : Elements<ITaxPayG3ZSPMItem>(items.Get()))
        EXPECT_EQ(Cents(item->GetAmountPaid()), Cents(item->GetAmountToPay()));
    EXPECT_EQ(Report(L"R202403-02-YF")->GetPaymentState(), kPaymentDone);
    EXPECT_EQ(TextOf([&](BSTR* t) { return Report(L"R202403-02-YF")->GetDeductionFeedback(t); }),
              L"扣款成功，实缴税额8420.00元");
    ASSERT_EQ(pay->FetchPaymentFeedback(Condition().Get(), checked.Get(), nullptr), 0);
    EXPECT_EQ(LastOf(pay).text, L"2024年03月【境外人员离职离境清算申报表（研发部）】：已缴款成功，实缴税额8420.00元。");
    EXPECT_EQ(Calls({L"PayTax", L"FetchPaymentFeedback"}),
              (std::vector<std::wstring>{L"PayTax\t3101150000001234\tPC202403-02-YF",
                                         L"FetchPaymentFeedback\tPC202403-02-YF",
                                         L"FetchPaymentFeedback\tPC202403-02-YF"}));
}

TEST_F(TaxPayments, APaymentThatCannotBeMadeIsRefusedByNameAndNothingChanges) {
    ComPtr<ITaxPayG3XYItems> agreements;
    pay->GetAgreements(agreements.Put(), nullptr);
    const auto all = Elements<ITaxPayG3XYItem>(agreements.Get());
    auto listOf = [&](const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
        ComPtr<ITaxPayG3PCItems> list;
        pay->NewBatchList(list.Put());
        for (const auto& batch : batches) list->AddItem(batch.Get());
        return list;
    };
    const auto payable = Payable();
    const auto history = History();
    const struct {
        const char* name;
        ITaxPayG3XYItem* agreement;
        ComPtr<ITaxPayG3PCItems> batches;
        bool none;
        const wchar_t* refusal;
    } cases[] = {
        {"invalid agreement", all[2].Get(), listOf({payable[0]}), false, L"三方协议3101150000000999已失效，不能扣款。"},
        {"no agreement", nullptr, listOf({payable[0]}), false, L"请选择一条三方协议。"},
        {"no list", all[0].Get(), nullptr, true, L"请选择需要缴款的记录。"},
        {"empty list", all[0].Get(), listOf({}), false, L"请选择需要缴款的记录。"},
        {"paid already", all[0].Get(), listOf({payable[1], history[0]}), false,
         L"2023年03月【境外人员年度申报表】不是待缴款的记录。"},
    };
    for (const auto& c : cases) {
        ITaxPayG3PCItems* given = c.batches.Get();
        EXPECT_EQ(pay->PayTax(c.agreement, c.none ? nullptr : &given, nullptr), -1) << c.name;
        EXPECT_EQ(LastOf(pay).text, c.refusal) << c.name;
        if (c.batches) {
            EXPECT_EQ(given, c.batches.Get());
        }
    }
    EXPECT_EQ(cases[4].batches->GetCount(), 2);
    EXPECT_EQ(StatesOf(Payable()), (std::vector<std::wstring>{L"202403 R202403-02-YF 0", L"202312 R202312-02 2"}));
    EXPECT_EQ(History().size(), 5u);

    EXPECT_EQ(pay->FetchPaymentFeedback(nullptr, listOf({payable[1]}).Get(), nullptr), -1);
    EXPECT_EQ(LastOf(pay).text, L"2023年12月【境外人员离职离境清算申报表】还没有缴款，没有扣款反馈。");
    EXPECT_EQ(Calls({L"PayTax", L"FetchPaymentFeedback"}), std::vector<std::wstring>{});
}

TEST_F(TaxPayments, FeedbackOnNoBatchesConfirmsEveryPaymentWaitingInTheMonths) {
    ASSERT_EQ(pay->FetchPaymentFeedback(Condition(L"202301", L"202312").Get(), nullptr, nullptr), 0);
    EXPECT_EQ(LastOf(pay).text, L"没有需要获取扣款反馈的缴款记录。");
    EXPECT_EQ(Report(L"R202402-02")->GetPaymentState(), kPaymentUnconfirmed);
    ASSERT_EQ(pay->FetchPaymentFeedback(Condition(L"202401", L"").Get(), nullptr, nullptr), 0);
    EXPECT_EQ(LastOf(pay).text, L"2024年02月【境外人员离职离境清算申报表】：扣款成功，实缴税额2980.00元。");
    EXPECT_EQ(Report(L"R202402-02")->GetPaymentState(), kPaymentDone);
    EXPECT_EQ(StatesOf(History()), (std::vector<std::wstring>{L"202303 R202303-01 1", L"202311 R202311-02-SC 1",
                                                             L"202401 R202401-02 1", L"202402 R202402-02 1",
                                                             L"202403 R202403-02 1"}));
    EXPECT_EQ(pay->FetchPaymentFeedback(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(LastOf(pay).text, L"没有需要获取扣款反馈的缴款记录。");
    EXPECT_EQ(Calls({L"FetchPaymentFeedback"}),
              (std::vector<std::wstring>{L"FetchPaymentFeedback", L"FetchPaymentFeedback", L"FetchPaymentFeedback"}));
}

TEST_F(TaxPayments, TheHistoryAnswersTheMonthsTheStateAndTheWholeDaysOfPayment) {
    using Fill = std::function<void(ITaxPayG3PCQueryCondition*)>;
    const struct {
        const char* name;
        Fill fill;
        std::vector<std::wstring> listed;
    } cases[] = {
        {"nothing", [](auto*) {},
         {L"202303 R202303-01", L"202311 R202311-02-SC", L"202401 R202401-02", L"202402 R202402-02",
          L"202403 R202403-02"}},
        {"confirmed", [](auto* c) { c->SetPaymentState(kPaymentDone); },
         {L"202303 R202303-01", L"202311 R202311-02-SC", L"202401 R202401-02", L"202403 R202403-02"}},
        {"unconfirmed", [](auto* c) { c->SetPaymentState(kPaymentUnconfirmed); }, {L"202402 R202402-02"}},
        {"months", [](auto* c) {
             c->SetMonthFrom(L"202311");
             c->SetMonthTo(L"202401");
         },
         {L"202311 R202311-02-SC", L"202401 R202401-02"}},
        {"February", [](auto* c) {
             c->SetPaymentDateFrom(Day(2024, 2, 1));
             c->SetPaymentDateTo(Day(2024, 2, 29));
         },
         {L"202401 R202401-02", L"202402 R202402-02"}},
        {"one day", [](auto* c) {
             c->SetPaymentDateFrom(Day(2024, 2, 8) + 0.75);
             c->SetPaymentDateTo(Day(2024, 2, 8) + 0.1);
         },
         {L"202402 R202402-02"}},
        {"days reversed", [](auto* c) {
             c->SetPaymentDateFrom(Day(2024, 3, 1));
             c->SetPaymentDateTo(Day(2024, 2, 1));
         },
         {}},
        {"cleared", [](auto* c) {
             c->SetPaymentState(kPaymentUnconfirmed);
             c->SetMonthFrom(L"202401");
             c->SetPaymentDateFrom(Day(2030, 1, 1));
             c->Clear();
         },
         {L"202303 R202303-01", L"202311 R202311-02-SC", L"202401 R202401-02", L"202402 R202402-02",
          L"202403 R202403-02"}},
    };
    for (const auto& c : cases) {
        ComPtr<ITaxPayG3PCQueryCondition> condition = Condition();
        c.fill(condition.Get());
        EXPECT_EQ(Listed(History(condition.Get())), c.listed) << c.name;
        EXPECT_EQ(LastOf(pay).text, c.listed.empty() ? L"没有符合条件的缴款记录。" : L"") << c.name;
    }
    ComPtr<ITaxPayG3PCItems> none;
    EXPECT_EQ(pay->QueryPaymentHistory(Condition(L"abc").Get(), none.Put(), nullptr), -1);
    EXPECT_EQ(LastOf(pay).text, L"所属期“abc”无效");

    const auto history = History();
    const ComPtr<ITaxPayG3PCItem> byDepartment = history[1], differing = history[2], annual = history[0];
    EXPECT_FALSE(byDepartment->IsSettled());
    EXPECT_EQ(Cents(byDepartment->GetAmountPaid()), Cents(byDepartment->GetFeedbackAmount()));
    ComPtr<ITaxPayG3ZSPMItems> items;
    byDepartment->GetZSPMItems(items.Put());
    EXPECT_EQ(items->GetCount(), 2);
    ComPtr<ITaxPayG3XYItem> agreement;
    ASSERT_EQ(byDepartment->GetAgreement(agreement.Put()), S_OK);
    EXPECT_EQ(TextOf([&](BSTR* t) { return agreement->GetBank(t); }), L"招商银行上海分行营业部");
    EXPECT_FALSE(differing->IsSettled());
    EXPECT_EQ(Cents(differing->GetAmountPaid()), 35000);
    EXPECT_EQ(Cents(differing->GetFeedbackAmount()), 30000);
    EXPECT_TRUE(annual->IsSettled());
    EXPECT_EQ(annual->GetAgreement(agreement.Put()), S_FALSE);
    EXPECT_FALSE(agreement);
    EXPECT_EQ(annual->GetPaymentDate(), Day(2023, 3, 30));
}

TEST_F(TaxPayments, AnExportWritesTheLayoutOfItsKindAndRecordsIt) {
    TempDir folder;
    const auto payable = Payable();
    const auto history = History();
    auto listOf = [&](const std::vector<ComPtr<ITaxPayG3PCItem>>& batches) {
        ComPtr<ITaxPayG3PCItems> list;
        pay->NewBatchList(list.Put());
        for (const auto& batch : batches) list->AddItem(batch.Get());
        return list.As<IItems>();
    };
    ComPtr<ITaxPayG3ZSPMItems> details;
    history[1]->GetZSPMItems(details.Put());
    const struct {
        const wchar_t* kind;
        ComPtr<IItems> items;
        std::vector<std::wstring> rows;
    } cases[] = {
        {L"JKMX", listOf(payable),
         {L"所得月份\t申报表\t征收品目\t税率\t税款所属期起\t税款所属期止\t应补（退）税额\t缴款期限",
          L"2024年03月\t境外人员离职离境清算申报表（研发部）\t\t\t\t\t8420.00\t2024-04-15",
          L"\t\t工资薪金所得\t25.00%\t2024-01-01\t2024-03-31\t6900.00\t2024-04-15",
          L"\t\t工资薪金所得（全年一次性奖金）\t10.00%\t2024-01-01\t2024-03-31\t1520.00\t2024-04-15",
          L"2023年12月\t境外人员离职离境清算申报表\t\t\t\t\t5640.00\t2024-01-15",
          L"\t\t工资薪金所得\t20.00%\t2023-01-01\t2023-12-31\t5640.00\t2024-01-15"}},
        {L"LSCX_PC", listOf({history[0], history[3]}),
         {L"所得月份\t申报表\t应补（退）税额\t实缴税额\t缴款日期\t缴款状态",
          L"2023年03月\t境外人员年度申报表\t15230.00\t15230.00\t2023-03-30\t缴款成功",
          L"2024年02月\t境外人员离职离境清算申报表\t2980.00\t2980.00\t2024-02-08\t已缴款未反馈"}},
        {L"LSCX_MX", details.As<IItems>(),
         {L"征收品目\t税率\t税款所属期起\t税款所属期止\t应补（退）税额\t实缴税额\t缴款期限",
          L"工资薪金所得\t20.00%\t2023-01-01\t2023-11-30\t1500.00\t1500.00\t2023-12-15",
          L"工资薪金所得（全年一次性奖金）\t10.00%\t2023-01-01\t2023-11-30\t380.00\t380.00\t2023-12-15"}},
    };
    std::vector<std::wstring> expectedCalls;
    for (const auto& c : cases) {
        const std::wstring path = folder.Path() + c.kind + L".xls";
        WriteBytes(path, "an older file");
        ComPtr<IExportRequest> request = Create<IExportRequest>();
        ASSERT_TRUE(request);
        request->SetExportMode(1);
        request->SetFileName(path.c_str());
        request->SetKindKey(c.kind);
        request->SetItems(c.items.Get());
        EXPECT_EQ(pay->ExportToExcel(request.Get(), nullptr), 0) << c.kind;
        EXPECT_EQ(LastOf(pay).text, L"导出成功：" + path);
        const FileLines sheet = ReadLines(path);
        EXPECT_TRUE(sheet.ends) << c.kind;
        EXPECT_EQ(sheet.lines, c.rows) << c.kind;
        expectedCalls.push_back(L"ExportToExcel\t" + std::wstring(c.kind) + L"\t" + path + L"\t" +
                                std::to_wstring(c.rows.size() - 1));
    }
    EXPECT_EQ(Calls({L"ExportToExcel"}), expectedCalls);
}

TEST_F(TaxPayments, AnExportThatCannotBeWrittenIsRefusedAndWritesNothing) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"缴款信息.xls";
    ComPtr<ITaxPayG3PCItems> batches;
    pay->QueryPayableBatches(batches.Put(), nullptr, nullptr);
    ComPtr<ITaxPayG3ZSPMItems> items;
    Payable()[0]->GetZSPMItems(items.Put());
    using Change = std::function<void(IExportRequest*)>;
    const struct {
        const char* name;
        Change change;
        std::wstring refusal;
    } cases[] = {
        {"unknown layout", [](IExportRequest* r) { r->SetKindKey(L"XYZ"); }, L"未知的导出格式“XYZ”"},
        {"not a spreadsheet", [](IExportRequest* r) { r->SetExportMode(0); }, L"不支持的导出方式0。"},
        {"no file", [](IExportRequest* r) { r->SetFileName(L""); }, L"请指定导出文件。"},
        {"no items", [](IExportRequest* r) { r->SetItems(nullptr); }, L"没有需要导出的数据。"},
        {"batches as details", [](IExportRequest* r) { r->SetKindKey(L"LSCX_MX"); }, L"导出的数据不是征收品目"},
        {"details as batches", [&](IExportRequest* r) { r->SetItems(items.Get()); }, L"导出的数据不是缴款记录"},
        {"no folder", [&](IExportRequest* r) { r->SetFileName((folder.Path() + L"无此文件夹\\a.xls").c_str()); },
         L"文件无法写入：" + folder.Path() + L"无此文件夹\\a.xls"},
    };
    for (const auto& c : cases) {
        ComPtr<IExportRequest> request = Create<IExportRequest>();
        request->SetExportMode(1);
        request->SetFileName(path.c_str());
        request->SetKindKey(L"JKMX");
        request->SetItems(batches.Get());
        c.change(request.Get());
        EXPECT_EQ(pay->ExportToExcel(request.Get(), nullptr), -1) << c.name;
        EXPECT_EQ(LastOf(pay).text, c.refusal) << c.name;
    }
    EXPECT_EQ(pay->ExportToExcel(nullptr, nullptr), -1);
    EXPECT_EQ(LastOf(pay).text, L"导出请求无效。");
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Calls({L"ExportToExcel"}), std::vector<std::wstring>{});
}

TEST_F(TaxPayments, EveryOperationCanBeMadeToFailAndThenChangesNothing) {
    ComPtr<ITaxPayG3XYItems> agreements;
    pay->GetAgreements(agreements.Put(), nullptr);
    const ComPtr<ITaxPayG3XYItem> own = Elements<ITaxPayG3XYItem>(agreements.Get())[0];
    ComPtr<ITaxPayG3PCItems> batches;
    pay->QueryPayableBatches(batches.Put(), nullptr, nullptr);
    ComPtr<IExportRequest> request = Create<IExportRequest>();
    TempDir folder;
    request->SetExportMode(1);
    request->SetFileName((folder.Path() + L"a.xls").c_str());
    request->SetKindKey(L"JKMX");
    request->SetItems(batches.Get());
    const struct {
        const wchar_t* method;
        std::function<int()> run;
    } cases[] = {
        {L"GetAgreements", [&] { return pay->GetAgreements(agreements.Put(), nullptr); }},
        {L"QueryPayableBatches",
         [&] {
             ComPtr<ITaxPayG3PCItems> list;
             return pay->QueryPayableBatches(list.Put(), nullptr, nullptr);
         }},
        {L"FetchPaymentFeedback", [&] { return pay->FetchPaymentFeedback(nullptr, nullptr, nullptr); }},
        {L"ExportToExcel", [&] { return pay->ExportToExcel(request.Get(), nullptr); }},
        {L"PayTax",
         [&] {
             ITaxPayG3PCItems* list = batches.Get();
             return pay->PayTax(own.Get(), &list, nullptr);
         }},
        {L"QueryPaymentHistory",
         [&] {
             ComPtr<ITaxPayG3PCItems> list;
             return pay->QueryPaymentHistory(nullptr, list.Put(), nullptr);
         }},
    };
    for (const auto& c : cases) {
        services.FailOn(std::wstring(L"IKESTRALOTaxPayManager.") + c.method);
        EXPECT_EQ(c.run(), -1) << c.method;
        EXPECT_EQ(LastOf(pay).text, std::wstring(c.method) + L"失败（测试设定）");
        services.FailOn(L"");
    }
    EXPECT_EQ(StatesOf(Payable()), (std::vector<std::wstring>{L"202403 R202403-02-YF 0", L"202312 R202312-02 2"}));
    EXPECT_EQ(StatesOf(History())[3], L"202402 R202402-02 5");
    EXPECT_EQ(GetFileAttributesW((folder.Path() + L"a.xls").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Calls({L"PayTax", L"FetchPaymentFeedback", L"ExportToExcel"}), std::vector<std::wstring>{});

    for (const wchar_t* method : {L"NewQueryCondition", L"NewBatchList", L"NewAgreementList"})
        services.FailOn(std::wstring(L"IKESTRALOTaxPayManager.") + method);
    ComPtr<ITaxPayG3PCQueryCondition> condition;
    ComPtr<ITaxPayG3PCItems> list;
    EXPECT_EQ(pay->NewQueryCondition(condition.Put()), E_FAIL);
    EXPECT_EQ(pay->NewBatchList(list.Put()), E_FAIL);
    EXPECT_EQ(pay->NewAgreementList(agreements.Put()), E_FAIL);
    EXPECT_FALSE(condition || list || agreements);
    services.FailOn(L"");
    condition = Condition();
    services.FailOn(L"ITaxPayG3PCQueryCondition.SetMonthFrom");
    services.FailOn(L"ITaxPayG3PCItem.GetZSPMItems");
    EXPECT_EQ(condition->SetMonthFrom(L"202403"), E_FAIL);
    ComPtr<ITaxPayG3ZSPMItems> items;
    EXPECT_EQ(Elements<ITaxPayG3PCItem>(batches.Get())[0]->GetZSPMItems(items.Put()), E_FAIL);
    EXPECT_FALSE(items);
}

// The sample leads the payment page's start check through each of its answers
// for the current period as the unpaid batch is paid and confirmed.
TEST_F(TaxPayments, TheStartCheckOfThePaymentPageMeetsEachStateOfTheCurrentPeriod) {
    const auto check = [&] {
        ComPtr<IKESTRALODeclareInfos> infos;
        EXPECT_EQ(declare->GetDeclareInfos(infos.Put()), S_OK);
        return StartCheckOf(Elements<IKESTRALODeclareInfo>(infos.Get()), L"202403");
    };
    EXPECT_EQ(check(), L"pay");
    ComPtr<ITaxPayG3XYItems> agreements;
    ASSERT_EQ(pay->GetAgreements(agreements.Put(), nullptr), 0);
    ComPtr<ITaxPayG3PCItems> checked;
    ASSERT_EQ(pay->NewBatchList(checked.Put()), S_OK);
    checked->AddItem(Payable(Condition(L"202403", L"202403").Get())[0].Get());
    ITaxPayG3PCItems* same = checked.Get();
    ASSERT_EQ(pay->PayTax(Elements<ITaxPayG3XYItem>(agreements.Get())[0].Get(), &same, nullptr), 0);
    EXPECT_EQ(check(), L"paying");
    ASSERT_EQ(pay->FetchPaymentFeedback(Condition().Get(), checked.Get(), nullptr), 0);
    EXPECT_EQ(check(), L"paid");
}
