// The pre-tax deductions sheet on the stand-in's records: the insurance
// summaries every month gets, the cells painted where the details don't add
// up, the hidden pension column, the annuity column the agent may close, the
// icon with its hand cursor, and the dialogs its click opens.
#include "InsuranceStage.h"
#include "controls/QuorPanel.h"
#include "entry/KESTSQKCEdit.h"
#include "entry/SYJKBXMXEdit.h"
#include "entry/SYYLBXMXEdit.h"
#include "platform/Form.h"
#include "support/PixelBitmap.h"
#include "support/SheetHand.h"

namespace {

using Sheet = Tfrm_KESTSQKCEdit;

// The fixture keeps the record, the form and the sheet as members, so a test can open a sheet, act
// on it and then look at any of the three. The sheet and the form are declared last, so they are
// destroyed before the record they show.
class DeductionSheet : public InsuranceStage {
protected:
    void TearDown() override {
        // The sheet and its form go while the services and the main frame still stand. The base's
        // TearDown comes after them.
        Close();
        InsuranceStage::TearDown();
    }
    void Close() {
        // The order matters: the sheet was built on a panel inside the form, so it is destroyed
        // first, then the form is told and destroyed. On the first Open both pointers are still
        // empty, hence the test on form_. The pump at the end handles what the destruction left in
        // the queue.
        sheet_.reset();
        if (form_) form_->BeforeDestruction();
        form_.reset();
        PumpMessages();
    }
    // Shows the sheet of one stored record in a form of its own. It closes the previous sheet
    // first, so a test may call it repeatedly, for instance after changing a setting. The numbers
    // in `changes` are not cleared here and add up over several openings.
    Sheet& Open(const std::wstring& key, int mode = 0) {
        Close();
        record = Record(key);
        form_ = std::make_unique<Form>(nullptr);
        form_->SetBorderStyle(BorderStyle::None);
        form_->SetBounds(0, 0, 1400, 500);
        form_->Create();
        auto* panel = form_->Make<TQuorPanel>();
        panel->SetAlign(Align::Client);
        panel->SetParent(form_.get());
        sheet_ = Tfrm_DetailEdit::Create<Sheet>(panel, record, sheettags::Deductions,
                                                [this](int n) { changes.push_back(n); }, mode);
        // Cell rectangles and painting need a laid-out window, so the form is shown and its
        // messages handled before the sheet is handed out.
        form_->ShowForm();
        PumpMessages();
        return *sheet_;
    }
    VirtualTree& Tree() { return *sheet_->VSTDetailInfo; }
    Sheet& TheSheet() { return *sheet_; }
    SheetHand Hand() { return SheetHand(Tree()); }
    // The row of that income month (the sheet shows January first).
    unsigned RowOf(const std::wstring& month) { return static_cast<unsigned>(std::stoi(month.substr(4)) - 1); }
    // The sheet painted into a bitmap, the icon's place learnt with it.
    std::unique_ptr<PixelBitmap> Painted() {
        const RECT client = Tree().ClientRect();
        auto picture = std::make_unique<PixelBitmap>(client.right, client.bottom);
        Tree().PaintTo(picture->Dc());
        return picture;
    }
    // A pixel near the cell's left edge, clear of its text and its icon.
    COLORREF CellColor(PixelBitmap& picture, unsigned row, int column) {
        // Three pixels in and four down is the cell's background. The node comes from the row's
        // index, so the total row can be asked for as well, with 12.
        const RECT r = Tree().CellRect(Tree().RootChild(row), column);
        return picture.At(r.left + 3, r.top + 4);
    }
    // The icon's rectangle is measured from the cell's left top corner, so the cell's own position
    // is added. In a cell at left 300 with an icon from 80 to 100, the centre is at 390. The sheet
    // must have been painted before, or the rectangle is not known yet.
    POINT IconCentre(unsigned row, int column) {
        const RECT cell = Tree().CellRect(Tree().RootChild(row), column);
        const RECT& icon = sheet_->IconRect();
        return POINT{cell.left + (icon.left + icon.right) / 2, cell.top + (icon.top + icon.bottom) / 2};
    }
    void MoveTo(POINT at) {
        SendMessageW(Tree().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        PumpMessages();
    }
    void ClickAt(POINT at) {
        // The pointer arrives before the button goes down, as with a real mouse, so the sheet has
        // already decided whether it hovers over the icon.
        MoveTo(at);
        SendMessageW(Tree().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(Tree().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        PumpMessages();
    }
    // Both calls must succeed and both must hand out an object; S_OK with an empty pointer counts
    // as no summary.
    static bool HasSummaries(IKESTRALOTaxDetailItem& row) {
        ComPtr<ISYJKBXSummaryItem> health;
        ComPtr<ISYYLBXSummaryItem> pension;
        return row.GetSYJKBXSummary(health.Put()) == S_OK && health && row.GetSYYLBXSummary(pension.Put()) == S_OK &&
               pension;
    }

    ComPtr<IKESTRALOTaxSummaryItem> record;
    // The numbers the sheet passed to its change callback, in the order they came.
    std::vector<int> changes;

private:
    std::unique_ptr<Form> form_;
    std::unique_ptr<Sheet> sheet_;
};

constexpr COLORREF kMismatch = RGB(0xFC, 0xEC, 0xCB);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

}  // namespace

TEST_F(DeductionSheet, EveryMonthGetsItsSummariesAndTheMonthsThatDontAddUpArePainted) {
    // P002: no health insurance in the cells, but a saved policy in June; no
    // pension either, but saved deductions in January.
    Sheet& sheet = Open(L"R002");
    // Twelve months and the total row below them, which has index 12.
    ASSERT_EQ(Tree().RootNodeCount(), 13u);
    // The total row is left out, as it stands for no month. Writing i + 1 on the left keeps the
    // unsigned count from wrapping round if the tree were empty.
    for (unsigned i = 0; i + 1 < Tree().RootNodeCount(); ++i)
        EXPECT_TRUE(HasSummaries(*sheet.RowOfNode(Tree().RootChild(i)).Get())) << i;
    EXPECT_EQ(Hand().Text(RowOf(L"202306"), Sheet::colMonth), L"六月");
    EXPECT_EQ(Hand().Text(RowOf(L"202306"), Sheet::colItem), L"正常工资薪金");
    EXPECT_EQ(Hand().Text(RowOf(L"202306"), Sheet::colHealthInsurance), L"0.00");
    EXPECT_EQ(Hand().Text(12, Sheet::colMonth), L"");
    EXPECT_EQ(Hand().Text(12, Sheet::colItem), L"合计");
    const auto picture = Painted();
    const struct {
        const char* name;
        const wchar_t* month;
        int column;
        COLORREF color;
    } cells[] = {
        {"June's health insurance", L"202306", Sheet::colHealthInsurance, kMismatch},
        {"January's pension", L"202301", Sheet::colPensionInsurance, kMismatch},
        {"June's pension", L"202306", Sheet::colPensionInsurance, kWhite},
        {"January's health insurance", L"202301", Sheet::colHealthInsurance, kWhite},
        {"June's housing fund", L"202306", 5, kWhite},
    };
    for (const auto& c : cells) EXPECT_EQ(Hex(CellColor(*picture, RowOf(c.month), c.column)), Hex(c.color)) << c.name;
    // The total row has its own grey, even in a column where mismatches are marked.
    EXPECT_EQ(Hex(CellColor(*picture, 12, Sheet::colHealthInsurance)), Hex(RGB(0xF2, 0xF2, 0xF2)));
    // The icon at the right edge of each insurance cell of a month.
    const RECT& icon = sheet.IconRect();
    EXPECT_EQ(icon.right - icon.left, 20);
    const RECT cell = Tree().CellRect(Tree().RootChild(0), Sheet::colHealthInsurance);
    // This fixes the coordinates IconCentre relies on: the icon's right edge equals the cell's
    // width, so it is counted from the cell and not from the tree.
    EXPECT_EQ(icon.right, cell.right - cell.left);
}

TEST_F(DeductionSheet, AHostWithoutTheInsuranceManagersStillShowsTheDeductions) {
    // One call alone is made to fail, the one for the health manager, and it must fail before the
    // sheet loads. The pension side still works, which the two mismatch checks below tell apart.
    services.FailOn(L"IKESTRALOTaxManager.GetSYJKBXManager");
    Sheet& sheet = Open(L"R001");
    ASSERT_EQ(Tree().RootNodeCount(), 13u);
    EXPECT_EQ(Hand().Text(0, Sheet::colHealthInsurance), L"200.00");
    EXPECT_TRUE(sheet.Mismatches().Has(InsuranceColumn::Pension, L"202301"));
    // With the manager at hand this same month is a mismatch, as the last test of the sheet
    // asserts. Without it there is nothing to compare the cell with, so the month is not marked.
    EXPECT_FALSE(sheet.Mismatches().Has(InsuranceColumn::Health, L"202302"));
}

TEST_F(DeductionSheet, WithoutThePensionColumnNoPensionCellIsShownOrMarked) {
    ASSERT_TRUE(services.SetSetting(L"PensionColumnVisible", L"0"));
    Sheet& sheet = Open(L"R002");
    EXPECT_FALSE(Tree().Header().Column(Sheet::colPensionInsurance)->options.visible);
    // January's pension is the cell painted in the first test on the same record. Hidden, it must
    // not count as a mismatch, while June's health insurance still does.
    EXPECT_FALSE(sheet.IsMismatchCell(Tree().RootChild(RowOf(L"202301")), Sheet::colPensionInsurance));
    EXPECT_TRUE(sheet.IsMismatchCell(Tree().RootChild(RowOf(L"202306")), Sheet::colHealthInsurance));
}

TEST_F(DeductionSheet, TheAnnuityColumnOpensOnlyForAnAgentThatMayDeductAnnuity) {
    for (const wchar_t* allowed : {L"1", L"0"}) {
        ASSERT_TRUE(services.SetSetting(L"AnnuityAllowed", allowed));
        Open(L"R001");
        // The click would open the cell's editor. It is cancelled before the next click, so that
        // the housing fund's result does not come from an editor left open.
        Hand().ClickCell(0, Sheet::colAnnuity);
        EXPECT_EQ(Tree().IsEditing(), std::wstring(allowed) == L"1") << (allowed[0] == L'1' ? "allowed" : "not allowed");
        Tree().CancelEditNode();
        Hand().ClickCell(0, 5);
        EXPECT_TRUE(Tree().IsEditing()) << "the housing fund, " << (allowed[0] == L'1' ? "allowed" : "not allowed");
        Tree().CancelEditNode();
    }
}

TEST_F(DeductionSheet, TheIconShowsTheHandAndItsClickOpensTheDetailsAwayFromItTheCellEdits) {
    Open(L"R001");
    // The picture is not needed here, but painting is what tells the sheet where its icon is.
    // IconCentre would be wrong without it.
    Painted();
    MoveTo(IconCentre(0, Sheet::colHealthInsurance));
    EXPECT_TRUE(TheSheet().Hovering());
    EXPECT_EQ(Tree().Cursor(), IDC_HAND);
    const RECT cell = Tree().CellRect(Tree().RootChild(0), Sheet::colHealthInsurance);
    const POINT away{cell.left + 5, (cell.top + cell.bottom) / 2};
    MoveTo(away);
    EXPECT_FALSE(TheSheet().Hovering());
    EXPECT_EQ(Tree().Cursor(), IDC_ARROW);
    ClickAt(away);
    EXPECT_EQ(Hand().Editing(), std::make_pair(0, Sheet::colHealthInsurance));
    Tree().CancelEditNode();

    const struct {
        const char* name;
        int column;
    } icons[] = {{"health", Sheet::colHealthInsurance}, {"pension", Sheet::colPensionInsurance}};
    for (const auto& c : icons) {
        bool healthShown = false, pensionShown = false;
        // Both hands wait during each click, so a wrong dialog is closed and reported by its flag
        // instead of standing open and holding up the test.
        ModalHand<TSYJKBXMXEdit> health([&](TSYJKBXMXEdit& dialog) {
            healthShown = true;
            dialog.btnClose->Click();
        });
        ModalHand<TSYYLBXMXEdit> pension([&](TSYYLBXMXEdit& dialog) {
            pensionShown = true;
            dialog.btnClose->Click();
        });
        ClickAt(IconCentre(1, c.column));
        EXPECT_EQ(healthShown, c.column == Sheet::colHealthInsurance) << c.name;
        EXPECT_EQ(pensionShown, c.column == Sheet::colPensionInsurance) << c.name;
        EXPECT_FALSE(Tree().IsEditing()) << c.name;
    }
}

TEST_F(DeductionSheet, OnADeclaredRecordTheIconsOpenTheDetailsReadOnly) {
    // The sheet's mode is not the dialogs' mode. Here the sheet is opened with 1 and its dialogs
    // must be read-only, while the dialogs' own routines take 1 for editing and 2 for reading.
    Open(L"R003", 1);
    Painted();
    bool healthReadOnly = false, pensionReadOnly = false;
    {
        ModalHand<TSYJKBXMXEdit> hand([&](TSYJKBXMXEdit& dialog) {
            // The two dialogs show the mode differently: this one hides its save button, the
            // pension dialog keeps it visible but disabled.
            healthReadOnly = dialog.Decisions()->ReadOnly() && !dialog.btnSave->Visible();
            dialog.btnClose->Click();
        });
        ClickAt(IconCentre(0, Sheet::colHealthInsurance));
        EXPECT_TRUE(hand.Done());
    }
    {
        ModalHand<TSYYLBXMXEdit> hand([&](TSYYLBXMXEdit& dialog) {
            pensionReadOnly = dialog.Decisions()->ReadOnly() && !dialog.btnSave->Enabled();
            dialog.btnClose->Click();
        });
        ClickAt(IconCentre(0, Sheet::colPensionInsurance));
        EXPECT_TRUE(hand.Done());
    }
    EXPECT_TRUE(healthReadOnly);
    EXPECT_TRUE(pensionReadOnly);
}

TEST_F(DeductionSheet, AMonthTheDialogMadeAddUpIsNoLongerPainted) {
    // P001's February: one saved policy of 120.00 against 200.00 in the cell.
    Sheet& sheet = Open(L"R001");
    Painted();
    const unsigned february = RowOf(L"202302");
    ASSERT_TRUE(sheet.IsMismatchCell(Tree().RootChild(february), Sheet::colHealthInsurance));
    ModalHand<TSYJKBXMXEdit> hand([&](TSYJKBXMXEdit& dialog) {
        // The typed 200 replaces the policy's 120.00 and now equals the 200.00 in the cell, so the
        // month adds up.
        TypeInto(dialog.Panel(0).deducted->Handle(), L"200");
        dialog.btnSave->Click();
    });
    ClickAt(IconCentre(february, Sheet::colHealthInsurance));
    ASSERT_TRUE(hand.Done());
    EXPECT_FALSE(sheet.IsMismatchCell(Tree().RootChild(february), Sheet::colHealthInsurance));
    // The click may have left the row selected, and a selection's colour could cover the
    // background this test wants to read.
    Tree().ClearSelection();
    const auto picture = Painted();
    EXPECT_EQ(Hex(CellColor(*picture, february, Sheet::colHealthInsurance)), Hex(kWhite));
    // One save gives one call with 1. The clicks and paintings before it report nothing.
    EXPECT_EQ(changes, std::vector<int>{1});
}
