// The check-results list on the stand-in's records: what each row shows,
// 清除 and what it keeps, 关闭, and the text file of the hidden 保存.
#include "ListPageStage.h"
#include "entry/HostCalls.h"
#include "frame/FileText.h"
#include "frame/ServiceAccess.h"
#include "platform/GdiHandles.h"
#include "support/SaveDialogHand.h"

namespace {

class ErrList : public ListPageStage {
protected:
    // The stored records of these persons, in this order.
    ComPtr<IKESTRALOTaxSummaryItems> RecordsOf(const std::vector<std::wstring>& personKeys) {
        const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
        ComPtr<IKESTRALOTaxSummaryItems> all, chosen;
        EXPECT_EQ(manager->QuerySummaryItems(all.Put(), nullptr, 0, nullptr), 0);
        EXPECT_EQ(manager->NewSummaryItems(chosen.Put()), S_OK);
        for (const std::wstring& key : personKeys)
            for (LONG i = 0; i < all->GetCount(); ++i) {
                const ComPtr<IKESTRALOTaxSummaryItem> record = ItemAs<IKESTRALOTaxSummaryItem>(*all.Get(), i);
                ComPtr<INsrItem> person;
                record->GetNsrItem(person.Put());
                if (person && HostTextOf(*person.Get(), &INsrItem::GetNsrKey, L"GetNsrKey") == key)
                    chosen->AddItem(record.Get());
            }
        services.ClearRecords();
        return chosen;
    }
    // The persons of the records stored now.
    std::vector<std::wstring> StoredPersons() {
        std::vector<std::wstring> keys;
        const ComPtr<IKESTRALOTaxSummaryItems> all = RecordsOf({L"P001", L"P002", L"P008", L"P010", L"P011", L"P012"});
        for (LONG i = 0; i < all->GetCount(); ++i) {
            ComPtr<INsrItem> person;
            ItemAs<IKESTRALOTaxSummaryItem>(*all.Get(), i)->GetNsrItem(person.Put());
            keys.push_back(HostTextOf(*person.Get(), &INsrItem::GetNsrKey, L"GetNsrKey"));
        }
        return keys;
    }
};

std::string FileBytes(const std::wstring& path) { return LoadStringFromFile(path); }

}  // namespace

TEST_F(ErrList, EachRowShowsThePersonTheKindTheSumsAndTheReason) {
    const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf({L"P010", L"P011", L"P012"});
    ShownErrList shown;
    std::wstring title;
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        shown = ReadErrList(dialog);
        title = dialog.lblSysTitle->Caption();
        EXPECT_FALSE(dialog.sBtnSave->Visible());
        EXPECT_EQ(dialog.sBtnSave->Left(), dialog.btnClear->Left());
        EXPECT_EQ(dialog.ClientRect().right, 717);
        EXPECT_EQ(dialog.ClientRect().bottom, 390);
        dialog.VELSpeedButton1->Click();
    });
    EXPECT_FALSE(ShowKESTSBErrList(records.Get()));
    ASSERT_TRUE(hand.Done());
    EXPECT_EQ(title, L"纳税人基础信息校验结果");
    using Row = std::vector<std::wstring>;
    ASSERT_EQ(shown.rows.size(), 3u);
    EXPECT_EQ(shown.rows[0], (Row{L"E010", L"Liam Tremblay", L"年度申报", L"420000.00", L"0.00",
                                  L"纳税人[Liam Tremblay]证照号码[CA9989012]状态不能为[非正常]"}));
    EXPECT_EQ(shown.rows[1], (Row{L"E011", L"Noah Johnson", L"年度申报", L"240000.00", L"0.00",
                                  L"纳税人[Noah Johnson]证照号码[US5590123]状态不能为[非雇员]"}));
    EXPECT_EQ(shown.rows[2], (Row{L"E012", L"王建国", L"年度申报", L"216000.00", L"12.00", L"纳税人需为[境外人员]。"}));
    EXPECT_EQ(shown.footer, L"记录数：3");
}

TEST_F(ErrList, NamesAndAmountsShowWholeInTheirColumns) {
    const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf({L"P010", L"P011", L"P012"});
    // Measured apart from the grid: the cells' font, 9 point "微软雅黑".
    const OwnedFont cellFont(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"微软雅黑"));
    std::vector<std::string> cut;
    std::wstring footer;
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        VirtualTree& tree = *dialog.Grid().Frame().vstMain;
        VirtualTree& footerTree = *dialog.Grid().Frame().vstFooter;
        const WindowDc dc(tree.Handle());
        const SelectionScope font(dc.Handle(), cellFont.Get());
        const ShownErrList shown = ReadErrList(dialog);
        for (std::size_t row = 0; row < shown.rows.size(); ++row)
            for (int column = 1; column <= 5; ++column) {
                const std::wstring& text = shown.rows[row][static_cast<std::size_t>(column - 1)];
                SIZE extent{};
                GetTextExtentPoint32W(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &extent);
                if (extent.cx + 2 * tree.textMargin > tree.Header().Column(column)->width)
                    cut.push_back("row " + std::to_string(row) + " column " + std::to_string(column));
                EXPECT_EQ(footerTree.Header().Column(column)->width, tree.Header().Column(column)->width)
                    << "the footer follows column " << column;
            }
        EXPECT_EQ(tree.Header().Column(6)->width, 500) << "the reason's column keeps its width";
        footer = shown.footer;
        dialog.VELSpeedButton1->Click();
    });
    ShowKESTSBErrList(records.Get());
    ASSERT_TRUE(hand.Done());
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    EXPECT_EQ(footer, L"记录数：3");
}

