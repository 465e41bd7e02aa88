#pragma once
// A sheet frame with a few test columns on a panel of a borderless form in
// the screen's corner, over the fakes' record, driven by window messages as
// a clerk's mouse and keys would drive it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "SheetWorld.h"
#include "controls/QuorPanel.h"
#include "grid/DetailEdit.h"
#include "grid/SheetPickLists.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"
#include "platform/xp/XPTillerComboBox.h"
#include "platform/Form.h"
#include "platform/xp/XPTilerEditEx.h"
#include "support/Focus.h"
#include "support/SheetHand.h"
#include "support/TestMainFrame.h"
#include "support/Waiting.h"

// Columns: the month (read only, fixed when asked), two day counts of the
// work period under one upper caption, a read-only day count, a donation of
// the settlement.
namespace stagecolumns {
constexpr int Month = 0;
constexpr int DaysInChina = 1;
constexpr int HolidaysAbroad = 2;
constexpr int DaysWorked = 3;
constexpr int Donation = 4;
// Only when asked: the settlement's tax-burden method, a pick list, and the
// wage income from China paid in China.
constexpr int Burden = 5;
constexpr int WageInChina = 6;
}  // namespace stagecolumns

struct TestSheetOptions {
    bool fixedMonth = false;
    bool burdenColumn = false;
    // With the burden column before it.
    bool wageColumn = false;
};

class TestSheet : public Tfrm_DetailEdit {
public:
    template <class... Args>
    explicit TestSheet(TestSheetOptions options, Args&&... args)
        : Tfrm_DetailEdit(std::forward<Args>(args)...), options_(options) {}

protected:
    void InitDetailColumns() override {
        using namespace valuetypes;
        TVSTColumnInfoExs& infos = ColumnInfos();
        infos.clear();
        AddTestColumn(infos, L"所得月份", L"MXSDYF", L"所得月份", Text, true, 60, TextAlign::Center,
                      options_.fixedMonth);
        AddTestColumn(infos, L"中国境内工作天数|境内居住天数", L"JNJZTS", L"境内居住天数", Integer);
        AddTestColumn(infos, L"中国境内工作天数|境外公休天数", L"JWGXTS", L"境外公休天数", Integer);
        AddTestColumn(infos, L"当月实际天数", L"JNGZTS", L"当月实际天数", Integer, true, 100);
        AddTestColumn(infos, L"实际捐赠额", L"SJJZE", L"实际捐赠额", Currency);
        if (options_.burdenColumn || options_.wageColumn)
            AddTestColumn(infos, L"税款负担方式", L"SKFDFS", L"税款负担方式", Integer, false, 120);
        if (options_.wageColumn)
            AddTestColumn(infos, L"来源于中国境内所得|境内雇主支付", L"JNSDJNZF", L"境内所得-境内支付", Currency, false,
                          120);
        ApplyDetailColumns();
    }
    void CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link,
                          int column) override {
        if (column != stagecolumns::Burden) return Tfrm_DetailEdit::CreateCellEditor(tree, node, link, column);
        link = nullptr;
        if (!RowOfNode(node)) return;
        link = NewPickListEditor([this](TXPTillerComboBox& combo, VirtualTree&, TreeNode* at, int) {
            ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(at);
            ComPtr<IGRSDInfo> settlement;
            if (!row || row->GetGRSDInfo(settlement.Put()) != S_OK) return;
            FillPickList(combo, TaxBurdenPickList(*Services().taxBurdens.Get(), IsNormalRow(*row.Get()),
                                                  settlement->GetSKFDFS()));
        });
    }
    void SumDetailMXInfoData() override {
        SumSubRecordData(RowPart::WorkPeriod, {}, L"TestSheet.SumDetailMXInfoData");
        SumSubRecordData(RowPart::Settlement, {}, L"TestSheet.SumDetailMXInfoData");
    }
    void GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) override {
        ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
        if (!row) return;
        const auto money = [&](RowPart part, const wchar_t* key, int decimals) {
            CY value{};
            if (ComPtr<IFieldRecord> record = PartOf(*row.Get(), part))
                ParseCurrencyText(FieldText(*record.Get(), key), value);
            return CurrencyText(value, decimals);
        };
        switch (column) {
            case stagecolumns::Month:
                text = RowCodeOf(*row.Get()).empty() ? L"合计" : GetSDYFText(IncomeMonthOf(*row.Get()));
                break;
            case stagecolumns::DaysInChina: text = money(RowPart::WorkPeriod, L"JNJZTS", 1); break;
            case stagecolumns::HolidaysAbroad: text = money(RowPart::WorkPeriod, L"JWGXTS", 1); break;
            case stagecolumns::DaysWorked: text = money(RowPart::WorkPeriod, L"JNGZTS", 1); break;
            case stagecolumns::Donation: text = money(RowPart::Settlement, L"SJJZE", 2); break;
            case stagecolumns::WageInChina: text = money(RowPart::WageIncome, L"JNSDJNZF", 2); break;
            case stagecolumns::Burden: {
                ComPtr<IFieldRecord> settlement = PartOf(*row.Get(), RowPart::Settlement);
                BstrOut name;
                if (settlement && !RowCodeOf(*row.Get()).empty())
                    Services().taxBurdens->NameOfCode(FieldText(*settlement.Get(), L"SKFDFS").c_str(), name.Put());
                text = name.Text();
                break;
            }
            default: break;
        }
    }

