// The declaration page as a clerk uses it: opened by its export in the host's
// frame, on the stand-in's sample period (202403) and its reports, driven by
// clicks and the mouse on real windows. What the host was asked is read from
// the stand-in's records.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "common/ServicesFixture.h"
#include "entry/KESTSBErrList.h"
#include "filing/KESTRALODeclareView.h"
#include "filing/HostTexts.h"
#include "frame/FileText.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "platform/GdiHandles.h"
#include "support/ChildByCaption.h"
#include "support/CutTexts.h"
#include "support/EmbedPage.h"
#include "support/InMainFrame.h"
#include "support/PixelBitmap.h"
#include "support/Waiting.h"

// extern "C" leaves the parameter types out of the linked name, so this declaration has to be kept
// equal to the export's definition by hand. paramText is a pointer to a writable char pointer,
// which is why the tests hand over the address of a local pointer and not a literal.
extern "C" BOOL __stdcall ShowKESTRALODeclare(HWND appHandle, LONG_PTR hostValue, char** paramText);

namespace {

using Texts = std::vector<std::wstring>;

// The sample's rows of 202403 with taxpayers, in the host's order.
enum Row : unsigned { kAnnual = 0, kProcessing = 1, kVoidable = 2, kPaid = 3 };
// Taken from the page's own constant, so the tests follow this column if it moves. The other
// columns are written below as plain numbers and would have to be changed by hand.
constexpr int kOperation = DeclareDecisions::kOperationColumn;

// The forms handed over since SetUp. The pointers are only looked at, never freed here. Open wants
// exactly one, so a second Open in the same test answers nullptr.
std::vector<ModulePageForm*> shown;
// The show procedure is a plain function and cannot reach the fixture, so SetUp leaves the frame's
// window here for it before a page is shown.
HWND hostFrame = nullptr;

// Leaves the form untouched and says no, which is the case where the export itself has to get rid
// of the page.
BOOL __stdcall RefusePage(LONG_PTR, ModulePageForm*, const char*) { return FALSE; }

// Notes the form before it is embedded, so Open can tell a page that was offered from one that
// never got this far. TRUE tells the export that the host has taken the page.
BOOL __stdcall EmbedShownPage(LONG_PTR, ModulePageForm* form, const char*) {
    shown.push_back(form);
    EmbedPage(hostFrame, form->window, 1100, 520);
    return TRUE;
}

// Takes the getter as a member pointer of the interface, so one helper serves the report name, the
// state and both feedback texts, and the call still reaches the row's own object.
std::wstring Text(IKESTRALODeclareInfo* info, HRESULT (__stdcall IKESTRALODeclareInfo::*getter)(BSTR*)) {
    return ReadText(*info, getter);
}

// The sample employer with the rows of one section changed: `edit` gets each
// row's fields (TAB-separated) and may change them.
template <class Edit>
std::string SampleWith(const std::string& section, Edit edit) {
    // Works on a copy in memory. The sample beside the binaries stays as it is for the other
    // tests, and the caller writes the returned text to a file of its own.
    std::istringstream in(LoadStringFromFile(BinDir() + L"SampleEmployer.txt"));
    std::ostringstream out;
    std::string line;
    bool inSection = false;
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            // A starts-with test: the title counts even if something follows its closing bracket.
            // Any other title ends the section, so rows of the same shape elsewhere are not
            // edited.
            inSection = line.rfind("[" + section + "]", 0) == 0;
            // The first line after a title that is neither blank nor a # line holds the column
            // names. The exchange below skips it once; it stands last in the condition, so blank
            // and # lines do not use up the flag.
            header = true;
        } else if (inSection && !line.empty() && line[0] != '#' && !std::exchange(header, false)) {
            std::vector<std::string> fields;
            std::istringstream row(line);
            // Empty fields between tabs are kept, but nothing is added for a tab at the very end:
            // "a", tab, tab, "b", tab gives three fields. A row can therefore have fewer fields
            // than columns, and an edit that reaches far to the right checks the size first.
            for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
            edit(fields);
            line.clear();
            for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
        }
        out << line << "\n";
    }
    return out.str();
}

