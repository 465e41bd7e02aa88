#pragma once
// The per-person annual editor as the list page opens it, over the stand-in
// services and their sample employer, with the clerk's hands at it.
#include <functional>
#include <string>
#include <vector>

#include "entry/HostCalls.h"
#include "entry/KESTRALOMainEdit.h"
#include "frame/ServiceAccess.h"
#include "grid/DetailEdit.h"
#include "listpage/ListPageStage.h"
#include "support/SheetHand.h"

class MainEditStage : public ListPageStage {
protected:
    // The editor on `record` (nothing: add) with `hand` at it, once it shows.
    void RunEditor(IKESTRALOTaxSummaryItem* record, RecordEditMode mode,
                   const std::function<void(Tfrm_KESTRALOMainEdit&)>& hand) {
        ModalHand<Tfrm_KESTRALOMainEdit> at([&](Tfrm_KESTRALOMainEdit& editor) {
            hand(editor);
            // A hand never leaves the editor showing.
            if (editor.ModalResult() == modal::None) {
                services.QueueAnswer(0);
                editor.btnExit->Click();
            }
        });
        ShowKESTRALOMainEdit(record, mode, [this](RecordEditMode saved) { savedModes.push_back(saved); });
        EXPECT_TRUE(at.Done());
    }
    // A stored record of the sample, by its person's name.
    ComPtr<IKESTRALOTaxSummaryItem> StoredRecord(const std::wstring& name) {
        const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
        ComPtr<IKESTRALOTaxSummaryItems> list;
        EXPECT_EQ(manager->QuerySummaryItems(list.Put(), nullptr, 0, nullptr), 0);
        for (LONG i = 0; list && i < list->GetCount(); ++i) {
            const ComPtr<IKESTRALOTaxSummaryItem> record = ItemAs<IKESTRALOTaxSummaryItem>(*list.Get(), i);
            if (HostTextOf(*PersonOf(*record.Get()).Get(), &INsrItem::GetName, L"GetName") == name) return record;
        }
        ADD_FAILURE() << "no record";
        return nullptr;
    }
    // The clerk types into the name edit and picks the drop-down's first line
    // with Enter.
    static void PickPerson(Tfrm_KESTRALOMainEdit& editor, const std::wstring& typed) {
        editor.edtXM->SetFocus();
        editor.edtXM->SetText(typed);
        button_stage::KeyDown(*editor.edtXM, VK_RETURN);
        PumpMessages();
    }
    // The clerk chooses an entry of a drop-down list.
    static void Choose(TVELComboBox& combo, int index) {
        combo.SetItemIndex(index);
        SendMessageW(GetParent(combo.Handle()), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(combo.Handle()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo.Handle()));
        PumpMessages();
    }
    static std::wstring ResultKey(IKESTRALOTaxSummaryItem& record) {
        return HostTextOf(record, &IKESTRALOTaxSummaryItem::GetRecordKey, L"GetRecordKey");
    }
    std::size_t CallsOf(const std::wstring& prefix) const { return WithPrefix(services.Calls(), prefix).size(); }

    std::vector<RecordEditMode> savedModes;
};
