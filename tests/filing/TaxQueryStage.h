#pragma once
// The payment history page as the host shows it, over the stand-in services
// and their sample payments, and the clerk's hands at it: the query fields,
// the buttons, the grid's rows, the detail dialog while it shows modally,
// and what the message service was told.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/PageStage.h"
#include "controls/ButtonStage.h"
#include "filing/KESTRALOTaxQueryDetailView.h"
#include "filing/KESTRALOTaxQueryMainView.h"
#include "support/InMainFrame.h"
#include "support/ModalHand.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

extern "C" BOOL __stdcall ShowKESTRALOTaxQuery(HWND appHandle, LONG_PTR hostValue, char** paramText);

using Texts = std::vector<std::wstring>;

// The query the clerk makes: months by their texts ("" leaves
// "－请选择－"), the state by its text ("" the first item), the payment
// dates as typed into the date edits.
struct HistoryQuery {
    std::wstring monthFrom;
    std::wstring monthTo;
    std::wstring state;
    std::wstring dateFrom;
    std::wstring dateTo;
};

// Every payment of the sample: no months, any state, dates around them all.
inline const HistoryQuery kEveryPayment{L"", L"", L"", L"20230101", L"20241231"};

// What a grid shows: the texts of its rows' columns, and its footer.
struct ShownGrid {
    std::vector<Texts> rows;
    Texts footer;
};

inline ShownGrid ReadGrid(TVSTGridViewer& grid) {
    ShownGrid shown;
    VirtualTree& tree = *grid.Frame().vstMain;
    const int columns = static_cast<int>(grid.Columns.Count());
    for (unsigned i = 0; i < tree.RootNodeCount(); ++i) {
        Texts texts;
        for (int column = 0; column < columns; ++column) {
            std::wstring text;
            tree.OnGetText(tree, tree.RootChild(i), column, TextType::Normal, text);
            texts.push_back(text);
        }
        shown.rows.push_back(texts);
    }
    shown.footer = grid.FooterValues();
    return shown;
}

// One column of what a grid shows.
inline Texts ColumnOf(const ShownGrid& shown, std::size_t column) {
    Texts texts;
    for (const Texts& row : shown.rows) texts.push_back(row.at(column));
    return texts;
}

// What the detail dialog showed when the hand looked.
struct ShownDetail {
    Texts fields;  // 缴款账户, 开户银行, 所得月份, 申报表, 缴款日期, 缴款状态, 实缴税额
    ShownGrid grid;
};

inline ShownDetail ReadDetail(TfrmKESTRALOTaxQueryDetail& dialog) {
    ShownDetail shown;
    for (TVELEdit* edit : {dialog.edtJkzh, dialog.edtKhyh, dialog.edtSdyf, dialog.edtBBLB, dialog.edtJkrq,
                           dialog.edtJkzt, dialog.edtSjse})
        shown.fields.push_back(edit->Text());
    shown.grid = ReadGrid(dialog.Grid());
    return shown;
}

inline void CloseByTitleBar(TfrmKESTRALOTaxQueryDetail& dialog) { dialog.sbtn_Close->Click(); }

class TaxQueryStage : public PageStage {
protected:
    // The host shows the page and its first query has run.
    TfrmKESTRALOTaxQueryMain& OpenPage() {
        char text[] = "Page=TaxQuery;";
        char* pointer = text;
        EXPECT_TRUE(ShowKESTRALOTaxQuery(frame.window, 0x93, &pointer));
        EXPECT_NE(shownPage, nullptr);
        auto* page = dynamic_cast<TfrmKESTRALOTaxQueryMain*>(WinControl::FromHandle(shownPage->window));
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(PumpUntil([&] {
            return !WithPrefix(services.Trace(), L"TraceLeave\tTfrmKESTRALOTaxQueryMain.tmrInitTimer\t").empty();
        }));
        PumpMessages();
        return *page;
    }

    // The clerk fills the query fields and presses "查 询".
    static void Query(TfrmKESTRALOTaxQueryMain& page, const HistoryQuery& query) {
        Fill(page, query);
        Click(*page.btnSearch);
    }
    static void Fill(TfrmKESTRALOTaxQueryMain& page, const HistoryQuery& query) {
        Pick(*page.cbxSdyfQ, query.monthFrom);
        Pick(*page.cbxSdyfZ, query.monthTo);
        Pick(*page.cbxJkzt, query.state);
        page.dtJkrqQ->SetText(query.dateFrom);
        page.dtJkrqZ->SetText(query.dateTo);
    }
    // The item with that text; "" the first.
    static void Pick(TVELComboBox& combo, const std::wstring& text) {
        const Texts& items = combo.Items();
        const auto found = std::find(items.begin(), items.end(), text);
        ASSERT_TRUE(text.empty() || found != items.end()) << std::string(text.begin(), text.end());
        combo.SetItemIndex(text.empty() ? 0 : static_cast<int>(found - items.begin()));
    }
    static void Click(WinControl& control) {
        button_stage::ClickOn(control);
        PumpMessages();
    }
    // A click on row `row` of the page's grid, or a double click.
    static void ClickRow(TfrmKESTRALOTaxQueryMain& page, unsigned row, bool twice = false) {
        VirtualTree& tree = *page.Grid().Frame().vstMain;
        const RECT cell = tree.CellRect(tree.RootChild(row), 0);
        const int x = cell.left + 10, y = (cell.top + cell.bottom) / 2;
        // A double click begins as a click: the first press focuses the row.
        SendMessageW(tree.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(tree.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        if (twice) SendDoubleClick(tree.Handle(), x, y);
        PumpMessages();
    }

    Texts Exports() const { return WithPrefix(services.Calls(), L"ExportToExcel\t"); }
};
