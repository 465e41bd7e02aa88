#pragma once
// The insurance dialogs and the deductions sheet over the stand-in services'
// sample employer, as the host shows them, and the clerk's hands at them:
// the stored records' month rows, keys typed into the edits, and what the
// message service was told and asked.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ServicesFixture.h"
#include "entry/HostCalls.h"
#include "frame/ServiceAccess.h"
#include "grid/SheetRows.h"
#include "support/InMainFrame.h"
#include "support/ModalHand.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

// The sample's normal wage row code.
inline constexpr wchar_t kNormalRowCode[] = L"0101";

class InsuranceStage : public InMainFrame<WithServices> {
protected:
    void SetUp() override {
        InMainFrame<WithServices>::SetUp();
        services.Reset();
        services.ClearRecords();
    }
    void TearDown() override {
        services.FailOn(L"");
        InMainFrame<WithServices>::TearDown();
    }

    // A stored record of the sample, by its key.
    ComPtr<IKESTRALOTaxSummaryItem> Record(const std::wstring& key) {
        const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
        ComPtr<IKESTRALOTaxSummaryItems> all;
        EXPECT_EQ(manager->QuerySummaryItems(all.Put(), nullptr, 0, nullptr), 0);
        for (LONG i = 0; all && i < all->GetCount(); ++i) {
            const ComPtr<IKESTRALOTaxSummaryItem> record = ItemAs<IKESTRALOTaxSummaryItem>(*all.Get(), i);
            if (HostTextOf(*record.Get(), &IKESTRALOTaxSummaryItem::GetRecordKey, L"GetRecordKey") == key) {
                services.ClearRecords();
                return record;
            }
        }
        ADD_FAILURE() << "no record";
        return {};
    }
    // The normal wage row of that month.
    static ComPtr<IKESTRALOTaxDetailItem> MonthRow(IKESTRALOTaxSummaryItem& record, const std::wstring& month) {
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ComPtr<IKESTRALOTaxDetailItem> row;
        EXPECT_EQ(record.GetDetailItems(rows.Put()), S_OK);
        EXPECT_EQ(rows->FindDetailItem(month.c_str(), kNormalRowCode, row.Put()), S_OK);
        return row;
    }

    // Opens a dialog through its routine (`show`) on the month row, lets
    // `act` work on it (again each time it stays open, with `everyTime`) and
    // answers what the routine answered; the edit-done calls land in
    // editsDone.
    template <class Dialog, class Show>
    bool OpenDialog(Show show, IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row,
                    std::function<void(Dialog&)> act, int mode, bool everyTime) {
        ModalHand<Dialog> hand(std::move(act), everyTime);
        const bool answer = show(record, row, mode, [this](int n) { editsDone.push_back(n); });
        EXPECT_TRUE(hand.Done());
        return answer;
    }
    std::vector<int> editsDone;

    // The message service's records of one kind, without the kind, and the
    // plain messages' texts.
    std::vector<std::wstring> Told(const std::wstring& kind) const { return ToldOfKind(services, kind); }
    std::vector<std::wstring> Messages() const { return MessageTexts(services); }
};

// Typed over the whole text of an edit, key by key, as the clerk types.
inline void TypeInto(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
    PumpMessages();
}

inline std::wstring WindowTextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}
