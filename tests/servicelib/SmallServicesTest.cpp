// The smaller host services: the sample's settings and agent, and the host
// functions the pages hand over to.
#include <functional>

#include "StandInFixture.h"

namespace {

using SmallServices = StandIn;

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

TEST_F(SmallServices, MonthsRunFromJanuaryOfTheYearBeforeToTheCurrentPeriod) {
    ComPtr<ICurrentPeriod> period = Global(&IGlobalAccess::GetCurrentPeriod);
    auto months = [&] {
        return Lines(AskText([&](BSTR* t) { return period->GetMonthList(L"yyyy年MM月", nullptr, t); }).text);
    };
    std::vector<std::wstring> march = months();
    ASSERT_EQ(march.size(), 15u);
    EXPECT_EQ(march.front(), L"2023年01月");
    EXPECT_EQ(march.back(), L"2024年03月");
    ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", L"202412"));
    EXPECT_EQ(months().size(), 24u);
}

TEST_F(SmallServices, SettingsAndTheAgentAnswerWhatTheSampleSays) {
    ComPtr<ISysParams> params = Global(&IGlobalAccess::GetSysParams);
    ComPtr<IKjywrInfo> agent = Global(&IGlobalAccess::GetKjywrInfo);
    ComPtr<IMenuManager> menu = Create<IMenuManager>();
    ASSERT_TRUE(params && agent && menu);
    auto text = [](std::function<HRESULT(BSTR*)> call) { return AskText(call).text; };
    const struct {
        const wchar_t* setting;
        const wchar_t* value;
        std::function<std::wstring()> answer;
        const wchar_t* sample;
    } cases[] = {
        {L"SendCountdown", L"45", [&] { return std::to_wstring(params->GetSendCountdown()); }, L"60"},
        {L"FeedbackTicks", L"3", [&] { return std::to_wstring(params->GetFeedbackTicks()); }, L"30"},
        {L"PaymentMode", L"1", [&] { return std::to_wstring(params->GetPaymentMode()); }, L"0"},
        {L"PensionColumnVisible", L"0", [&] { return std::to_wstring(params->SYYLBXColumnVisible()); }, L"1"},
        {L"AnnuityAllowed", L"0", [&] { return std::to_wstring(agent->AnnuityAllowed()); }, L"1"},
        {L"DeptMode", L"1", [&] { return std::to_wstring(agent->GetDeptMode()); }, L"0"},
        {L"DeptDeclareOn", L"1", [&] { return std::to_wstring(agent->IsDeptDeclareOn()); }, L"0"},
        {L"DeptName", L"市场部", [&] { return text([&](BSTR* t) { return agent->GetDeptName(t); }); }, L""},
        {L"MatchKey", L"KEY-2", [&] { return text([&](BSTR* t) { return agent->GetMatchKey(t); }); },
         L"91310115MA1K4XYZ8Q"},
        {L"TargetFuncCode", L"F-1", [&] { return text([&](BSTR* t) { return menu->GetTargetFuncCode(t); }); },
         L"93100-04-02-00-00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer(), c.sample) << c.setting;
        EXPECT_TRUE(services.SetSetting(c.setting, c.value)) << c.setting;
        EXPECT_EQ(c.answer(), c.value) << c.setting;
    }
    for (const wchar_t* refused : {L"SendCountdown", L"DeptDeclareOn", L"PensionColumnVisible"})
        EXPECT_FALSE(services.SetSetting(refused, L"-2")) << refused;
    EXPECT_FALSE(services.SetSetting(L"Name", L""));
    services.FailOn(L"GetSendCountdown");
    EXPECT_EQ(params->GetSendCountdown(), 0);
}

TEST_F(SmallServices, HostFunctionsRecordWhatTheyWereAskedAndFailWithTheirReason) {
    ComPtr<IFuncExecutor> executor = Global(&IGlobalAccess::GetFuncExecutor);
    ComPtr<IBaseFuncs> funcs = Global(&IGlobalAccess::GetBaseFuncs);
    ASSERT_TRUE(executor && funcs);
    BSTR param = SysAllocString(L"Handle=4242;");
    EXPECT_TRUE(executor->ExecuteFunction(nullptr, L"93100-04-02-00-00", &param));
    EXPECT_EQ(std::wstring(param), L"Handle=4242;");
    services.FailOn(L"ExecuteFunction");
    EXPECT_FALSE(executor->ExecuteFunction(nullptr, L"", &param));
    const TextAnswer reason = AskText([&](BSTR* t) { return funcs->GetParamText(param, L"ExecuteMsg", t); });
    SysFreeString(param);
    EXPECT_EQ(reason.text, L"ExecuteFunction失败（测试设定）");
    EXPECT_EQ(Calls({L"ExecuteFunction"}),
              std::vector<std::wstring>{L"ExecuteFunction\t93100-04-02-00-00\tHandle=4242;"});

    ComPtr<ISendTimeStore> times = Global(&IGlobalAccess::GetSendTimeStore);
    SYSTEMTIME when{2024, 3, 0, 15, 9, 5, 7, 0};
    DATE moment = 0;
    SystemTimeToVariantTime(&when, &moment);
    EXPECT_EQ(times->SetLastSendTime(moment), S_OK);
    EXPECT_EQ(Calls({L"SetLastSendTime"}), std::vector<std::wstring>{L"SetLastSendTime\t2024-03-15 09:05:07"});
}

TEST_F(SmallServices, PreparePeriodAnswersZeroOrMinusOneWithALastResultText) {
    ComPtr<IDKDJManager> manager = Create<IDKDJManager>();
    ASSERT_TRUE(manager);
    auto last = [&] {
        ComPtr<IOperationResult> result;
        EXPECT_EQ(manager->GetLastResult(result.Put()), S_OK);
        return AskText([&](BSTR* t) { return result->GetResultText(t); }).text;
    };
    EXPECT_EQ(last(), L"");
    EXPECT_EQ(manager->PreparePeriod(L"202312", L"SB0603", nullptr, 0), 0);
    EXPECT_EQ(last(), L"");
    EXPECT_EQ(manager->PreparePeriod(L"2023", L"SB0603", nullptr, 0), -1);
    EXPECT_EQ(last(), L"所属期“2023”无效");
    services.FailOn(L"IDKDJManager.PreparePeriod");
    EXPECT_EQ(manager->PreparePeriod(L"202312", L"SB0603", nullptr, 0), -1);
    EXPECT_EQ(last(), L"PreparePeriod失败（测试设定）");
    EXPECT_EQ(Calls({L"PreparePeriod"}), std::vector<std::wstring>{L"PreparePeriod\t202312\tSB0603"});
}

TEST_F(SmallServices, AResultTheModuleHoldsKeepsWhatItSaid) {
    ComPtr<IDKDJManager> manager = Create<IDKDJManager>();
    manager->PreparePeriod(L"bad", L"SB0603", nullptr, 0);
    ComPtr<IOperationResult> held;
    ASSERT_EQ(manager->GetLastResult(held.Put()), S_OK);
    EXPECT_EQ(held->SetResultKindAndText(kResultReportFile, L"C:\\r.txt"), S_OK);
    manager->PreparePeriod(L"202312", L"SB0603", nullptr, 0);
    EXPECT_EQ(held->GetResultKind(), kResultReportFile);
    EXPECT_EQ(AskText([&](BSTR* t) { return held->GetResultText(t); }).text, L"C:\\r.txt");
    ComPtr<IOperationResult> now;
    manager->GetLastResult(now.Put());
    EXPECT_EQ(now->GetResultKind(), kResultMessage);
}