// Closes the check-results list as the clerk's "关闭" does, from a thread
// timer that the list's own modal loop runs; keeps the rows it listed.
class CheckResultsCloser {
public:
    // Has to exist before the click that opens the list, because that click does not return until
    // the list is closed. Without a window the timer belongs to the thread, and whichever message
    // loop runs on it calls Tick, including the list's modal one. The returned id is the only
    // handle for stopping it.
    CheckResultsCloser() {
        current = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    // KillTimer does not take back a WM_TIMER that is already queued. Clearing current makes such
    // a late tick return at once and not touch a destroyed object.
    ~CheckResultsCloser() {
        KillTimer(nullptr, timer_);
        current = nullptr;
    }
    // A copy would kill the same timer in its destructor and clear current while the first closer
    // still needs both.
    CheckResultsCloser(const CheckResultsCloser&) = delete;
    CheckResultsCloser& operator=(const CheckResultsCloser&) = delete;

    // Set at the first visible list and never reset, so the closing click is posted once even if
    // more ticks come before the list is gone.
    bool seen = false;
    // Read before the close is posted, while the grid still exists. It stays 0 if no list came up
    // or the window found is not a Tfrm_KESTSBErrList.
    std::size_t rows = 0;

private:
    // A timer callback gets no object pointer, so it finds its closer through current.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (!current || current->seen) return;
        // The title has to match in full. A list that exists but is not visible yet is left for
        // the next tick, 50 ms later, so its rows are not counted too early.
        HWND list = FindWindowW(nullptr, L"纳税人基础信息校验结果");
        if (!list || !IsWindowVisible(list)) return;
        current->seen = true;
        if (auto* dialog = dynamic_cast<Tfrm_KESTSBErrList*>(WinControl::FromHandle(list)))
            current->rows = dialog->Grid().Rows.size();
        if (HWND close = ChildByCaption(list, L"关闭")) {
            // Posted, not sent: the tick returns to the modal loop first, and the list is closed
            // from there, not from inside its own timer callback.
            PostMessageW(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            PostMessageW(close, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        } else {
            // Without the button the list still has to go away, or the modal loop would keep the
            // test waiting for good.
            PostMessageW(list, WM_CLOSE, 0, 0);
        }
    }
    // Room for one closer at a time; a second one would take over the ticks of the first.
    static inline CheckResultsCloser* current = nullptr;
    UINT_PTR timer_;
};

// A test calls Open first, as that sets the grid which the row and mouse helpers use without a
// check. Rows are named by index and looked up at each use, because the page can read its reports
// anew and a node kept from before may no longer be the row's.
class DeclarePage : public InMainFrame<WithServices> {
protected:
    void SetUp() override {
        InMainFrame<WithServices>::SetUp();
        StandIn_SetShowProc(EmbedShownPage);
        hostFrame = frame.window;
        // The list is a global and outlives a test. Forms left from the test before would break
        // Open's count of one.
        shown.clear();
    }

    // The page as the host shows it, once its start has run.
    TfrmKESTRALODeclare* Open() {
        char text[] = "";
        char* pointer = text;
        if (!ShowKESTRALODeclare(frame.window, 0x93, &pointer) || shown.size() != 1) return nullptr;
        // The form the host was given is the base type; the page itself is taken as the newest
        // component of the application, and the cast confirms that it is the declaration page.
        auto* page = dynamic_cast<TfrmKESTRALODeclare*>(App().Components().back());
        if (!page) return nullptr;
        // The page does its start from this timer and switches it off, so a disabled timer marks
        // the start as done. The pumping after it delivers what the start left in the queue.
        if (!PumpUntil([&] { return !page->tmrInit->Enabled(); })) return nullptr;
        PumpMessages();
        grid = page->VSTSBFKGrid;
        // The frame is never on the screen: the grid is painted once as the
        // screen would, which is where its icons find their place.
        PixelBitmap screen(grid->Width(), grid->Height());
        grid->PaintTo(screen.Dc());
        // Drops what was recorded while the page opened, so the exact lists the tests compare hold
        // only the calls their own clicks caused.
        services.ClearRecords();
        return page;
    }

    TreeNode* Node(unsigned row) const { return grid->RootChild(row); }
    // The cast is unchecked: it relies on the grid keeping exactly this interface pointer for a
    // row. No reference is added here, so the pointer is good only as long as the row keeps its
    // report.
    IKESTRALODeclareInfo* Info(unsigned row) const {
        return static_cast<IKESTRALODeclareInfo*>(grid->NodeData(Node(row)));
    }
    // The offsets count from the cell's top left corner, and the result is in the grid's own
    // coordinates, as the mouse messages want it.
    POINT InCell(unsigned row, int column, int dx, int dy) const {
        const RECT cell = grid->CellRect(Node(row), column);
        return POINT{cell.left + dx, cell.top + dy};
    }
    // The middle of a row's action icon.
    POINT OnIcon(unsigned row) const {
        // Works because icons are drawn centred in their cells, which the painting test at the end
        // checks by pixel.
        const RECT cell = grid->CellRect(Node(row), kOperation);
        return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    // The message goes straight to the grid's window; the real pointer stays where it is, so the
    // tests do not depend on where the mouse happens to be.
    void MoveTo(POINT p) const { SendMessageW(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
    // The move comes first, as under a real mouse, so what the grid keeps about the cell under the
    // pointer is current when the button goes down. The pumping afterwards runs what the click
    // posted.
    void ClickAt(POINT p) const {
        MoveTo(p);
        SendMessageW(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageW(grid->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        PumpMessages();
    }
    // The point 8 right and 18 down in column 0 has to hit the check box. If the row height or the
    // indent changes, these two numbers change with it.
    void ClickCheckBox(unsigned row) const { ClickAt(InCell(row, 0, 8, 18)); }
    // SendMessage returns only when the button's handler has finished. A handler that opens a
    // modal window therefore blocks here, and something has to be set up beforehand to close it.
    static void Press(WinControl* control) {
        SendMessageW(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 6));
        SendMessageW(control->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
        PumpMessages();
    }
    // The cursor the grid sets for the pointer where it last moved.
    HCURSOR GridCursor() const {
        // Built as Windows sends it after a mouse move: the hit test in the low word, the mouse
        // message in the high word. GetCursor then reads the cursor this thread has just set.
        SendMessageW(grid->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    }

    // A record is the call's name and its arguments, joined by tabs. Line ends inside an argument
    // are recorded as the four visible characters \r\n, hence the doubled backslashes in the
    // expected texts.
    Texts Calls(const std::wstring& prefix) const { return WithPrefix(services.Calls(), prefix); }
    // What the clerk was shown or asked, and what reached the bureau.
    Texts Seen() const {
        Texts seen;
        // Keeps the order of the calls and cuts each record at its first tab, leaving the name.
        // None of the prefixes begins another, so a call is listed at most once.
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : {L"ShowMsg", L"ConfirmMsg", L"ShowResultFile", L"SendDeclaration",
                                          L"FetchFeedback", L"VoidDeclaration"})
                if (call.rfind(prefix, 0) == 0) seen.push_back(call.substr(0, call.find(L'\t')));
        return seen;
    }
    // Uses the row's name and state as they are at the moment of the call. For a click that
    // changes the state or rereads the reports, the line has to be built before it.
    std::wstring Refusal(unsigned row, const wchar_t* request) const {
        return L"报表名称为[" + Text(Info(row), &IKESTRALODeclareInfo::GetReportName) + L"]，报表状态为[" +
               Text(Info(row), &IKESTRALODeclareInfo::GetReportStateText) + L"]的报表不允许" + request + L"。";
    }

    // Null until Open has succeeded; it belongs to the page.
    VirtualTree* grid = nullptr;
};

}  // namespace

TEST_F(DeclarePage, OpensOnTheCurrentPeriodWithEveryReportCheckedAndSelected) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblSDYF->Caption(), L"2024年03月");
    // Asserted, not just expected, because the loop below asks for the nodes 0 to 3 without
    // checking that they exist.
    ASSERT_EQ(grid->RootNodeCount(), 4u);
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->GetCheckState(Node(row)), CheckState::Checked) << row;
        EXPECT_TRUE(Node(row)->Selected()) << row;
    }
    EXPECT_TRUE(page->chkSelAllSBFK->Checked());
    EXPECT_TRUE(grid->Header().Column(kOperation)->options.visible);
    EXPECT_FALSE(grid->Header().Column(3)->options.visible);
    EXPECT_FALSE(grid->Header().Column(4)->options.visible);
    EXPECT_TRUE(page->btnFSSB->Enabled());
    EXPECT_TRUE(page->btnHQFK->Enabled());
    EXPECT_EQ(page->lblTime->Caption(), L"");
}

TEST_F(DeclarePage, ReportNamesStatesAndAmountsShowWholeInTheirColumns) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // The texts that do not fit are printed on failure, so the message names them and not just
    // their number.
    const Texts cut = CutTexts(*grid, {1, 2, 6, 7, 8});
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    EXPECT_EQ(grid->Header().Column(9)->width, 160) << "the other columns keep their widths";
}

TEST_F(DeclarePage, APageTheHostRefusesIsFreedAndTheExportAnswersFalseWithoutARecord) {
    // Replaces the procedure SetUp installed. SetUp installs its own again before the next test,
    // so nothing has to be put back.
    StandIn_SetShowProc(RefusePage);
    char text[] = "";
    char* pointer = text;
    EXPECT_FALSE(ShowKESTRALODeclare(frame.window, 0x93, &pointer));
    // An empty component list shows that the refused page is gone, and the empty trace below that
    // a refusal is not logged as an error.
    EXPECT_TRUE(App().Components().empty());
    EXPECT_TRUE(WithPrefix(services.Trace(), L"TraceErrorW").empty());
}

TEST_F(DeclarePage, APeriodWhoseReportsHaveNoTaxpayersShowsAnEmptyGridWithoutTheOperationColumn) {
    TempDir folder;
    // No report of 202403 has taxpayers (NSRS, the eighth column).
    WriteBytes(folder.Path() + L"sample.txt", SampleWith("DeclareReports", [](std::vector<std::string>& report) {
                   // Field 1 is the period and field 7 the number of taxpayers; the size check
                   // covers rows that split into fewer fields.
                   if (report.size() > 7 && report[1] == "202403") report[7] = "0";
               }));
    // Loaded before Open, because the page reads its reports while it starts.
    ASSERT_TRUE(services.LoadData(folder.Path() + L"sample.txt"));
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(grid->RootNodeCount(), 0u);
    EXPECT_FALSE(grid->Header().Column(kOperation)->options.visible);
    EXPECT_FALSE(page->chkSelAllSBFK->Checked());

    // Both buttons say so, each in its own words.
    Press(page->btnFSSB);
    Press(page->btnHQFK);
    EXPECT_EQ(Calls(L"ShowMsg"), (Texts{L"ShowMsg\t请选择申报表。\t0", L"ShowMsg\t请选择申报表。\t0"}));
}

TEST_F(DeclarePage, CheckMarksSelectionAndTheSelectAllBoxMoveTogether) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // Every row is checked after Open, so this click unticks. One unticked row is enough to clear
    // the select-all box.
    ClickCheckBox(kProcessing);
    EXPECT_EQ(grid->GetCheckState(Node(kProcessing)), CheckState::Unchecked);
    EXPECT_FALSE(Node(kProcessing)->Selected());
    EXPECT_FALSE(page->chkSelAllSBFK->Checked());