TEST_F(ErrList, ClearDeletesTheUndeclaredRecordsAndSaysHowManyWereKept) {
    const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf({L"P008", L"P010"});
    ModalHand<Tfrm_KESTSBErrList> hand([](Tfrm_KESTSBErrList& dialog) { ClearThenClose(dialog); });
    EXPECT_TRUE(ShowKESTSBErrList(records.Get()));
    EXPECT_EQ(Questions(), std::vector<std::wstring>{KESTSBErrListDecisions::kClearQuestion});
    const std::vector<std::wstring> messages = Messages();
    ASSERT_EQ(messages.size(), 2u) << "the host's result, then the kept record";
    EXPECT_EQ(messages[1], L"其中1条记录已经申报过了，不允许删除，未被清除。");
    EXPECT_EQ(StoredPersons(), (std::vector<std::wstring>{L"P001", L"P002", L"P008", L"P011", L"P012"}));
}

TEST_F(ErrList, NothingDeletedLeavesTheListOpenAndAnswersFalse) {
    const struct {
        const char* name;
        std::vector<std::wstring> persons;
        const wchar_t* failure;
        int answer;
        std::size_t questions;
    } cases[] = {
        {"declined", {L"P010"}, L"", 0, 1},
        {"every record declared", {L"P008"}, L"", 1, 1},
        {"the host refuses", {L"P010"}, L"SaveSummaryItems", 1, 1},
    };
    for (const auto& c : cases) {
        services.Reset();
        const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf(c.persons);
        services.FailOn(c.failure);
        services.QueueAnswer(c.answer);
        bool openAfterClear = false;
        ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
            dialog.btnClear->Click();
            PumpMessages();
            openAfterClear = IsWindowVisible(dialog.Handle()) && dialog.ModalResult() == modal::None;
            dialog.VELSpeedButton1->Click();
        });
        EXPECT_FALSE(ShowKESTSBErrList(records.Get())) << c.name;
        EXPECT_TRUE(openAfterClear) << c.name;
        EXPECT_EQ(Questions().size(), c.questions) << c.name;
        services.FailOn(L"");
        EXPECT_EQ(StoredPersons().size(), 6u) << c.name;
    }
}

TEST_F(ErrList, SaveWritesTheCheckResultsFileByteForByte) {
    TempDir folder;
    const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf({L"P010", L"P012"});
    std::wstring proposed;
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        SaveDialogHand save(L"纳税基础信息校验结果", folder.Path() + L"result");
        dialog.sBtnSave->Click();
        proposed = save.ProposedName();
        dialog.VELSpeedButton1->Click();
    });
    ShowKESTSBErrList(records.Get());
    ASSERT_TRUE(hand.Done());
    EXPECT_EQ(proposed, L"202403_纳税人基础信息校验结果");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTSBErrListDecisions::kSaved});
    // TAB between the values, CR LF after each line, code page 936.
    const std::string expected =
        "\xB9\xA4\xBA\xC5\t\xD0\xD5\xC3\xFB\t\xCB\xF9\xB5\xC3\xCF\xEE\xC4\xBF\t\xCA\xD5\xC8\xEB\xB6\xEE\t"
        "\xD3\xA6\xB2\xB9\xCD\xCB\xCB\xB0\xB6\xEE\t\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\r\n"
        "E010\tLiam Tremblay\t\xC4\xEA\xB6\xC8\xC9\xEA\xB1\xA8\t420000.00\t0.00\t"
        "\xC4\xC9\xCB\xB0\xC8\xCB[Liam Tremblay]\xD6\xA4\xD5\xD5\xBA\xC5\xC2\xEB[CA9989012]"
        "\xD7\xB4\xCC\xAC\xB2\xBB\xC4\xDC\xCE\xAA[\xB7\xC7\xD5\xFD\xB3\xA3]\r\n"
        "E012\t\xCD\xF5\xBD\xA8\xB9\xFA\t\xC4\xEA\xB6\xC8\xC9\xEA\xB1\xA8\t216000.00\t12.00\t"
        "\xC4\xC9\xCB\xB0\xC8\xCB\xD0\xE8\xCE\xAA[\xBE\xB3\xCD\xE2\xC8\xCB\xD4\xB1]\xA1\xA3\r\n";
    EXPECT_EQ(FileBytes(folder.Path() + L"result.txt"), expected);
}

TEST_F(ErrList, SaveWithoutRowsWritesAndShowsNothing) {
    TempDir folder;
    const ComPtr<IKESTRALOTaxSummaryItems> records = RecordsOf({});
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        SaveDialogHand save(L"纳税基础信息校验结果", folder.Path() + L"result");
        dialog.sBtnSave->Click();
        dialog.VELSpeedButton1->Click();
    });
    ShowKESTSBErrList(records.Get());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GetFileAttributesW((folder.Path() + L"result.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}
