/*
 * Runs ShowOperationResult against an in-memory result and a recording set of services, then
 * compares the exact records those services kept. UiCalls narrows the records to requests for the
 * message service, while the trace records show which failure was logged. Tests of kind 2 with a
 * path as the text write a real file into a temporary folder and look for it on disk afterwards. A
 * failure has to be set with FailOn before the call under test. The last table checks
 * AddPleaseSelectItem, which needs no services.
 */
#include "grid/OperationResult.h"

#include <string>
#include <vector>

#include "FakeRows.h"
#include "common/ServicesFixture.h"

namespace {

class FakeResult : public FakeCom<IOperationResult> {
public:
    FakeResult(int kind, std::wstring text) : kind(kind), text(std::move(text)) {}
    // The out pointer is cleared first, so a refused request leaves null behind. The second Answer
    // runs only if the first did not match, and the joined outcome picks the HRESULT.
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown>(id, object) || Answer<IOperationResult>(id, object) ? S_OK : E_NOINTERFACE;
    }
    int __stdcall GetResultKind() override { return kind; }
    // Each call allocates a new BSTR, which the caller has to free.
    HRESULT __stdcall GetResultText(BSTR* out) override {
        *out = SysAllocString(text.c_str());
        return S_OK;
    }
    HRESULT __stdcall SetResultText(const wchar_t* value) override {
        // A null value is stored as empty text, because assigning a null pointer to a std::wstring
        // is undefined.
        text = value ? value : L"";
        return S_OK;
    }
    HRESULT __stdcall SetResultKindAndText(int newKind, const wchar_t* value) override {
        kind = newKind;
        return SetResultText(value);
    }
    int kind;
    std::wstring text;
};

// A directory counts as existing too, and a lookup that fails for whatever reason reads as absent.
bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class ResultDisplay : public WithServices {
protected:
    void TearDown() override { services.FailOn(L""); }

    // What the message service was asked, without the factory's own records.
    std::vector<std::wstring> UiCalls() const {
        // rfind starting at position 0 can match only at the start of a record, so a prefix found
        // further in is ignored. Records keep their original order.
        std::vector<std::wstring> asked;
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : {L"ShowMsg", L"GetResultViewer", L"ShowResultFile"})
                if (call.rfind(prefix, 0) == 0) asked.push_back(call);
        return asked;
    }
};

TEST_F(ResultDisplay, TextOfAnyKindButTwoIsAPlainMessage) {
    // The third case shows that a line break in the text is recorded as the visible characters
    // \r\n, so the expected record doubles the backslashes.
    const struct {
        int kind;
        const wchar_t* text;
        const wchar_t* record;
    } cases[] = {
        {0, L"保存成功", L"ShowMsg\t保存成功\t0"},
        {1, L"共导入3条", L"ShowMsg\t共导入3条\t0"},
        {3, L"第一行\r\n第二行", L"ShowMsg\t第一行\\r\\n第二行\t0"},
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so without this the second case would also see the first
        // case's message.
        services.ClearRecords();
        FakeResult result(c.kind, c.text);
        ShowOperationResult(L"导入", &result, L"关闭");
        EXPECT_EQ(UiCalls(), std::vector<std::wstring>{c.record}) << c.kind;
        // The result lives on the stack, so a count back at 1 shows that the call kept no
        // reference to it.
        EXPECT_EQ(result.References(), 1u);
    }
}

TEST_F(ResultDisplay, EmptyTextOrNoResultShowsNothing) {
    FakeResult plain(0, L"");
    FakeResult report(2, L"");
    ShowOperationResult(L"导入", &plain, L"关闭");
    ShowOperationResult(L"导入", &report, L"关闭");
    ShowOperationResult(L"导入", nullptr, L"关闭");
    // One check covers all three calls, as nothing clears the records between them.
    EXPECT_TRUE(UiCalls().empty());
}

TEST_F(ResultDisplay, ReportFileIsShownWhileItExistsAndDeletedAfterwards) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"result.txt";
    WriteBytes(path, "report");
    FakeResult result(2, path);
    ShowOperationResult(L"申报结果", &result, L"返回");
    // The path is followed by the third argument and then the first, so swapping the two captions
    // would fail here.
    EXPECT_EQ(UiCalls(), (std::vector<std::wstring>{L"GetResultViewer",
                                                    L"ShowResultFile\t" + path + L"\t返回\t申报结果\t1"}));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(ResultDisplay, ViewerFailureIsLoggedAndTheReportStillGoes) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"report.txt";
    WriteBytes(path, "report");
    services.FailOn(L"GetResultViewer");
    FakeResult result(2, path);
    ShowOperationResult(L"申报结果", &result, L"返回");
    EXPECT_TRUE(UiCalls().empty());
    EXPECT_FALSE(FileExists(path));
    // -2147467259 is E_FAIL (0x80004005) written as a signed number.
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              std::vector<std::wstring>{L"TraceErrorW\t[ShowOperationResult]取结果查看器失败\t\t-2147467259"});
}

TEST_F(ResultDisplay, MessageServiceFailureIsLoggedNotRaised) {
    services.FailOn(L"ShowMsg");
    FakeResult result(0, L"保存成功");
    EXPECT_NO_THROW(ShowOperationResult(L"保存", &result, L"关闭"));
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              std::vector<std::wstring>{L"TraceErrorW\t[ShowOperationResult]显示提示失败\t\t-2147467259"});
}

TEST_F(ResultDisplay, WithoutTheMessageServiceNothingRaisesAndTheReportStillGoes) {
    services.FailOn(L"GetUIService");
    TempDir folder;
    const std::wstring path = folder.Path() + L"report.txt";
    WriteBytes(path, "report");
    FakeResult report(2, path);
    FakeResult plain(0, L"保存成功");
    EXPECT_NO_THROW(ShowOperationResult(L"申报结果", &report, L"返回"));
    EXPECT_FALSE(FileExists(path));
    EXPECT_NO_THROW(ShowOperationResult(L"保存", &plain, L"关闭"));
    EXPECT_TRUE(UiCalls().empty());
    // Round brackets choose the count-and-value constructor: the same line twice, one for each
    // call. The code is 0 here, not E_FAIL.
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              std::vector<std::wstring>(2, L"TraceErrorW\t[ShowOperationResult]取界面服务失败！\t\t0"));
}

// Items that are not blank are kept exactly, outer spaces included: " 居民 " gains the prompt and a
// line break in front and is not trimmed.
TEST(PleaseSelectItem, ComesFirstAndStandsAloneBeforeBlankItems) {
    const struct {
        const wchar_t* items;
        const wchar_t* expected;
    } cases[] = {
        {L"", L"－请选择－"},
        {L"  \t ", L"－请选择－"},
        {L"\r\n", L"－请选择－"},
        {L"居民\r\n非居民", L"－请选择－\r\n居民\r\n非居民"},
        {L" 居民 ", L"－请选择－\r\n 居民 "},
    };
    for (const auto& c : cases) EXPECT_EQ(AddPleaseSelectItem(c.items), c.expected) << c.items;
}

}  // namespace
