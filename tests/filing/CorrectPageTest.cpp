// The correction page as a clerk uses it: opened by its export in the host's
// frame, on the stand-in's sample period (202403) and its declared reports,
// driven by the month combos, "查询" and the mouse on real windows. What the
// host was asked is read from the stand-in's records.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/ServicesFixture.h"
#include "filing/HostTexts.h"
#include "filing/KESTRALOCorrectView.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/CutTexts.h"
#include "support/EmbedPage.h"
#include "support/Focus.h"
#include "support/InMainFrame.h"
#include "support/PixelBitmap.h"
#include "support/Waiting.h"

// Declared again here so the test can call the export as the host does. With C linkage the linker
// doesn't compare parameter types, so this line has to be kept in step with the definition by
// hand.
extern "C" BOOL __stdcall ShowKESTRALOAmendDeclare(HWND appHandle, LONG_PTR hostValue, char** paramText);

namespace {

using Texts = std::vector<std::wstring>;

constexpr int kOperation = CorrectDecisions::kOperationColumn;

// Global, like the frame below, because the show procedures are plain functions that can't be
// handed the fixture. A pointer in here may outlive its page, so tests should go by the count and
// not look into the forms.
std::vector<ModulePageForm*> shown;
HWND hostFrame = nullptr;

BOOL __stdcall RefusePage(LONG_PTR, ModulePageForm*, const char*) { return FALSE; }

// Plays the host's part of showing a page: puts its window into the test's frame at a fixed size
// and answers TRUE to accept it.
BOOL __stdcall EmbedShownPage(LONG_PTR, ModulePageForm* form, const char*) {
    shown.push_back(form);
    EmbedPage(hostFrame, form->window, 1100, 520);
    return TRUE;
}

class CorrectPage : public InMainFrame<WithServices> {
protected:
    // The base comes first, since it provides the frame whose window is kept here. The show
    // procedure is set for every test because one of them replaces it with RefusePage.
    void SetUp() override {
        InMainFrame<WithServices>::SetUp();
        StandIn_SetShowProc(EmbedShownPage);
        hostFrame = frame.window;
        shown.clear();
    }

    // The page as the host shows it, its first query done.
    TfrmKESTRALOCorrect* Open() {
        // A writable buffer, as the export takes a pointer to a char pointer. Open answers null if
        // the page isn't shown exactly once or isn't of the expected type, so tests assert on it
        // before they touch page or grid.
        char text[] = "";
        char* pointer = text;
        if (!ShowKESTRALOAmendDeclare(frame.window, 0x93, &pointer) || shown.size() != 1) return nullptr;
        page = dynamic_cast<TfrmKESTRALOCorrect*>(App().Components().back());
        if (!page) return nullptr;
        PumpMessages();
        grid = page->VSTInfoList;
        // The page must be painted before the mouse is used: until an icon has its place, no point
        // counts as being on one.
        PaintOnce();
        services.ClearRecords();
        return page;
    }
    // The frame is never on the screen: the grid is painted as the screen
    // would, which is where its icons find their place.
    void PaintOnce() const {
        PixelBitmap screen(grid->Width(), grid->Height());
        grid->PaintTo(screen.Dc());
    }
    // The months chosen in both combos, then "查询" pressed; the records
    // then start with what the query did.
    void Query(const std::wstring& from, const std::wstring& to) {
        Choose(page->cbbQSSBYF, from);
        Choose(page->cbbZZSBYF, to);
        // Cleared between choosing and pressing, so calls made while the combos change don't mix
        // with those of the query.
        services.ClearRecords();
        Press(page->btnSearch);
        PaintOnce();
    }
    static void Choose(TVELComboBox* combo, const std::wstring& item) {
        const std::vector<std::wstring>& items = combo->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) combo->SetItemIndex(static_cast<int>(i));
        // Catches an item the combo doesn't hold, which the loop would pass over in silence. An
        // ASSERT in a helper leaves just the helper, so Query still goes on and the test is marked
        // as failed.
        ASSERT_EQ(combo->Text(), item);
    }
    static void Press(WinControl* control) {
        // Sent straight to the control's window, which works although the frame isn't on the
        // screen. Press and release use the same point inside the control, so they count as one
        // click.
        SendMessageW(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 6));
        SendMessageW(control->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
        PumpMessages();
    }

