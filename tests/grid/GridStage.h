#pragma once
// A list grid on a panel of a borderless form in the screen's corner, over
// host records whose fields are texts, driven by window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeRows.h"
#include "controls/QuorPanel.h"
#include "grid/VSTGridViewer.h"
#include "platform/Form.h"
#include "support/TestMainFrame.h"

inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class GridStage {
public:
    explicit GridStage(int width = 600, int height = 400) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, width, height);
        form_.Create();
        panel_ = form_.Make<TQuorPanel>();
        panel_->SetAlign(Align::Client);
        panel_->SetParent(&form_);
        grid_ = std::make_unique<TVSTGridViewer>(panel_);
        grid_->SetValueObject(NewBusinessValueObject());
    }
    ~GridStage() { grid_.reset(); }

    TVSTGridViewer& Grid() { return *grid_; }
    VirtualTree& Main() { return *grid_->Frame().vstMain; }
    VirtualTree& Footer() { return *grid_->Frame().vstFooter; }
    TVSTFrame& Frame() { return grid_->Frame(); }

    TVSTColumn& AddColumn(const std::wstring& caption, const std::wstring& key, int width = 100,
                          std::uint8_t sortKind = sortkinds::Numeric) {
        TVSTColumn& column = grid_->Columns.Add();
        column.SetCaption(caption);
        column.SetFieldName(key);
        column.SetWidth(width);
        column.SetSortKind(sortKind);
        return column;
    }

    // A record per map, kept by the stage; the grid gets them all.
    FakeRecord& AddRecord(std::map<std::wstring, std::wstring> fields) {
        records_.push_back(std::make_unique<FakeRecord>(std::move(fields)));
        return *records_.back();
    }
    // Records "ID" 0..n-1 with "N" as given.
    void AddNumbered(const std::vector<std::wstring>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            AddRecord({{L"ID", std::to_wstring(i)}, {L"N", values[i]}, {L"T", values[i]}});
    }
    FakeRecord& Record(std::size_t i) { return *records_[i]; }

    void Fill() {
        std::vector<IUnknown*> rows;
        for (auto& record : records_) rows.push_back(record->Row());
        Refill(rows);
    }
    // The rows replaced as the screens replace them. Rows of a test's own
    // that go before the stage must be let go of this way first.
    void Refill(const std::vector<IUnknown*>& rows) {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        for (IUnknown* row : rows) grid_->Rows.emplace_back(row);
        grid_->Refresh();
        grid_->EndUpdate();
    }
    void Build() { grid_->BuildColumns(); }
    void Show() {
        form_.ShowForm();
        PumpMessages();
    }
    // Columns built, rows filled, form shown.
    void Ready() {
        Build();
        Fill();
        Show();
    }

    std::wstring Text(TreeNode* node, int column) {
        std::wstring text;
        if (Main().OnGetText) Main().OnGetText(Main(), node, column, TextType::Normal, text);
        return text;
    }
    std::wstring Text(unsigned row, int column) { return Text(Main().RootChild(row), column); }
    // One column's texts, top to bottom.
    std::vector<std::wstring> Column(int column) {
        std::vector<std::wstring> texts;
        for (unsigned i = 0; i < Main().RootNodeCount(); ++i) texts.push_back(Text(i, column));
        return texts;
    }
    std::wstring FooterText(int column) {
        std::wstring text;
        if (Footer().OnGetText) Footer().OnGetText(Footer(), Footer().RootChild(0), column, TextType::Normal, text);
        return text;
    }

    void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { SendMessageW(window, message, wParam, lParam); }
    void ClickMain(int x, int y, WPARAM keys = 0) {
        const HWND tree = Main().Handle();
        Send(tree, WM_LBUTTONDOWN, MK_LBUTTON | keys, At(x, y));
        Send(tree, WM_LBUTTONUP, keys, At(x, y));
        PumpMessages();
    }
    // The middle of a row's cell in a column, on the main tree's client area.
    POINT CellPoint(unsigned row, int column) {
        const RECT r = Main().CellRect(Main().RootChild(row), column);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickCell(unsigned row, int column, WPARAM keys = 0) {
        const POINT p = CellPoint(row, column);
        ClickMain(p.x, p.y, keys);
    }
    void ClickHeader(int column) {
        const int left = Main().Header().ColumnLeftOnClient(column, Main().OffsetX());
        ClickMain(left + 10, 5);
    }

private:
    // Destroyed last: the grid may hold references to the records.
    std::vector<std::unique_ptr<FakeRecord>> records_;
    Form form_;
    TQuorPanel* panel_ = nullptr;
    std::unique_ptr<TVSTGridViewer> grid_;
};
