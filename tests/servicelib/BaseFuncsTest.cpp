// The host's base functions as the stand-in answers them.
#include <functional>

#include "StandInFixture.h"

namespace {

class BaseFunctions : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        funcs = Global(&IGlobalAccess::GetBaseFuncs);
        ASSERT_TRUE(funcs);
    }
    ComPtr<IBaseFuncs> funcs;
};

std::wstring DayText(DATE day) {
    SYSTEMTIME time{};
    VariantTimeToSystemTime(day, &time);
    wchar_t text[16];
    wsprintfW(text, L"%04d-%02d-%02d", time.wYear, time.wMonth, time.wDay);
    return text;
}

CY Cents(LONGLONG cents) {
    CY value;
    value.int64 = cents * 100;
    return value;
}

}  // namespace

TEST_F(BaseFunctions, PeriodTextsAnswerEmptyForWhatIsNoPeriod) {
    const struct {
        const char* call;
        std::function<TextAnswer()> ask;
        HRESULT result;
        const wchar_t* text;
    } cases[] = {
        {"FormatPeriod", [&] { return AskText([&](BSTR* t) { return funcs->FormatPeriod(L"202403", L"yyyy年MM月", t); }); }, S_OK, L"2024年03月"},
        {"FormatPeriod mm", [&] { return AskText([&](BSTR* t) { return funcs->FormatPeriod(L"202411", L"yyyymm", t); }); }, S_OK, L"202411"},
        {"FormatPeriod bad month", [&] { return AskText([&](BSTR* t) { return funcs->FormatPeriod(L"202413", L"yyyy", t); }); }, S_FALSE, L""},
        {"FormatPeriod short", [&] { return AskText([&](BSTR* t) { return funcs->FormatPeriod(L"2024", L"yyyy", t); }); }, S_FALSE, L""},
        {"PreviousYear", [&] { return AskText([&](BSTR* t) { return funcs->PreviousYear(L"202401", t); }); }, S_OK, L"202301"},
        {"PreviousYear of a year", [&] { return AskText([&](BSTR* t) { return funcs->PreviousYear(L"2024", t); }); }, S_OK, L"2023"},
        {"PreviousYear of text", [&] { return AskText([&](BSTR* t) { return funcs->PreviousYear(L"abc", t); }); }, S_FALSE, L""},
        {"PeriodFromText", [&] { return AskText([&](BSTR* t) { return funcs->PeriodFromText(L"2024年03月", t); }); }, S_OK, L"202403"},
        {"PeriodFromText please-select", [&] { return AskText([&](BSTR* t) { return funcs->PeriodFromText(L"－请选择－", t); }); }, S_FALSE, L""},
        {"PeriodFromText month 13", [&] { return AskText([&](BSTR* t) { return funcs->PeriodFromText(L"2024年13月", t); }); }, S_FALSE, L""},
    };
    for (const auto& c : cases) {
        const TextAnswer answer = c.ask();
        EXPECT_EQ(answer.result, c.result) << c.call;
        EXPECT_EQ(answer.text, c.text) << c.call;
    }
}

TEST_F(BaseFunctions, MonthDaysKnowLeapYearsAndRefuseBadPeriods) {
    DATE day = 1;
    EXPECT_EQ(funcs->PeriodFirstDay(L"202402", &day), S_OK);
    EXPECT_EQ(DayText(day), L"2024-02-01");
    EXPECT_EQ(funcs->PeriodLastDay(L"202402", &day), S_OK);
    EXPECT_EQ(DayText(day), L"2024-02-29");
    EXPECT_EQ(funcs->PeriodLastDay(L"190002", &day), S_OK);
    EXPECT_EQ(DayText(day), L"1900-02-28");
    EXPECT_EQ(funcs->PeriodLastDay(L"202400", &day), E_INVALIDARG);
    EXPECT_EQ(day, 0);
}

TEST_F(BaseFunctions, MoneyIsRoundedHalfAwayFromZeroWithoutSeparators) {
    const struct {
        LONGLONG units;  // ten-thousandths
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {12345000, 2, L"1234.50"}, {12345678, 2, L"1234.57"}, {-12345, 2, L"-1.23"}, {-12350, 2, L"-1.24"},
        {-40, 2, L"0.00"},         {12345678, 0, L"1235"},    {5, 4, L"0.0005"},   {12345678, 9, L"1234.5678"},
    };
    for (const auto& c : cases) {
        CY amount;
        amount.int64 = c.units;
        EXPECT_EQ(AskText([&](BSTR* t) { return funcs->FormatMoney(amount, c.decimals, t); }).text, c.text) << c.units;
    }
    EXPECT_EQ(AskText([&](BSTR* t) { return funcs->FormatMoney(Cents(-5), 1, t); }).text, L"-0.1");
}

TEST_F(BaseFunctions, ParameterTextsMatchNamesIgnoringCase) {
    auto get = [&](const wchar_t* text, const wchar_t* name) {
        return AskText([&](BSTR* t) { return funcs->GetParamText(text, name, t); });
    };
    auto set = [&](const wchar_t* text, const wchar_t* name, const wchar_t* value) {
        return AskText([&](BSTR* t) { return funcs->SetParamText(text, name, value, t); }).text;
    };
    EXPECT_EQ(get(L"Handle=12;ExecuteMsg=失败", L"executemsg").text, L"失败");
    EXPECT_EQ(get(L"Handle=12", L"ExecuteMsg").result, S_FALSE);
    EXPECT_EQ(set(L"", L"Handle", L"4242"), L"Handle=4242;");
    EXPECT_EQ(set(L"a=1;HANDLE=3", L"Handle", L"4"), L"a=1;Handle=4;");
    EXPECT_EQ(set(L"a=1;b=2;", L"a", L""), L"b=2;");
}

TEST_F(BaseFunctions, SavePathsAndFilesInUse) {
    TempDir folder;
    const std::wstring file = folder.Path() + L"export.xls";
    EXPECT_TRUE(funcs->CheckSavePath(file.c_str()));
    EXPECT_FALSE(funcs->CheckSavePath((folder.Path() + L"missing\\export.xls").c_str()));
    EXPECT_FALSE(funcs->CheckSavePath(folder.Path().c_str()));
    EXPECT_EQ(Calls({L"CheckSavePath"}),
              (std::vector<std::wstring>{L"CheckSavePath\t" + file + L"\t1",
                                         L"CheckSavePath\t" + folder.Path() + L"missing\\export.xls\t0\t保存路径不存在：" +
                                             folder.Path() + L"missing\\",
                                         L"CheckSavePath\t" + folder.Path() + L"\t0\t保存路径是一个文件夹：" +
                                             folder.Path()}));

    EXPECT_FALSE(funcs->IsFileInUse(file.c_str()));  // not there yet
    WriteBytes(file, "x");
    EXPECT_FALSE(funcs->IsFileInUse(file.c_str()));
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(funcs->IsFileInUse(file.c_str()));
    CloseHandle(held);
}

TEST_F(BaseFunctions, TemporaryNamesAreFreshAndCarryTheExtension) {
    const std::wstring first = AskText([&](BSTR* t) { return funcs->GetTempFileName(L".~tmp", t); }).text;
    ComPtr<IBaseFuncs> other = Global(&IGlobalAccess::GetBaseFuncs);
    const std::wstring second = AskText([&](BSTR* t) { return other->GetTempFileName(L".~tmp", t); }).text;
    EXPECT_NE(first, second);
    EXPECT_EQ(first.substr(first.size() - 5), L".~tmp");
    EXPECT_EQ(GetFileAttributesW(first.c_str()), INVALID_FILE_ATTRIBUTES);
}
