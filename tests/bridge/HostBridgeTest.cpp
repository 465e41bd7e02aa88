#include "frame/HostBridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/AnsiText.h"
#include "platform/ModuleError.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"
#include "ui/MainThreadForms.h"

namespace {

LONG __stdcall RecordThread(void* data) {
    *static_cast<DWORD*>(data) = GetCurrentThreadId();
    return 77;
}

// Another host process on the same desktop, with a window of the main
// frame's class (this program started in its helper mode, see Main.cpp).
class ForeignMainFrame {
public:
    ForeignMainFrame() {
        const std::string suffix = std::to_string(GetCurrentProcessId());
        const std::string readyName = "KestralForeignFrameReady" + suffix;
        const std::string quitName = "KestralForeignFrameQuit" + suffix;
        ready_ = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
        quit_ = CreateEventA(nullptr, TRUE, FALSE, quitName.c_str());
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(program) + L"\" --foreign-main-frame " + Utf16(readyName) + L" " +
                               Utf16(quitName);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
            started_ = WaitForSingleObject(ready_, 30000) == WAIT_OBJECT_0;
    }
    ~ForeignMainFrame() {
        SetEvent(quit_);
        if (process_.hProcess) {
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(ready_);
        CloseHandle(quit_);
    }
    ForeignMainFrame(const ForeignMainFrame&) = delete;
    ForeignMainFrame& operator=(const ForeignMainFrame&) = delete;

    bool Started() const { return started_; }
    HWND Window() const {
        for (HWND frame = FindWindowExA(nullptr, nullptr, kMainFrameClass, nullptr); frame;
             frame = FindWindowExA(nullptr, frame, kMainFrameClass, nullptr)) {
            DWORD process = 0;
            GetWindowThreadProcessId(frame, &process);
            if (process == process_.dwProcessId) return frame;
        }
        return nullptr;
    }

private:
    HANDLE ready_ = nullptr;
    HANDLE quit_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// A window of the main frame's class in this process that runs no routine:
// it answers 0x556 as any window answers a message it does not know. Given
// another window procedure, it answers as that one does.
class DeafMainFrame {
public:
    explicit DeafMainFrame(WNDPROC proc = DefWindowProcA) {
        WNDCLASSA frameClass{};
        frameClass.lpfnWndProc = proc;
        frameClass.hInstance = GetModuleHandleW(nullptr);
        frameClass.lpszClassName = kMainFrameClass;
        RegisterClassA(&frameClass);
        window = CreateWindowA(kMainFrameClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               frameClass.hInstance, nullptr);
    }
    ~DeafMainFrame() {
        DestroyWindow(window);
        UnregisterClassA(kMainFrameClass, GetModuleHandleW(nullptr));
    }
    DeafMainFrame(const DeafMainFrame&) = delete;
    DeafMainFrame& operator=(const DeafMainFrame&) = delete;
    HWND window = nullptr;
};

// A frame that runs the routine but answers TRUE whatever the routine said.
LRESULT CALLBACK RunsAndAnswersTrue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != host_msg::RunInMainThread) return DefWindowProcA(window, message, wParam, lParam);
    reinterpret_cast<MainThreadRoutine>(wParam)(reinterpret_cast<void*>(lParam));
    return TRUE;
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
    std::wstring text;
    EXPECT_EQ(ExecuteHostFunction(L"93", L"93100-04-09-00-00", text), 5);
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"}));

    const std::string answer(kExecuteFuncBufferSize - 1, 'a');
    StandIn_SetText("FuncAnswer", answer.c_str());
    text = L"in";
    ExecuteHostFunction(L"93", L"F", text);
    EXPECT_EQ(text, std::wstring(answer.begin(), answer.end()));