    // A click on a row's text selects that row alone: the checks follow.
    ClickAt(InCell(kPaid, 2, 20, 18));
    for (unsigned row = 0; row < 4; ++row)
        EXPECT_EQ(grid->GetCheckState(Node(row)) == CheckState::Checked, row == kPaid) << row;

    Press(page->chkSelAllSBFK);
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->GetCheckState(Node(row)), CheckState::Checked) << row;
        EXPECT_TRUE(Node(row)->Selected()) << row;
    }
    EXPECT_TRUE(page->chkSelAllSBFK->Checked());
    // The box was ticked by the press before, so this one goes the other way and clears every
    // check and selection.
    Press(page->chkSelAllSBFK);
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->GetCheckState(Node(row)), CheckState::Unchecked) << row;
        EXPECT_FALSE(Node(row)->Selected()) << row;
    }

    // Checking every row one by one ticks the box again.
    for (unsigned row = 0; row < 4; ++row) ClickCheckBox(row);
    EXPECT_TRUE(page->chkSelAllSBFK->Checked());
}

TEST_F(DeclarePage, SendWithEveryCheckedReportRefusedShowsOnlyTheRefusalLines) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // The annual report is the only one of the four that may be sent. Without it the three refused
    // ones remain, and their lines come with no line end after the last, since no host message
    // follows.
    ClickCheckBox(kAnnual);
    Press(page->btnFSSB);
    EXPECT_EQ(Calls(L"ShowMsg"), (Texts{L"ShowMsg\t" + Refusal(kProcessing, L"申报") + L"\\r\\n" +
                                        Refusal(kVoidable, L"申报") + L"\\r\\n" + Refusal(kPaid, L"申报") + L"\t0"}));
    EXPECT_EQ(Seen(), (Texts{L"ShowMsg"}));
    EXPECT_TRUE(page->btnFSSB->Enabled());
    EXPECT_FALSE(page->tmrSBFK->Enabled());
}

