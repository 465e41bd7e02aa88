#include "frame/HostBridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/ModuleError.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

namespace {

LONG __stdcall RecordThread(void* data) {
    *static_cast<DWORD*>(data) = GetCurrentThreadId();
    return 77;
}

}  // namespace

TEST(HostBridge, LocalBuffers) {
    void* address = reinterpret_cast<void*>(1);
    EXPECT_TRUE(AllocLocalBuffer(&address, 0));
    EXPECT_EQ(address, nullptr);
    EXPECT_TRUE(FreeLocalBuffer(nullptr));
    ASSERT_TRUE(AllocLocalBuffer(&address, 64));
    const auto* bytes = static_cast<const unsigned char*>(address);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(bytes[i], 0);
    EXPECT_TRUE(FreeLocalBuffer(address));
}

TEST(HostBridge, ExecuteHostFunctionPassesTheTextAndReadsTheAnswerWhole) {
    StandIn_Reset();
    StandIn_SetValue("FuncResult", 5);
    std::string text;
    EXPECT_EQ(ExecuteHostFunction("93", "93100-04-09-00-00", text), 5);
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"}));

    const std::string answer(kExecuteFuncBufferSize - 1, 'a');
    StandIn_SetText("FuncAnswer", answer.c_str());
    text = "in";
    ExecuteHostFunction("93", "F", text);
    EXPECT_EQ(text, answer);
}

TEST(HostBridge, AnAnswerFillingTheWholeBufferIsReadNoFurther) {
    StandIn_Reset();
    const std::string answer(kExecuteFuncBufferSize, 'b');
    StandIn_SetText("FuncAnswer", answer.c_str());
    StandIn_SetValue("FuncAnswerUnterminated", 1);
    std::string text = "in";
    ExecuteHostFunction("93", "F", text);
    EXPECT_EQ(text.size(), answer.size());
    EXPECT_EQ(text.find_first_not_of('b'), std::string::npos);
}

TEST(HostBridge, ExecuteHostFunctionRefusesATextTooLongForTheBuffer) {
    StandIn_Reset();
    std::string text(kExecuteFuncBufferSize, 'x');
    EXPECT_THROW(ExecuteHostFunction("93", "F", text), ModuleError);
    EXPECT_TRUE(HostLog().empty());
    text.pop_back();
    EXPECT_NO_THROW(ExecuteHostFunction("93", "F", text));
}

TEST(HostBridge, OwnSubApplicationFromTheModulePathElseTheCurrentOne) {
    StandIn_Reset();
    StandIn_SetText("CurSubAppCode", "77");
    StandIn_SetText("SubAppPath:77", "C:\\apps\\77\\");
    EXPECT_EQ(GetOwnSubAppCode(), "77");
    EXPECT_EQ(GetSubAppDir(), "C:\\apps\\77\\");
    EXPECT_EQ(GetOwnSubAppValue(), 0);

    StandIn_SetSubApp("93", GetModuleFilePath().c_str(), 1234);
    StandIn_SetText("SubAppPath:93", "C:\\apps\\93\\");
    EXPECT_EQ(GetOwnSubAppCode(), "93");
    EXPECT_EQ(GetSubAppDir(), "C:\\apps\\93\\");
    EXPECT_EQ(GetOwnSubAppValue(), 1234);
    ASSERT_NE(GetOwnSubAppInfo(), nullptr);

    StandIn_Reset();
    EXPECT_EQ(GetOwnSubAppCode(), "");
    EXPECT_EQ(GetSubAppDir(), "");
    EXPECT_EQ(GetOwnSubAppInfo(), nullptr);
}

TEST(HostBridge, WithoutAMainFrameNothingIsSent) {
    StandIn_Reset();
    DWORD ranOn = 0;
    EXPECT_EQ(RunInMainThread(RecordThread, &ranOn), -1);
    EXPECT_EQ(ranOn, 0u);
    EXPECT_EQ(SendMainFrameMessage(0x510, 0, 0), -1);
    EXPECT_NO_THROW(SendMainFrameText(0x531, "max"));
}

TEST(HostBridge, TextsReachTheMainFrameFoundByItsClass) {
    StandIn_Reset();
    TestMainFrame frame;
    App().SetHandle(reinterpret_cast<HWND>(0x1234));
    SendMainFrameText(0x531, "");
    SendMainFrameText(0x516, "93100|4096");
    ASSERT_EQ(frame.texts.size(), 2u);
    EXPECT_EQ(frame.texts[0], std::make_pair(ULONG_PTR{0x531}, std::string()));
    EXPECT_EQ(frame.countsOfBytes[0], 1u);
    EXPECT_EQ(frame.texts[1].second, "93100|4096");
    EXPECT_EQ(frame.lastSender, App().Handle());
}

TEST(HostBridge, RunInMainThreadRunsTheRoutineOnTheFramesThread) {
    StandIn_Reset();
    TestMainFrame frame;
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
    DWORD ranOn = 0;
    std::atomic<LONG> answer{0};
    std::thread worker([&] { answer = RunInMainThread(RecordThread, &ranOn); });
    // The worker's send waits until this thread takes messages.
    while (answer == 0) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(1);
    }
    worker.join();
    EXPECT_EQ(answer, 77);
    EXPECT_EQ(ranOn, GetCurrentThreadId());
}