private:
    TestSheetOptions options_;
};

class SheetStage : public SheetWorld {
protected:
    // Rows are added before Open; the sheet reads them when it is made.
    void Open(int width = 600, TestSheetOptions options = {}, bool autoScrollOnFocus = true) {
        OpenOn(ComPtr<IKESTRALOTaxSummaryItem>(record.Get()), services, width, options, autoScrollOnFocus);
    }
    void OpenOn(ComPtr<IKESTRALOTaxSummaryItem> shown, const SheetServices& with, int width = 600,
                TestSheetOptions options = {}, bool autoScrollOnFocus = true) {
        form_ = std::make_unique<Form>(nullptr);
        form_->SetBorderStyle(BorderStyle::None);
        form_->SetBounds(0, 0, width, 300);
        form_->Create();
        panel_ = form_->Make<TQuorPanel>();
        panel_->SetAlign(Align::Client);
        panel_->SetParent(form_.get());
        sheet_ = Tfrm_DetailEdit::Create<TestSheet>(options, panel_, std::move(shown), std::uint8_t{0},
                                                    [this](int n) { changes.push_back(n); }, 0, with);
        sheet_->VSTDetailInfo->options.autoScrollOnFocus = autoScrollOnFocus;
        form_->ShowForm();
        PumpMessages();
    }
    void TearDown() override {
        sheet_.reset();
        if (form_) form_->BeforeDestruction();
        form_.reset();
        PumpMessages();
    }

    TestSheet& Sheet() { return *sheet_; }
    VirtualTree& Tree() { return *sheet_->VSTDetailInfo; }
    Form& Page() { return *form_; }

    std::wstring Text(unsigned row, int column) { return Hand().Text(row, column); }
    void ClickCell(unsigned row, int column) { Hand().ClickCell(row, column); }
    HWND Editor() { return Hand().Editor(); }
    std::wstring EditorText() { return Hand().EditorText(); }
    void Type(const std::wstring& text) { Hand().Type(text); }
    void Press(WORD key) { Hand().Press(key); }
    std::pair<int, int> Editing() { return Hand().Editing(); }
    SheetHand Hand() { return SheetHand(Tree()); }

    std::vector<int> changes;

private:
    std::unique_ptr<Form> form_;
    TQuorPanel* panel_ = nullptr;
    std::unique_ptr<TestSheet> sheet_;
};