    TreeNode* Node(unsigned row) const { return grid->RootChild(row); }
    std::wstring Keys() const {
        std::wstring keys;
        for (unsigned row = 0; row < grid->RootNodeCount(); ++row) {
            // The node holds an untyped pointer, so this cast is right only as long as the page
            // stores exactly this interface there.
            auto* info = static_cast<IKESTRALODeclareInfo*>(grid->NodeData(Node(row)));
            keys += (keys.empty() ? L"" : L",") + ReadText(*info, &IKESTRALODeclareInfo::GetReportKey);
        }
        return keys;
    }
    POINT InCell(unsigned row, int column, int dx, int dy) const {
        const RECT cell = grid->CellRect(Node(row), column);
        return POINT{cell.left + dx, cell.top + dy};
    }
    // The middle of the cell, where a centred picture lies. In a row without an icon it is the
    // same spot with nothing on it, which the tests use as well.
    POINT OnIcon(unsigned row) const {
        const RECT cell = grid->CellRect(Node(row), kOperation);
        return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    void MoveTo(POINT p) const { SendMessageW(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
    // The grid may be gone once this returns: a started correction closes
    // the page.
    void ClickAt(POINT p) const {
        // The handle is read once at the start because the grid may be freed during the last
        // message. The move comes first, since a click acts on the hover that the move has set.
        const HWND window = grid->Handle();
        SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        PumpMessages();
    }
    HCURSOR GridCursor() const {
        // Windows sends this message itself only for a pointer that is really over the window, so
        // it is sent by hand. The grid sets its cursor in answer, and GetCursor reads it back.
        SendMessageW(grid->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid->Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    }

    // What the clerk was shown or asked, and what the host was asked to do.
    Texts Asked() const {
        Texts asked;
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : {L"ShowMsg", L"ConfirmMsg", L"BeginWait", L"EndWait", L"StartCorrection",
                                          L"PreparePeriod", L"ExecuteFunction", L"UndoDeclaration"})
                if (call.rfind(prefix, 0) == 0) asked.push_back(call);
        return asked;
    }
    // Checks both halves of closing: the window is destroyed and the page object is no longer
    // among the application's components.
    bool PageGone(HWND window) const { return !IsWindow(window) && App().Components().empty(); }

    // Set by Open and left as they are when the page closes, so neither may be used after a
    // correction has started.
    TfrmKESTRALOCorrect* page = nullptr;
    VirtualTree* grid = nullptr;
};

}  // namespace

TEST_F(CorrectPage, OpensOnTheCurrentPeriodsDeclaredReports) {
    ASSERT_NE(Open(), nullptr);
    // Both ends stand on the current period, which is why the first query lists the reports of
    // 202403 alone.
    for (TVELComboBox* combo : {page->cbbQSSBYF, page->cbbZZSBYF}) {
        EXPECT_EQ(combo->Items().front(), L"－请选择－");
        EXPECT_EQ(combo->Items()[1], L"2023年01月");
        EXPECT_EQ(combo->Text(), L"2024年03月");
    }
    // The voidable one (undone here) and the paid one (corrected).
    EXPECT_EQ(Keys(), L"R202403-02-YF,R202403-02");
    // The hidden columns keep their numbers, so column indexes elsewhere still count them.
    for (int column = 0; column < CorrectDecisions::kColumnCount; ++column)
        EXPECT_EQ(grid->Header().Column(column)->options.visible,
                  column != 2 && column != 3 && column != 6 && column != 8)
            << column;
    EXPECT_EQ(grid->Header().Column(kOperation)->text, L"操作");
    EXPECT_TRUE(WithPrefix(services.Trace(), L"TraceErrorW").empty());
}

TEST_F(CorrectPage, ReportNamesAndAmountsShowWholeInTheirColumns) {
    ASSERT_NE(Open(), nullptr);
    // Every listed report is needed here; the two of the current month alone wouldn't try the
    // columns with the sample's other names and amounts.
    Query(L"－请选择－", L"－请选择－");
    const Texts cut = CutTexts(*grid, {1, 5, 7, 9});
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    EXPECT_EQ(grid->Header().Column(4)->width, 80) << "the other columns keep their widths";
}

TEST_F(CorrectPage, APageTheHostRefusesIsFreedAndTheExportAnswersFalseWithoutARecord) {
    // Called without Open, which would just answer null here. A refused page has no owner in the
    // host, so the export itself must free it, and the empty component list shows that it did.
    StandIn_SetShowProc(RefusePage);
    char text[] = "";
    char* pointer = text;
    EXPECT_FALSE(ShowKESTRALOAmendDeclare(frame.window, 0x93, &pointer));
    EXPECT_TRUE(App().Components().empty());
    EXPECT_TRUE(WithPrefix(services.Trace(), L"TraceErrorW").empty());
}

TEST_F(CorrectPage, NoMonthInBothCombosListsEveryReportWithTaxpayersAndAFlag) {
    ASSERT_NE(Open(), nullptr);
    Query(L"－请选择－", L"－请选择－");
    EXPECT_EQ(Keys(), L"R202403-02-YF,R202403-02,R202402-01,R202402-02,R202401-02,R202312-02,R202311-02-SC,"
                      L"R202310-02,R202303-01");
}

TEST_F(CorrectPage, AMonthFromAfterTheMonthToSaysSoEmptiesTheGridAndGoesBackToTheMonthFrom) {
    ASSERT_NE(Open(), nullptr);
    // The focus is first put on the grid, so that finding it on the month combo proves the page
    // moved it there.
    ASSERT_TRUE(GiveFocus(grid));
    Query(L"2024年03月", L"2024年02月");
    EXPECT_EQ(grid->RootNodeCount(), 0u);
    // Pumps messages until the focus has arrived instead of looking once.
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == page->cbbQSSBYF->Handle(); }));
    EXPECT_EQ(Asked(), (Texts{L"ShowMsg\t所得月份起不能大于所得月份止。\t0"}));

    // Only one end chosen: the other one is asked for.
    Query(L"－请选择－", L"2024年02月");
    EXPECT_EQ(Asked(), (Texts{L"ShowMsg\t请输入起始月份。\t0"}));
    Query(L"2024年02月", L"－请选择－");
    EXPECT_EQ(Asked(), (Texts{L"ShowMsg\t请输入终止月份。\t0"}));
    EXPECT_EQ(GetFocus(), page->cbbZZSBYF->Handle());
    EXPECT_EQ(grid->RootNodeCount(), 0u);
}