TEST_F(DeclarePage, AnIneligiblePersonStopsTheSendAndThePageStartsAgain) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    {
        // Placed before the press, which does not return while the list is open, and in a block of
        // its own so that the timer stops before the rest of the test pumps messages.
        CheckResultsCloser closer;
        Press(page->btnFSSB);
        EXPECT_TRUE(closer.seen);
        // The records of the abnormal person, the non-employee and the one
        // who is not overseas.
        EXPECT_EQ(closer.rows, 3u);
    }
    // Nothing went to the bureau, and no refusal line was shown.
    EXPECT_EQ(Seen(), Texts{});
    // The new start runs from the page's timer, after the press has returned, so the record
    // appears only once messages are pumped.
    ASSERT_TRUE(PumpUntil([&] { return !Calls(L"GenerateDeclareData").empty(); }));
    EXPECT_EQ(Calls(L"GenerateDeclareData"), (Texts{L"GenerateDeclareData\t202403"}));
    PumpUntil([&] { return !page->tmrInit->Enabled(); });
    EXPECT_EQ(grid->RootNodeCount(), 4u);
    EXPECT_TRUE(page->btnFSSB->Enabled());
    EXPECT_FALSE(page->tmrSBFK->Enabled());
}

TEST_F(DeclarePage, APartlyRefusedSendShowsTheRefusalLinesFirstAndCountsDown) {
    // The ineligible persons' records of 202403 go to eligible persons, so
    // the annual report's persons all pass.
    TempDir folder;
    // Field 0 is the record and field 1 its person. Three records are redirected, as many as the
    // check list has rows in the test before this one.
    WriteBytes(folder.Path() + L"sample.txt", SampleWith("AnnualRecords", [](std::vector<std::string>& record) {
                   if (record[0] == "R004") record[1] = "P003";
                   if (record[0] == "R005") record[1] = "P004";
                   if (record[0] == "R006") record[1] = "P005";
               }));
    ASSERT_TRUE(services.LoadData(folder.Path() + L"sample.txt"));
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // Built before the press, while the rows still show their old states. Here the last line ends
    // with a line end too, because the host's own message follows it.
    const std::wstring refusals = Refusal(kProcessing, L"申报") + L"\\r\\n" + Refusal(kVoidable, L"申报") +
                                  L"\\r\\n" + Refusal(kPaid, L"申报") + L"\\r\\n";
    Press(page->btnFSSB);

    // Only the annual report's number is passed on; the refused ones are left out of the request.
    EXPECT_EQ(Calls(L"SendDeclaration"), (Texts{L"SendDeclaration\tR202403-01"}));
    const Texts messages = Calls(L"ShowMsg");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(L"ShowMsg\t" + refusals, 0), 0u) << messages[0];
    // The record adds 10 characters of its own, 8 for the name with its tab and 2 for the final
    // tab and 0. More than 12 beyond the refusals therefore means that at least 3 characters of
    // host text follow them.
    EXPECT_GT(messages[0].size(), refusals.size() + 12);
    EXPECT_EQ(Calls(L"SetLastSendTime").size(), 1u);
    EXPECT_FALSE(page->btnFSSB->Enabled());
    EXPECT_FALSE(page->btnHQFK->Enabled());
    EXPECT_TRUE(page->tmrSBFK->Enabled());
    // Read anew: the annual report is sent now.
    EXPECT_EQ(Text(Info(kAnnual), &IKESTRALODeclareInfo::GetReportStateText), L"申报处理中");
    EXPECT_NE(Info(kAnnual)->GetReportState(), kReportNotSent);
}

