#pragma once
// One of the annual editor's sheets over a record of the stand-in host, made
// the way the editor makes it (with the host's own services), on a panel of
// a borderless form in the screen's corner, driven as a clerk's mouse and
// keys would drive it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/QuorPanel.h"
#include "frame/ServiceLoader.h"
#include "grid/DetailEdit.h"
#include "grid/SheetRows.h"
#include "platform/Form.h"
#include "sheets/SheetHands.h"
#include "sheets/StandInRecords.h"
#include "support/TestSupport.h"

template <class Sheet>
class EntrySheetStage : public testing::Test, protected SheetHands {
protected:
    explicit EntrySheetStage(std::uint8_t tag) : tag_(tag) {}

    void SetUp() override {
        ASSERT_TRUE(LoadServiceLibrary(BinDir() + L"ServiceLibrary.dll"));
        host.Reset();
        host.ClearRecords();
        manager_ = SheetServices::FromHost().taxManager;
    }
    void TearDown() override {
        sheet_.reset();
        if (form_) form_->BeforeDestruction();
        form_.reset();
        PumpMessages();
        host.Reset();
    }

    // The stored record of `key`, on a sheet of `width` pixels.
    void Open(const std::wstring& key, int width = 1000) {
        record = StoredRecord(*manager_.Get(), key);
        ASSERT_TRUE(record);
        form_ = std::make_unique<Form>(nullptr);
        form_->SetBorderStyle(BorderStyle::None);
        form_->SetBounds(0, 0, width, 500);
        form_->Create();
        auto* panel = form_->Make<TQuorPanel>();
        panel->SetAlign(Align::Client);
        panel->SetParent(form_.get());
        sheet_ = Tfrm_DetailEdit::Create<Sheet>(panel, record, tag_, [this](int n) { changes.push_back(n); }, 1);
        form_->ShowForm();
        PumpMessages();
    }

    Sheet& TheSheet() { return *sheet_; }
    VirtualTree& Tree() override { return *sheet_->VSTDetailInfo; }
    unsigned TotalRow() { return Tree().RootNodeCount() - 1; }

    // A pasted text: the editor's key filter sees no typed keys.
    void Paste(const std::wstring& text) { SetWindowTextW(Editor(), text.c_str()); }
    // The open pick list's item of that text is chosen, and Enter pressed.
    void Choose(const std::wstring& item) {
        ASSERT_NE(PickList(), nullptr);
        const auto& items = PickList()->Items();
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end());
        PickList()->SetItemIndex(static_cast<int>(found - items.begin()));
        Press(VK_RETURN);
    }
    bool OpensAnEditor(unsigned row, int column) {
        ClickCell(row, column);
        const bool editing = Tree().IsEditing();
        if (editing) Tree().CancelEditNode();
        PumpMessages();
        return editing;
    }

    std::vector<std::wstring> HostMessages() { return WithPrefix(host.Calls(), L"ShowMsg\t"); }
    static std::wstring Msg(const std::wstring& text) { return L"ShowMsg\t" + text + L"\t0"; }

    // The record's own detail row of that month and row code.
    ComPtr<IKESTRALOTaxDetailItem> StoredRow(const std::wstring& month, const std::wstring& code = L"0101") {
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ComPtr<IKESTRALOTaxDetailItem> row;
        if (record->GetDetailItems(rows.Put()) != S_OK || !rows ||
            rows->FindDetailItem(month.c_str(), code.c_str(), row.Put()) != S_OK)
            ADD_FAILURE() << "no row of that month and code";
        return row;
    }
    // A field of a sub-record of that stored row, as the host writes it.
    std::wstring Stored(const std::wstring& month, RowPart part, const std::wstring& key,
                        const std::wstring& code = L"0101") {
        ComPtr<IKESTRALOTaxDetailItem> row = StoredRow(month, code);
        ComPtr<IFieldRecord> fields = row ? PartOf(*row.Get(), part) : nullptr;
        return fields ? FieldText(*fields.Get(), key) : std::wstring();
    }

    StandInServices host{BinDir() + L"ServiceLibrary.dll"};
    ComPtr<IKESTRALOTaxSummaryItem> record;
    std::vector<int> changes;

private:
    std::uint8_t tag_;
    ComPtr<IKESTRALOTaxManager> manager_;
    std::unique_ptr<Form> form_;
    std::unique_ptr<Sheet> sheet_;
};
