#include "frame/Logging.h"

#include "common/ServicesFixture.h"

TEST(Logging, WritesNothingWithoutAFactory) {
    StandInServices services(BinDir() + L"ServiceLibrary.dll");
    LogEnter(L"A.B");
    LogError(L"[A.B]boom");
    EXPECT_TRUE(services.Trace().empty());
}

using LoggingWithServices = WithServices;

TEST_F(LoggingWithServices, TracingGatesEverythingButErrors) {
    LogStart();
    LogEnter(L"TPage.Show", L"x");
    LogMessage(L"消息", L"extra", 7);
    LogLeave(L"TPage.Show");
    LogError(L"plain error");
    EXPECT_EQ(services.Trace(), (std::vector<std::wstring>{L"TraceStart", L"TraceEnter\tTPage.Show\tx",
                                                           L"TraceMessage\t消息\textra\t7", L"TraceLeave\tTPage.Show\t",
                                                           L"TraceError\tplain error\t\t0"}));
    services.ClearRecords();
    services.SetTraceEnabled(false);
    LogStart();
    LogEnter(L"TPage.Show");
    LogMessage(L"hidden");
    LogLeave(L"TPage.Show");
    LogError(L"[TPage.Show]出错了");
    EXPECT_EQ(services.Trace(), (std::vector<std::wstring>{L"TraceErrorW\t[TPage.Show]出错了\t\t0"}));
}

TEST_F(LoggingWithServices, ErrorTextPicksTheWideOrTheAnsiOperation) {
    LogError(L"[R]中文");
    LogError(L"中文 [R]");
    LogError(L"");
    EXPECT_EQ(services.Trace(),
              (std::vector<std::wstring>{L"TraceErrorW\t[R]中文\t\t0", L"TraceError\t中文 [R]\t\t0", L"TraceError\t\t\t0"}));
}

TEST_F(LoggingWithServices, ScopeLeavesOnEveryWayOut) {
    try {
        LogScope scope(L"X.Y");
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(services.Trace(), (std::vector<std::wstring>{L"TraceEnter\tX.Y\t", L"TraceLeave\tX.Y\t"}));
}

TEST_F(LoggingWithServices, BrokenLogServiceDoesNotBreakTheCaller) {
    services.FailOn(L"GetDebugger");
    EXPECT_NO_THROW(LogError(L"[R]x"));
    services.FailOn(L"ServiceFactory");
    EXPECT_NO_THROW(LogEnter(L"R"));
    services.FailOn(L"");
    LogError(L"[R]y");
    EXPECT_EQ(services.Trace(), (std::vector<std::wstring>{L"TraceErrorW\t[R]y\t\t0"}));
}
