// The stand-in host application as the demo starts it: a sample employer that
// doesn't load stops it with the reason before the module is loaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "host/configtool/ConfigWriter.h"
#include "servicelib/SampleFile.h"
#include "support/TestSupport.h"

namespace {

struct HostRun {
    DWORD exitCode = 0;
    std::string out, err;  // UTF-8
};

std::string FileBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD done = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    CloseHandle(file);
    return bytes;
}

HANDLE Inheritable(const std::wstring& path) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
}

// A sub-application folder in `scratch` that the module starts in: the
// service library and its configuration. Without its trailing backslash.
std::wstring SubAppWith(const TempDir& scratch, const char* config) {
    const std::wstring subApp = scratch.Path() + L"93";
    CreateDirectoryW(subApp.c_str(), nullptr);
    CopyFileW((BinDir() + L"ServiceLibrary.dll").c_str(), (subApp + L"\\ServiceLibrary.dll").c_str(), FALSE);
    WriteBytes(subApp + L"\\ServiceConfig.app", EncipherServiceConfig(config, BuildConfigKey()));
    return subApp;
}

// Runs StandInHost.exe over the built module and the service library beside
// it; its output goes through files, which a Wine program writes reliably.
// `more`: further arguments; `subApp`: the sub-application folder, without
// its trailing backslash (which would escape the closing quote), the build's
// folder when empty.
HostRun RunHost(const std::wstring& dataFile, const TempDir& scratch, const std::wstring& more = L"",
                std::wstring subApp = L"") {
    const std::wstring bin = BinDir();
    const std::wstring folder = subApp.empty() ? bin.substr(0, bin.size() - 1) : subApp;
    std::wstring command = L"\"" + bin + L"StandInHost.exe\" --module \"" + bin + L"vxKESTRALOView.dll\" --subapp \"" +
                           folder + L"\" --data \"" + dataFile + L"\" " + more;
    HANDLE out = Inheritable(scratch.Path() + L"out.txt");
    HANDLE err = Inheritable(scratch.Path() + L"err.txt");
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = out;
    start.hStdError = err;
    PROCESS_INFORMATION process{};
    HostRun run;
    run.exitCode = ~0u;
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = FileBytes(scratch.Path() + L"out.txt");
    run.err = FileBytes(scratch.Path() + L"err.txt");
    return run;
}

std::string Utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

TEST(HostApp, ASampleThatDoesNotLoadStopsTheHostWithItsReasonBeforeTheModuleRuns) {
    TempDir scratch;
    const std::wstring broken = scratch.Path() + L"Broken.txt";
    WriteBytes(broken, WithFault(SampleBytes(), "CurrentPeriod\t202403", "CurrentPeriod\t202413"));
    WriteBytes(scratch.Path() + L"Empty.txt", "");
    const struct {
        std::wstring file;
        std::wstring reason;
    } cases[] = {
        {broken, L"CurrentPeriod 的值“202413”无效"},
        {scratch.Path() + L"Empty.txt", L"为空"},
        {scratch.Path() + L"Missing.txt", L"找不到示例数据文件"},
    };
    for (const auto& c : cases) {
        const HostRun run = RunHost(c.file, scratch);
        EXPECT_EQ(run.exitCode, 3u) << Utf8(c.file);
        EXPECT_NE(run.err.find(Utf8(c.reason)), std::string::npos) << run.err;
        // No report: the module was never loaded.
        EXPECT_EQ(run.out, "") << Utf8(c.file);
    }
}

TEST(HostApp, ASampleThatLoadsLetsTheModuleRun) {
    TempDir scratch;
    const std::wstring copy = scratch.Path() + L"Copy.txt";
    WriteBytes(copy, SampleBytes());
    const HostRun run = RunHost(copy, scratch);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_NE(run.out.find("ShowFrmView: TRUE"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(HostApp, APressThatOpensADialogHasItPhotographedAndClosed) {
    // The payment history page starts on this month's payments: one of the
    // sample's is made this month.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char today[16] = {};
    wsprintfA(today, "%04u-%02u-10", now.wYear, now.wMonth);
    TempDir scratch;
    const std::wstring sample = scratch.Path() + L"Paid.txt";
    WriteBytes(sample, WithFault(SampleBytes(), "2024-04-15\t2024-03-10", std::string("2024-04-15\t") + today));
    const std::wstring picture = scratch.Path() + L"detail.png";
    const std::wstring subApp = SubAppWith(scratch, "[Services]\r\nGlobalAccess=1\r\n");
    // The page's first row, then "查看明细" as escapes.
    const HostRun run = RunHost(sample, scratch,
                                L"--page ShowKESTRALOTaxQuery --click 200,215 --press "
                                L"\\u67e5\\u770b\\u660e\\u7ec6 --dialog-screenshot \"" + picture + L"\"",
                                subApp);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_NE(run.out.find("button pressed: yes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dialog screenshot: " + Utf8(picture)), std::string::npos) << run.out;
    EXPECT_EQ(FileBytes(picture).substr(1, 3), "PNG");
}

// The demo's payment: a click ticks the period's batch, "立即缴款" opens the
// chooser, whose picture is taken before "确认扣款" is clicked in it, and the
// wait that follows is photographed and closed.
TEST(HostApp, TheHostClicksIntoThePageAndIntoTheDialogsAPressOpens) {
    TempDir scratch;
    const std::wstring sample = scratch.Path() + L"Pay.txt";
    WriteBytes(sample, WithFault(SampleBytes(), "FeedbackTicks\t30", "FeedbackTicks\t4"));
    // Its configuration starts the services as the demo's does.
    const std::wstring subApp = SubAppWith(scratch, "[Services]\r\nDemo=1\r\n");
    const std::wstring choose = scratch.Path() + L"choose.png", wait = scratch.Path() + L"wait.png";
    const HostRun run = RunHost(sample, scratch,
                                L"--page ShowKESTRALOTaxPay --click 9,222 --press \\u7acb\\u5373\\u7f34\\u6b3e"
                                L" --dialog-screenshot \"" + choose + L"\" --dialog-click 656,299"
                                L" --next-dialog-screenshot \"" + wait + L"\"",
                                subApp);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_NE(run.out.find("button pressed: yes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8(L"dialog screenshot: " + choose)), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8(L"next dialog screenshot: " + wait)), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(Utf8(L"【境外人员离职离境清算申报表（研发部）】：扣款成功，实缴税额8420.00元。")), std::string::npos)
        << run.out;
    EXPECT_NE(GetFileAttributesW(choose.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(wait.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A press that opens a popup menu (the payment page's "导出 ▼") has the page
// photographed with the menu over it; the menu closes unchosen and the host
// goes on to close the page.
TEST(HostApp, APressThatOpensAMenuHasThePagePhotographedWithItAndClosesIt) {
    TempDir scratch;
    const std::wstring sample = scratch.Path() + L"Menu.txt";
    WriteBytes(sample, SampleBytes());
    const std::wstring subApp = SubAppWith(scratch, "[Services]\r\nDemo=1\r\n");
    const std::wstring picture = scratch.Path() + L"menu.png";
    const HostRun run = RunHost(sample, scratch,
                                L"--page ShowKESTRALOTaxPay --press \"\\u5bfc\\u51fa \\u25bc\" --dialog-screenshot \"" +
                                    picture + L"\"",
                                subApp);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_NE(run.out.find("button pressed: yes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dialog screenshot: " + Utf8(picture)), std::string::npos) << run.out;
    EXPECT_EQ(FileBytes(picture).substr(1, 3), "PNG");
}