TEST_F(DeclarePage, FeedbackWithNothingChecked) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // All rows are checked after Open, so this press clears them. The message differs from the one
    // for an empty grid.
    Press(page->chkSelAllSBFK);
    Press(page->btnHQFK);
    EXPECT_EQ(Calls(L"ShowMsg"), (Texts{L"ShowMsg\t没有选择报表记录！\t0"}));
    EXPECT_EQ(Seen(), (Texts{L"ShowMsg"}));
}

TEST_F(DeclarePage, FeedbackOfPartlyRefusedReportsShowsTheHostsFileStartingWithTheRefusals) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // The annual report has not been sent, so it is the one refused for feedback, while the other
    // three are the ones refused for sending.
    const std::wstring refusal = Refusal(kAnnual, L"反馈");
    Press(page->btnHQFK);

    // The three remaining reports go out in one call, their numbers joined by commas in the grid's
    // order.
    EXPECT_EQ(Calls(L"FetchFeedback"), (Texts{L"FetchFeedback\tR202403-02-SC,R202403-02-YF,R202403-02"}));
    const Texts shownFiles = Calls(L"ShowResultFile");
    ASSERT_EQ(shownFiles.size(), 1u);
    EXPECT_NE(shownFiles[0].find(L"\t关闭\t网络反馈结果\t1"), std::wstring::npos) << shownFiles[0];
    const Texts texts = Calls(L"ResultFileText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(L"ResultFileText\t" + refusal + L"\\r\\n\\r\\n", 0), 0u) << texts[0];
    // A line end is four characters in a record, so the last four show that the file ends with
    // one.
    EXPECT_EQ(texts[0].substr(texts[0].size() - 4), L"\\r\\n");
    // The report file was the host's scratch file: it is gone.
    const std::wstring path = shownFiles[0].substr(15, shownFiles[0].find(L'\t', 15) - 15);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    // The page reads the reports anew and counts down; the send button stays.
    EXPECT_FALSE(page->btnHQFK->Enabled());
    EXPECT_TRUE(page->btnFSSB->Enabled());
    EXPECT_TRUE(page->tmrSBFK->Enabled());
    EXPECT_EQ(Calls(L"SetLastSendTime").size(), 1u);
}

