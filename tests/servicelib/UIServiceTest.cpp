// The stand-in's message service: what it records and how its questions are
// answered.
#include "StandInFixture.h"

namespace {

class MessageService : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        ui = Global(&IGlobalAccess::GetUIService);
        ASSERT_TRUE(ui);
        // Drops whatever set-up itself recorded, so a test's expected list starts with its own
        // first call.
        services.ClearRecords();
    }
    // Keeps the records in call order and picks them by call name. ShowMsg is in the list although
    // no test here calls it, so an unexpected message box would break a comparison.
    std::vector<std::wstring> Asked() const {
        return Calls({L"ConfirmMsg", L"AskYesNo", L"ShowAskThree", L"ShowMsg", L"ShowResultFile", L"ResultFileText",
                      L"BeginWait", L"EndWait", L"GetResultViewer"});
    }
    ComPtr<IUIService> ui;
};

}  // namespace

TEST_F(MessageService, QuestionsTakeTheQueuedAnswersInTurnThenYes) {
    // ConfirmMsg takes the 0 (no), the first ShowAskThree the 2, AskYesNo the 5 and the second
    // ShowAskThree the 7. A yes/no question reads a value other than 0 as yes, and a three-way
    // question turns the 7 into its third choice.
    for (int answer : {0, 2, 5, 7}) services.QueueAnswer(answer);
    EXPECT_FALSE(ui->ConfirmMsg(L"确定删除吗？", 0));
    EXPECT_EQ(ui->ShowAskThree(L"提示消息", L"是否保存?", L"保存;不保存;取消"), kAskThreeSecond);
    EXPECT_TRUE(ui->AskYesNo(L"您是否保存当前的修改？"));
    EXPECT_EQ(ui->ShowAskThree(L"提示消息", L"是否保存?", L"保存;不保存;取消"), kAskThreeThird);
    EXPECT_EQ(services.PendingAnswers(), 0);
    EXPECT_TRUE(ui->ConfirmMsg(L"再问一次", 0));
    EXPECT_EQ(ui->ShowAskThree(L"T", L"Q", L"a;b;c"), kAskThreeFirst);
    // The last field is the answer as given, not as queued: the 5 shows up as 1 and the 7 as 3.
    EXPECT_EQ(Asked(), (std::vector<std::wstring>{
                           L"ConfirmMsg\t确定删除吗？\t0\t0",
                           L"ShowAskThree\t提示消息\t是否保存?\t保存;不保存;取消\t2",
                           L"AskYesNo\t您是否保存当前的修改？\t1",
                           L"ShowAskThree\t提示消息\t是否保存?\t保存;不保存;取消\t3",
                           L"ConfirmMsg\t再问一次\t0\t1",
                           L"ShowAskThree\tT\tQ\ta;b;c\t1",
                       }));
}

TEST_F(MessageService, AQuestionMadeToFailIsANoThatLeavesTheQueueAlone) {
    services.QueueAnswer(1);
    services.FailOn(L"ConfirmMsg");
    services.FailOn(L"IUIService.AskYesNo");
    services.FailOn(L"ShowAskThree");
    EXPECT_FALSE(ui->ConfirmMsg(L"Q", 0));
    EXPECT_FALSE(ui->AskYesNo(L"Q"));
    // A failed three-way question answers with its last choice, the place where the real prompts
    // put "cancel".
    EXPECT_EQ(ui->ShowAskThree(L"T", L"Q", L"a;b;c"), kAskThreeThird);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(services.PendingAnswers(), 1);
    // Only the interface named fails.
    services.FailOn(L"");
    // A name qualified with another interface does not match this service, so AskYesNo works again
    // and uses up the 1 queued at the start.
    services.FailOn(L"IResultViewer.AskYesNo");
    EXPECT_TRUE(ui->AskYesNo(L"Q"));
    EXPECT_EQ(services.PendingAnswers(), 0);
}

TEST_F(MessageService, AShownReportIsRecordedWithTheTextItHeldAtThatMoment) {
    TempDir folder;
    const std::wstring text = L"“获取反馈”操作完成。\r\n所得月份：2024年03月";
    char ansi[256] = {};
    // A length of -1 makes the conversion count the terminating null too; the 1 taken off keeps
    // that null out of the file. The ANSI case needs a system code page that has these Chinese
    // characters.
    const int ansiLength = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi, sizeof ansi, nullptr, nullptr) - 1;
    char utf8[256] = {};
    const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr) - 1;
    const struct {
        const wchar_t* name;
        std::string bytes;
    } reports[] = {
        {L"ansi.~tmp", std::string(ansi, static_cast<size_t>(ansiLength))},
        {L"utf8.txt", "\xEF\xBB\xBF" + std::string(utf8, static_cast<size_t>(utf8Length))},
        {L"utf16.txt", "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.c_str()), text.size() * 2)},
    };
    ComPtr<IResultViewer> viewer;
    ASSERT_EQ(ui->GetResultViewer(viewer.Put()), S_OK);
    // The same text in three encodings has to give the same record. The line break is recorded as
    // a visible \r\n, which keeps a record on one line.
    for (const auto& report : reports) {
        services.ClearRecords();
        const std::wstring path = folder.Path() + report.name;
        WriteBytes(path, report.bytes);
        EXPECT_EQ(viewer->ShowResultFile(path.c_str(), L"关闭", L"反馈结果"), S_OK);
        EXPECT_EQ(Asked(), (std::vector<std::wstring>{L"ShowResultFile\t" + path + L"\t关闭\t反馈结果\t1",
                                                      L"ResultFileText\t“获取反馈”操作完成。\\r\\n所得月份：2024年03月"}))
            << report.name;
    }
    services.ClearRecords();
    const std::wstring gone = folder.Path() + L"gone.txt";
    viewer->ShowResultFile(gone.c_str(), L"关闭", L"结果");
    // For a file that isn't there the answer field is 0 and no ResultFileText record follows.
    EXPECT_EQ(Asked(), std::vector<std::wstring>{L"ShowResultFile\t" + gone + L"\t关闭\t结果\t0"});
}

TEST_F(MessageService, EveryServiceHandsOutTheOneSinkWhoseWaitBracketsNest) {
    ComPtr<IErrorSink> sink, again;
    ASSERT_EQ(ui->GetErrorSink(sink.Put()), S_OK);
    ComPtr<IUIService> other = Global(&IGlobalAccess::GetUIService);
    ASSERT_EQ(other->GetErrorSink(again.Put()), S_OK);
    // COM promises equal pointers for one object only for IUnknown, so identity is compared there.
    EXPECT_EQ(sink.As<IUnknown>().Get(), again.As<IUnknown>().Get());
    sink->BeginWait();
    again->BeginWait();
    sink->EndWait();
    sink->EndWait();
    sink->EndWait();
    // The number is the depth after the call, shared by both pointers: 1, 2, then back to 1 and 0.
    // The surplus third EndWait stays at 0 instead of going negative.
    EXPECT_EQ(Asked(), (std::vector<std::wstring>{L"BeginWait\t1", L"BeginWait\t2", L"EndWait\t1", L"EndWait\t0",
                                                  L"EndWait\t0"}));
    services.FailOn(L"GetErrorSink");
    ComPtr<IErrorSink> none;
    EXPECT_EQ(ui->GetErrorSink(none.Put()), E_FAIL);
    EXPECT_FALSE(none);
}
