#pragma once
// The monthly sheets as the per-person editor makes them, with the host's
// services, over the stand-in's stored records, on a panel of a borderless
// form in the screen's corner, driven by a clerk's hand.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/QuorPanel.h"
#include "demo/SampleRecord.h"
#include "frame/ServiceLoader.h"
#include "grid/DetailEdit.h"
#include "grid/SheetTexts.h"
#include "platform/Form.h"
#include "support/SheetHand.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

class EditorSheetStage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadServiceLibrary(BinDir() + L"ServiceLibrary.dll"));
        host.Reset();
        host.ClearRecords();
        manager = SheetServices::FromHost().taxManager;
        ASSERT_TRUE(manager);
    }
    void TearDown() override {
        Close();
        host.Reset();
    }
    void Close() {
        sheet_.reset();
        if (form_) form_->BeforeDestruction();
        form_.reset();
        PumpMessages();
    }

    // The sheet on the stored record of `key`, as the editor's tab `tag`.
    template <class Sheet>
    Sheet& Open(const std::wstring& key, std::uint8_t tag, int width = 1000) {
        Close();
        record = SampleRecord(*manager.Get(), key);
        EXPECT_TRUE(record) << "no record " << key.size();
        form_ = std::make_unique<Form>(nullptr);
        form_->SetBorderStyle(BorderStyle::None);
        form_->SetBounds(0, 0, width, 500);
        form_->Create();
        auto* panel = form_->Make<TQuorPanel>();
        panel->SetAlign(Align::Client);
        panel->SetParent(form_.get());
        auto sheet = Tfrm_DetailEdit::Create<Sheet>(panel, record, tag, [this](int n) { changes.push_back(n); }, 0);
        Sheet& made = *sheet;
        sheet_ = std::move(sheet);
        form_->ShowForm();
        PumpMessages();
        return made;
    }

    VirtualTree& Tree() { return *sheet_->VSTDetailInfo; }
    SheetHand Hand() { return SheetHand(Tree()); }
    unsigned TotalRow() { return Tree().RootNodeCount() - 1; }
    // The texts of a row's cells, left to right.
    std::vector<std::wstring> RowTexts(unsigned row) {
        std::vector<std::wstring> texts;
        for (int column = 0; column < static_cast<int>(Tree().Header().Count()); ++column)
            texts.push_back(Hand().Text(row, column));
        return texts;
    }
    // A cell's number.
    double Number(unsigned row, int column) {
        double value = 0;
        EXPECT_TRUE(ParseFloatText(Hand().Text(row, column), value)) << row << "," << column;
        return value;
    }
    // A field of the record's own row of that month and row code, wherever
    // in the row it lives.
    std::wstring StoredText(const std::wstring& month, const std::wstring& rowCode, const std::wstring& key) {
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ComPtr<IKESTRALOTaxDetailItem> row;
        if (record->GetDetailItems(rows.Put()) != S_OK || rows->FindDetailItem(month.c_str(), rowCode.c_str(), row.Put()) != S_OK)
            return L"(no row)";
        return RowFieldText(*row.Get(), key);
    }
    std::vector<std::wstring> HostMessages() { return WithPrefix(host.Calls(), L"ShowMsg\t"); }

    StandInServices host{BinDir() + L"ServiceLibrary.dll"};
    ComPtr<IKESTRALOTaxManager> manager;
    ComPtr<IKESTRALOTaxSummaryItem> record;
    std::vector<int> changes;

private:
    std::unique_ptr<Form> form_;
    std::unique_ptr<Tfrm_DetailEdit> sheet_;
};

inline std::wstring ShownMessage(const std::wstring& text) { return L"ShowMsg\t" + text + L"\t0"; }