TEST_F(DeclarePage, TheCountdownShowsItsSecondsAndTheButtonsComeBackOnTheTickAfterZero) {
    // Set before the page opens, and as short as the countdown can usefully be: from 1, the first
    // tick shows 0 with the button still off, and the next one clears the label and enables the
    // button.
    ASSERT_TRUE(services.SetSetting(L"SendCountdown", L"1"));
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    Press(page->btnHQFK);
    ASSERT_FALSE(page->btnHQFK->Enabled());
    EXPECT_EQ(page->lblTime->Caption(), L"");
    // The label is empty until the first tick, so waiting for "0" also proves that a tick has
    // come.
    ASSERT_TRUE(PumpUntil([&] { return page->lblTime->Caption() == L"0"; }, 2500));
    EXPECT_FALSE(page->btnHQFK->Enabled());
    ASSERT_TRUE(PumpUntil([&] { return page->btnHQFK->Enabled(); }, 2500));
    EXPECT_EQ(page->lblTime->Caption(), L"");
    EXPECT_TRUE(page->btnFSSB->Enabled());
    EXPECT_FALSE(page->tmrSBFK->Enabled());
}

TEST_F(DeclarePage, TheHandShowsOnlyOverTheIconOfARowWithAnAction) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    MoveTo(OnIcon(kVoidable));
    EXPECT_EQ(GridCursor(), hand);
    MoveTo(OnIcon(kPaid));
    EXPECT_EQ(GridCursor(), hand);
    // One pixel from the cell's left edge: still the operation column, but beside the centred
    // icon. The column alone does not earn the hand.
    MoveTo(InCell(kVoidable, kOperation, 1, 18));
    EXPECT_EQ(GridCursor(), arrow);
    MoveTo(OnIcon(kAnnual));
    EXPECT_EQ(GridCursor(), arrow);
    MoveTo(InCell(kVoidable, 2, 20, 18));
    EXPECT_EQ(GridCursor(), arrow);
    (void)page;
}

