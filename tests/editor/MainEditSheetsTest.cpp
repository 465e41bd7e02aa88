// The per-person editor with its sheets: cell edits on two sheets saved as
// one insert and then as a change, a refused cell that stops the save, and
// a service-unit edit that leaves the sheet writing into the record.
#include "MainEditStage.h"
#include "entry/KESTJNGZEdit.h"
#include "entry/KYESTJNGZEdit.h"

namespace {

// Each test hands RunEditor a callback that clicks and types while the modal editor is showing, so
// the steps on the grid and the save button belong inside it. After the editor has closed, Stored
// fetches the record anew through the manager, so the final checks see what was stored and not
// what a grid still displays. EditCell covers the normal case of opening a cell, typing and
// leaving it; the refusal test does these steps by hand because it has to press save with the cell
// still open.
class MainEditSheets : public MainEditStage {
protected:
    // A field of a month's normal wage row of the stored record, as a number.
    double Stored(const std::wstring& name, const std::wstring& month, bool wages, const wchar_t* key) {
        // Every failure on the way, from an unknown person to an unreadable value, comes back as
        // -1, which no expected day count or amount here equals, so the check fails instead of
        // passing by chance.
        const ComPtr<IKESTRALOTaxSummaryItem> record = StoredRecord(name);
        if (!record) return -1;
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ComPtr<IKESTRALOTaxDetailItem> row;
        if (record->GetDetailItems(rows.Put()) != S_OK ||
            rows->FindDetailItem(month.c_str(), L"0101", row.Put()) != S_OK)
            return -1;
        ComPtr<IFieldRecord> part;
        if (wages) {
            ComPtr<ISDQRSInfo> info;
            row->GetSDQRSInfo(info.Put());
            part = info.As<IFieldRecord>();
        } else {
            ComPtr<IGZTSInfo> info;
            row->GetGZTSInfo(info.Put());
            part = info.As<IFieldRecord>();
        }
        VARIANT value;
        VariantInit(&value);
        if (!part || part->GetValueByName(key, &value) != S_OK) return -1;
        // The value arrives as text, so it is parsed before VariantClear frees the string.
        const double number = std::wcstod(value.bstrVal, nullptr);
        VariantClear(&value);
        return number;
    }
    // The clerk types a value into a cell of the open sheet and leaves it.
    static bool EditCell(Tfrm_KESTRALOMainEdit& editor, unsigned row, int column, const std::wstring& typed) {
        VirtualTree& tree = *editor.Sheet()->VSTDetailInfo;
        SheetHand hand(tree);
        hand.ClickCell(row, column);
        // A cell that did not open for editing gives false before anything is typed.
        if (!tree.IsEditing()) return false;
        hand.Type(typed);
        return tree.EndEditNode();
    }
};

}  // namespace

TEST_F(MainEditSheets, EditsOnTwoSheetsAreInsertedOnceAndChangedByTheNextSave) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        PickPerson(editor, L"Hans");
        ASSERT_NE(dynamic_cast<Tfrm_KYESTJNGZEdit*>(editor.Sheet()), nullptr);
        ASSERT_TRUE(EditCell(editor, 0, Tfrm_KYESTJNGZEdit::colDaysInChina, L"20"));
        // The sheet changes with the panel; the cast below proves that the next edit goes to the
        // other sheet class.
        button_stage::ClickOn(*editor.tabPanels[1]);
        PumpMessages();
        ASSERT_NE(dynamic_cast<Tfrm_KESTJNGZEdit*>(editor.Sheet()), nullptr);
        ASSERT_TRUE(EditCell(editor, 0, Tfrm_KESTJNGZEdit::colChinaPaidInChina, L"99000")) << ::testing::PrintToString(Messages());
        // Clearing here lets the next check demand exactly one message, the one from this save.
        services.ClearRecords();
        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"保存成功，新增1条年度申报记录。"});

        // Row 1 is the next month, so 99500 is looked for under 202302 while 99000 must survive
        // under 202301.
        ASSERT_TRUE(EditCell(editor, 1, Tfrm_KESTJNGZEdit::colChinaPaidInChina, L"99500"));
        EXPECT_TRUE(editor.Decisions().modified);
        services.ClearRecords();
        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"保存成功，修改1条年度申报记录。"});
        editor.btnExit->Click();
    });
    EXPECT_TRUE(Told(L"AskYesNo").empty());
    EXPECT_EQ(Stored(L"Hans Müller", L"202301", false, L"JNJZTS"), 20);
    EXPECT_EQ(Stored(L"Hans Müller", L"202301", true, L"JNSDJNZF"), 99000);
    EXPECT_EQ(Stored(L"Hans Müller", L"202302", true, L"JNSDJNZF"), 99500);
}

TEST_F(MainEditSheets, ARefusedCellStopsTheSaveAndStaysOpen) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        VirtualTree& tree = *editor.Sheet()->VSTDetailInfo;
        SheetHand hand(tree);
        hand.ClickCell(0, Tfrm_KYESTJNGZEdit::colDaysInChina);
        ASSERT_TRUE(tree.IsEditing());
        hand.Type(L"1.2.3");
        // Save is pressed with the refused text still in the open cell.
        editor.btnSave->Click();
        EXPECT_TRUE(tree.IsEditing()) << "the clerk stays in the cell";
        ASSERT_EQ(Messages().size(), 1u) << "the refusal only";
        EXPECT_NE(Messages()[0].find(L"必须填写数字"), std::wstring::npos);
        // Dropping the bad text closes the cell before RunEditor leaves through the exit button.
        tree.CancelEditNode();
    });
    EXPECT_EQ(Stored(L"John Smith", L"202301", false, L"JNJZTS"), 27);
}

TEST_F(MainEditSheets, AfterAServiceUnitEditTheSheetStillWritesIntoTheRecord) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        SheetHand units(*editor.VSTDWList);
        units.ClickCell(0, 2);
        ASSERT_TRUE(editor.VSTDWList->IsEditing());
        units.Type(L"上海");
        ASSERT_TRUE(editor.VSTDWList->EndEditNode());
        ASSERT_TRUE(EditCell(editor, 0, Tfrm_KYESTJNGZEdit::colDaysInChina, L"21"));
        editor.btnSave->Click();
    });
    EXPECT_EQ(Stored(L"John Smith", L"202301", false, L"JNJZTS"), 21);
}