    // The host reads and answers in its code page.
    StandIn_Reset();
    StandIn_SetText("FuncAnswer", ToAnsi(L"已受理").c_str());
    text = L"申报";
    ExecuteHostFunction(L"境外93", L"F", text);
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t境外93\tF\t申报"}));
    EXPECT_EQ(text, L"已受理");
}

TEST(HostBridge, AnAnswerFillingTheWholeBufferIsReadNoFurther) {
    StandIn_Reset();
    const std::string answer(kExecuteFuncBufferSize, 'b');
    StandIn_SetText("FuncAnswer", answer.c_str());
    StandIn_SetValue("FuncAnswerUnterminated", 1);
    std::wstring text = L"in";
    ExecuteHostFunction(L"93", L"F", text);
    EXPECT_EQ(text.size(), answer.size());
    EXPECT_EQ(text.find_first_not_of(L'b'), std::wstring::npos);
}

TEST(HostBridge, ExecuteHostFunctionRefusesATextTooLongForTheBuffer) {
    StandIn_Reset();
    std::wstring text(kExecuteFuncBufferSize, L'x');
    EXPECT_THROW(ExecuteHostFunction(L"93", L"F", text), ModuleError);
    EXPECT_TRUE(HostLog().empty());
    text.pop_back();
    EXPECT_NO_THROW(ExecuteHostFunction(L"93", L"F", text));

    // The bound is in the host's bytes: two for each of these characters.
    StandIn_Reset();
    text.assign(kExecuteFuncBufferSize / 2, L'税');
    EXPECT_THROW(ExecuteHostFunction(L"93", L"F", text), ModuleError);
    EXPECT_TRUE(HostLog().empty());
}

TEST(HostBridge, OwnSubApplicationFromTheModulePathElseTheCurrentOne) {
    StandIn_Reset();
    StandIn_SetText("CurSubAppCode", "77");
    StandIn_SetText("SubAppPath:77", "C:\\apps\\77\\");
    EXPECT_EQ(GetOwnSubAppCode(), L"77");
    EXPECT_EQ(GetSubAppDir(), L"C:\\apps\\77\\");
    EXPECT_EQ(GetOwnSubAppValue(), 0);

    StandIn_SetSubApp("93", ToAnsi(GetModuleFilePath()).c_str(), 1234);
    StandIn_SetText("SubAppPath:93", "C:\\apps\\93\\");
    EXPECT_EQ(GetOwnSubAppCode(), L"93");
    EXPECT_EQ(GetSubAppDir(), L"C:\\apps\\93\\");
    EXPECT_EQ(GetOwnSubAppValue(), 1234);
    ASSERT_NE(GetOwnSubAppInfo(), nullptr);

    StandIn_Reset();
    EXPECT_EQ(GetOwnSubAppCode(), L"");
    EXPECT_EQ(GetSubAppDir(), L"");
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

// The host library names no frame and another host's frame lies above ours:
// a page's notices must reach our host, which keeps the page, not the other.
TEST(HostBridge, TextsAndMessagesGoOnlyToAMainFrameOfThisProcess) {
    StandIn_Reset();
    {
        TestMainFrame own;
        ForeignMainFrame foreign;
        ASSERT_TRUE(foreign.Started());
        SetWindowPos(foreign.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_EQ(FindWindowA(kMainFrameClass, nullptr), foreign.Window()) << "the other host's frame is not found first";
        SendMainFrameText(0x516, "93100|4096");
        ASSERT_EQ(own.texts.size(), 1u);
        EXPECT_EQ(own.texts[0].second, "93100|4096");
    }
    ForeignMainFrame foreign;
    ASSERT_TRUE(foreign.Started());
    EXPECT_EQ(SendMainFrameMessage(WM_NULL, 0, 0), -1) << "a message went to another host's frame";
    EXPECT_EQ(FindMainFrame(), nullptr);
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

TEST(HostBridge, RoutinesGoOnlyToAMainFrameOfThisProcess) {
    StandIn_Reset();
    ForeignMainFrame foreign;
    ASSERT_TRUE(foreign.Started());
    ASSERT_NE(foreign.Window(), nullptr);
    HWND notAFrame = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DWORD ranOn = 0;
    const struct {
        const char* what;
        HWND named;  // what the host library answers as its main frame
    } refused[] = {
        {"found by its class alone", nullptr},
        {"named, but of another process", foreign.Window()},
        {"named, ours, but of another class", notAFrame},
    };
    for (const auto& c : refused) {
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(c.named));
        EXPECT_EQ(RunInMainThread(RecordThread, &ranOn), -1) << c.what;
    }
    EXPECT_EQ(ranOn, 0u);

    // Beside all of them, our own frame is found by its class.
    TestMainFrame own;
    EXPECT_EQ(RunInMainThread(RecordThread, &ranOn), 77);
    EXPECT_EQ(ranOn, GetCurrentThreadId());
    DestroyWindow(notAFrame);
}

TEST(HostBridge, FormStepsTheFrameDidNotRunAreRefused) {
    StandIn_Reset();
    DeafMainFrame deaf;
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(deaf.window));
    Form* made = NewForm<Form>(&App());
    std::atomic<int> refusals{0};
    std::atomic<bool> done{false};
    Form* createdByWorker = nullptr;
    std::thread worker([&] {
        const auto refusedWith = [&](auto&& step) {
            try {
                step();
            } catch (const ModuleError&) {
                ++refusals;
            }
        };
        refusedWith([&] { createdByWorker = NewForm<Form>(&App()); });
        refusedWith([&] { ShowModalOnMainThread(made); });
        refusedWith([&] { FreeFormOnMainThread(made); });
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(refusals.load(), 3);
    EXPECT_EQ(createdByWorker, nullptr);
    ASSERT_EQ(App().Components().size(), 1u);
    EXPECT_FALSE(made->Visible());
    FreeFormOnMainThread(made);
}

TEST(HostBridge, FormStepsTheFrameRanCountWhateverItAnswers) {
    StandIn_Reset();
    DeafMainFrame careless(RunsAndAnswersTrue);
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(careless.window));
    std::atomic<bool> done{false};
    std::atomic<bool> refused{false};
    Form* createdByWorker = nullptr;
    size_t ownedAfterCreation = 0;
    std::thread worker([&] {
        try {
            createdByWorker = NewForm<Form>(&App());
            ownedAfterCreation = App().Components().size();
            FreeFormOnMainThread(createdByWorker);
        } catch (const ModuleError&) {
            refused = true;
        }
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_FALSE(refused.load());
    EXPECT_NE(createdByWorker, nullptr);
    EXPECT_EQ(ownedAfterCreation, 1u);
    EXPECT_TRUE(App().Components().empty());
}