TEST_F(CorrectPage, TheIconsAreCentredAndARowThatCanBeCorrectedAndUndoneOffersOnlyTheCorrection) {
    ASSERT_NE(Open(), nullptr);
    Query(L"2024年02月", L"2024年02月");
    ASSERT_EQ(Keys(), L"R202402-01,R202402-02");
    // Without this the test would say nothing: the row must allow an undo for its missing undo
    // icon to mean anything.
    ASSERT_TRUE(page->Decisions().Flags(0).canUndo);
    PixelBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.Dc());

    // A pixel of the fill inside each icon's frame, where the cell's middle
    // puts the picture.
    const Picture& modify = page->imgModify->GetPicture();
    const Picture& undo = page->imgCancel->GetPicture();
    const Bgra modifyFill = modify.Image()->Pixel(4, 4);
    const Bgra undoFill = undo.Image()->Pixel(4, 4);
    // The two fills have to differ, or the pixel checked below couldn't tell which icon was
    // painted.
    ASSERT_NE(RGB(modifyFill.r, modifyFill.g, modifyFill.b), RGB(undoFill.r, undoFill.g, undoFill.b));
    const RECT cell = grid->CellRect(Node(0), kOperation);
    // The same whole-number centring the decisions use, so the picture's pixel at 4, 4 is looked
    // for at left + 4 and top + 4. Two pixels left of the picture must be the plain white of an
    // even row.
    const int left = cell.left + (cell.right - cell.left - modify.Width()) / 2;
    const int top = cell.top + (cell.bottom - cell.top - modify.Height()) / 2;
    EXPECT_TRUE(PixelIs(bitmap, left + 4, top + 4, RGB(modifyFill.r, modifyFill.g, modifyFill.b)));
    EXPECT_TRUE(PixelIs(bitmap, left - 2, top + 4, 0xFFFFFF));

    // The header and the rows in their colours.
    EXPECT_TRUE(PixelIs(bitmap, grid->CellRect(Node(0), 1).left + 60, 6, 0xF2F2F2));
    const POINT odd = InCell(1, 4, 4, 4);
    EXPECT_TRUE(PixelIs(bitmap, odd.x, odd.y, 0xF2F2F2));

    // A click on its icon asks about a correction, never about an undo.
    services.QueueAnswer(0);
    ClickAt(OnIcon(0));
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年02月]进行更正申报吗？\t0\t0"}));
}

TEST_F(CorrectPage, TheHandShowsOnlyOnAnIcon) {
    ASSERT_NE(Open(), nullptr);
    // The range starts at 202310 so that the report without an icon is listed, and as the last
    // row.
    Query(L"2023年10月", L"2024年03月");
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    MoveTo(OnIcon(0));
    EXPECT_EQ(GridCursor(), hand);
    MoveTo(OnIcon(1));
    EXPECT_EQ(GridCursor(), hand);
    MoveTo(InCell(0, kOperation, 2, 18));
    EXPECT_EQ(GridCursor(), arrow);
    MoveTo(InCell(0, 1, 20, 18));
    EXPECT_EQ(GridCursor(), arrow);
    // The report with only another action of the host's open has no icon.
    const std::wstring keys = Keys();
    // A report key such as R202310-02 is ten characters long, so the last ten name the last row.
    // The checks below rely on it being this report.
    ASSERT_EQ(keys.substr(keys.size() - 10), L"R202310-02");
    MoveTo(OnIcon(grid->RootNodeCount() - 1));
    EXPECT_EQ(GridCursor(), arrow);
    ClickAt(OnIcon(grid->RootNodeCount() - 1));
    ClickAt(InCell(1, kOperation, 2, 18));
    EXPECT_EQ(Asked(), Texts{});
}

