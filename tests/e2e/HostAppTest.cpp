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

// Runs StandInHost.exe over the built module and the service library beside
// it; its output goes through files, which a Wine program writes reliably.
// `subApp` (with its trailing backslash): the sub-application's folder, by
// default the programs' own.
HostRun RunHost(const std::wstring& dataFile, const TempDir& scratch, const std::wstring& arguments = L"",
                std::wstring subApp = L"") {
    const std::wstring bin = BinDir();
    if (subApp.empty()) subApp = bin;
    // Without its trailing backslash, which would escape the closing quote.
    const std::wstring folder = subApp.substr(0, subApp.size() - 1);
    std::wstring command = L"\"" + bin + L"StandInHost.exe\" --module \"" + bin + L"vxKESTRALOView.dll\" --subapp \"" +
                           folder + L"\" --data \"" + dataFile + L"\"" + arguments;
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

// The demo's payment: a click ticks the period's batch, "立即缴款" opens the
// chooser, whose picture is taken before "确认扣款" is clicked in it, and the
// wait that follows is photographed and closed.
TEST(HostApp, TheHostClicksIntoThePageAndIntoTheDialogsAPressOpens) {
    TempDir scratch;
    const std::wstring sample = scratch.Path() + L"Pay.txt";
    WriteBytes(sample, WithFault(SampleBytes(), "FeedbackTicks\t30", "FeedbackTicks\t4"));
    // A sub-application whose configuration starts the services, as the
    // demo's does.
    const std::wstring subApp = scratch.Path() + L"93\\";
    CreateDirectoryW(subApp.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW((BinDir() + L"ServiceLibrary.dll").c_str(), (subApp + L"ServiceLibrary.dll").c_str(), FALSE));
    WriteBytes(subApp + L"ServiceConfig.app", EncipherServiceConfig("[Services]\r\nDemo=1\r\n", BuildConfigKey()));
    const std::wstring choose = scratch.Path() + L"choose.png", wait = scratch.Path() + L"wait.png";
    const HostRun run = RunHost(sample, scratch,
                                L" --page ShowKESTRALOTaxPay --click 9,222 --press \\u7acb\\u5373\\u7f34\\u6b3e"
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