TEST_F(DeclarePage, AClickBesideTheIconDoesNothing) {
    ASSERT_NE(Open(), nullptr);
    ClickAt(InCell(kVoidable, kOperation, 1, 18));
    ClickAt(InCell(kPaid, kOperation, 1, 2));
    EXPECT_TRUE(Seen().empty());
}

TEST_F(DeclarePage, CancellingTheVoidQuestionSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    // Answers the next question with 0, which is cancel. The test after this one queues nothing,
    // and its void goes through.
    services.QueueAnswer(0);
    ClickAt(OnIcon(kVoidable));
    EXPECT_EQ(Calls(L"ConfirmMsg"), (Texts{L"ConfirmMsg\t您确定要作废[2024年03月]的申报吗？\t0\t0"}));
    EXPECT_EQ(Seen(), (Texts{L"ConfirmMsg"}));
}

TEST_F(DeclarePage, AConfirmedVoidIsSentAndSaysWhereItsFeedbackComes) {
    ASSERT_NE(Open(), nullptr);
    ClickAt(OnIcon(kVoidable));
    EXPECT_EQ(Calls(L"VoidDeclaration"), (Texts{L"VoidDeclaration\tR202403-02-YF"}));
    EXPECT_EQ(Calls(L"ShowMsg"),
              (Texts{L"ShowMsg\t当前【2024年03月】申报表已向局端发起作废请求，请在申报表报送中获取作废反馈\t0"}));
    // Not read anew: the row is the one it was.
    EXPECT_TRUE(Calls(L"GenerateDeclareData").empty());
}