TEST_F(CorrectPage, AStartedCorrectionOfTheCurrentPeriodHandsTheClerkToTheTargetFunctionAndThePageCloses) {
    ASSERT_NE(Open(), nullptr);
    // Read before the click, because the page is freed by the time its handle is compared.
    const HWND window = page->Handle();
    // Row 1 is the paid report R202403-02, which can be corrected; row 0 above it offers the undo.
    ClickAt(OnIcon(1));
    const std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(window));
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年03月]进行更正申报吗？\t0\t1", L"BeginWait\t1",
                              L"StartCorrection\tR202403-02", L"EndWait\t0", L"ExecuteFunction\t\t",
                              L"ExecuteFunction\t93100-04-02-00-00\tHandle=" + handle + L";"}));
    EXPECT_TRUE(PageGone(window));
    EXPECT_TRUE(WithPrefix(services.Trace(), L"TraceErrorW").empty());
}

TEST_F(CorrectPage, ACorrectionOfAnEarlierPeriodReadiesThatPeriodFirst) {
    ASSERT_NE(Open(), nullptr);
    Query(L"2024年02月", L"2024年02月");
    const HWND window = page->Handle();
    ClickAt(OnIcon(1));
    EXPECT_EQ(WithPrefix(services.Calls(), L"StartCorrection"), (Texts{L"StartCorrection\tR202402-02"}));
    EXPECT_EQ(WithPrefix(services.Calls(), L"PreparePeriod"), (Texts{L"PreparePeriod\t202402\tSB0603"}));
    EXPECT_TRUE(PageGone(window));
}

TEST_F(CorrectPage, AReportDeclaredByDepartmentIsNotCorrectedWhileTheSettingIsOff) {
    ASSERT_NE(Open(), nullptr);
    Query(L"2023年11月", L"2023年11月");
    ASSERT_EQ(Keys(), L"R202311-02-SC");
    ClickAt(OnIcon(0));
    EXPECT_EQ(Asked(), (Texts{L"ShowMsg\t当前[分部门申报]功能已失效，暂不支持已按部门申报报表进行更正，请至税局大厅进行"
                              L"申报更正。\t0"}));
    // A refused correction must leave the page open with its row still listed, so the clerk can go
    // on working.
    EXPECT_FALSE(App().Components().empty());
    EXPECT_EQ(grid->RootNodeCount(), 1u);
}

TEST_F(CorrectPage, AFailingPreparedFunctionSaysWhyAndThePageStillHandsOverAndCloses) {
    ASSERT_NE(Open(), nullptr);
    const HWND window = page->Handle();
    // The failure stays set for the target function too, unlike in the decisions' test, where the
    // hook lifts it. The clerk is still expected to see one message, and the page closes all the
    // same.
    services.FailOn(L"ExecuteFunction");
    ClickAt(OnIcon(1));
    EXPECT_EQ(WithPrefix(services.Calls(), L"StartCorrection"), (Texts{L"StartCorrection\tR202403-02"}));
    EXPECT_EQ(WithPrefix(services.Calls(), L"ShowMsg"), (Texts{L"ShowMsg\tExecuteFunction失败（测试设定）\t0"}));
    EXPECT_TRUE(PageGone(window));
}

TEST_F(CorrectPage, ACorrectionTheHostRefusesShowsWhyAndThePageStays) {
    ASSERT_NE(Open(), nullptr);
    services.FailOn(L"StartCorrection");
    ClickAt(OnIcon(1));
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年03月]进行更正申报吗？\t0\t1", L"BeginWait\t1", L"EndWait\t0",
                              L"ShowMsg\tStartCorrection失败（测试设定）\t0"}));
    EXPECT_FALSE(App().Components().empty());
    // Both rows are still there: a correction that didn't start neither closes the page nor
    // changes the list.
    EXPECT_EQ(grid->RootNodeCount(), 2u);
}

TEST_F(CorrectPage, AnUndoneDeclarationLeavesTheGridWhenItIsReadAgain) {
    ASSERT_NE(Open(), nullptr);
    ClickAt(OnIcon(0));
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t您确定要撤消[2024年03月]的申报数据吗？\t0\t1",
                              L"UndoDeclaration\tR202403-02-YF", L"ShowMsg\t撤销成功！\t0"}));
    // Not sent any more, it allows nothing the page lists.
    EXPECT_EQ(Keys(), L"R202403-02");
    EXPECT_FALSE(App().Components().empty());
}