TEST_F(DeclarePage, TheFeedbackIconShowsTheReportsFeedbackFile) {
    ASSERT_NE(Open(), nullptr);
    // The expected text is read through this pointer after the click, so showing the feedback must
    // leave the row's report in place.
    IKESTRALODeclareInfo* paid = Info(kPaid);
    ClickAt(OnIcon(kPaid));
    const Texts shownFiles = Calls(L"ShowResultFile");
    ASSERT_EQ(shownFiles.size(), 1u);
    EXPECT_NE(shownFiles[0].find(L"\t关闭\t反馈结果\t1"), std::wstring::npos) << shownFiles[0];
    const std::wstring expected = L"ResultFileText\t“获取反馈”操作完成。\\r\\n【" +
                                  Text(paid, &IKESTRALODeclareInfo::GetReportName) + L"】\\r\\n" +
                                  std::wstring(66, L'-') + L"\\r\\n申报反馈信息如下：\\r\\n所得月份：2024年03月\\r\\n" +
                                  L"申报反馈信息：" + Text(paid, &IKESTRALODeclareInfo::GetDeclareFeedback) +
                                  L"\\r\\n扣款反馈信息：" + Text(paid, &IKESTRALODeclareInfo::GetDeductionFeedback) +
                                  L"\\r\\n" + std::wstring(66, L'*') + L"\\r\\n";
    EXPECT_EQ(Calls(L"ResultFileText"), (Texts{expected}));
    const std::wstring path = shownFiles[0].substr(15, shownFiles[0].find(L'\t', 15) - 15);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DeclarePage, AReportStillBeingProcessedSaysSoInItsFeedbackFile) {
    ASSERT_NE(Open(), nullptr);
    ClickAt(OnIcon(kProcessing));
    const Texts texts = Calls(L"ResultFileText");
    ASSERT_EQ(texts.size(), 1u);
    // The line ends on both sides are part of the search, so the note has to be the whole of the
    // line's content.
    EXPECT_NE(texts[0].find(L"\\r\\n申报反馈信息：申报处理中\\r\\n"), std::wstring::npos) << texts[0];
}

TEST_F(DeclarePage, HeaderRowsAndIconsArePaintedInTheirColours) {
    TfrmKESTRALODeclare* page = Open();
    ASSERT_NE(page, nullptr);
    // Unselected rows show their own colours.
    Press(page->chkSelAllSBFK);
    PixelBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.Dc());
    // Only the column's left edge is taken from the cell; the height of 6 counts from the top of
    // the grid, which puts the point in the header.
    const POINT header{grid->CellRect(Node(0), 2).left + 60, 6};
    EXPECT_TRUE(PixelIs(bitmap, header.x, header.y, 0xF2F2F2));
    // Four pixels into the cell's corner, where the background shows and no text is drawn.
    const POINT even = InCell(kAnnual, 5, 4, 4);
    const POINT odd = InCell(kProcessing, 5, 4, 4);
    EXPECT_TRUE(PixelIs(bitmap, even.x, even.y, 0xFFFFFF));
    EXPECT_TRUE(PixelIs(bitmap, odd.x, odd.y, 0xF2F2F2));

    // Each icon centred in its cell: a picture pixel in the fill of its frame
    // stands where the cell's middle puts it.
    const Picture& voidIcon = page->imgCancel->GetPicture();
    const RECT cell = grid->CellRect(Node(kVoidable), kOperation);
    // Half of the spare width goes to each side: a 16 pixel icon in an 80 pixel cell starts 32 in.
    // An odd remainder is rounded down, and the painting has to round the same way for the pixel
    // below to match.
    const int left = cell.left + (cell.right - cell.left - voidIcon.Width()) / 2;
    const int top = cell.top + (cell.bottom - cell.top - voidIcon.Height()) / 2;
    const Bgra fill = voidIcon.Image()->Pixel(4, 4);
    EXPECT_TRUE(PixelIs(bitmap, left + 4, top + 4, RGB(fill.r, fill.g, fill.b)));
    // Just outside the icon the row's own colour has to show. The voidable row is index 2, an even
    // row, and so white.
    EXPECT_TRUE(PixelIs(bitmap, left - 2, top + 4, 0xFFFFFF));
}
