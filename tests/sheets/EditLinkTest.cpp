// The editors the other grids use: the base editor's date edit over a cell,
// and the pension detail grid's commit.
#include <gtest/gtest.h>

#include "SheetStage.h"
#include "grid/GridCellCommits.h"
#include "grid/SheetPropertyEditLink.h"
#include "platform/xp/XPTillerDateEdit.h"

namespace {

// A pension row that keeps its values in one field store, reached both by name and through the
// typed methods. Text has working typed setters. The amounts have only getters: their typed
// setters answer E_NOTIMPL, so an amount can get in by name alone.
class FakePensionDetail final : public FakeFieldRecord<ISYYLBXDetailInfo> {
public:
    FakePensionDetail() : FakeFieldRecord(kSYYLBXDetailFields) {}
    // The out pointer is cleared first, so an unknown interface leaves null behind. IUnknown and
    // IBusinessObject are both answered by way of ISYYLBXDetailInfo, which gives the object a
    // single identity.
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        if (Answer<IUnknown, ISYYLBXDetailInfo>(id, object) || Answer<IBusinessObject, ISYYLBXDetailInfo>(id, object) ||
            Answer<ISYYLBXDetailInfo>(id, object))
            return S_OK;
        return E_NOINTERFACE;
    }
    // These four setters accept a value and drop it; nothing set here can be read back.
    HRESULT __stdcall SetNsrKey(const wchar_t*) override { return S_OK; }
    HRESULT __stdcall SetIncomeMonth(const wchar_t*) override { return S_OK; }
    HRESULT __stdcall SetKindCode(const wchar_t*) override { return S_OK; }
    HRESULT __stdcall SetRowCode(const wchar_t*) override { return S_OK; }
    HRESULT __stdcall GetSYYLZHBH(BSTR* number) override { return Text(L"SYYLZHBH", number); }
    HRESULT __stdcall SetSYYLZHBH(const wchar_t* number) override { return Keep(L"SYYLZHBH", number); }
    HRESULT __stdcall GetSBKCYF(BSTR* month) override { return Text(L"SBKCYF", month); }
    HRESULT __stdcall SetSBKCYF(const wchar_t* month) override { return Keep(L"SBKCYF", month); }
    HRESULT __stdcall GetBSJYM(BSTR* code) override { return Text(L"BSJYM", code); }
    HRESULT __stdcall SetBSJYM(const wchar_t* code) override { return Keep(L"BSJYM", code); }
    // Read from the same store that a write by name fills, so an amount committed by name shows up
    // here.
    CY __stdcall GetNDBF() override { return fields.Money(L"NDBF"); }
    HRESULT __stdcall SetNDBF(CY) override { return E_NOTIMPL; }
    CY __stdcall GetYDBF() override { return fields.Money(L"YDBF"); }
    HRESULT __stdcall SetYDBF(CY) override { return E_NOTIMPL; }
    CY __stdcall GetBQKCJE() override { return fields.Money(L"BQKCJE"); }
    HRESULT __stdcall SetBQKCJE(CY) override { return E_NOTIMPL; }

private:
    // This overload hides the base class's Text, so the base one has to be called by its qualified
    // name. The caller owns the string it gets and must free it.
    HRESULT Text(const wchar_t* key, BSTR* out) {
        *out = SysAllocString(FakeFieldRecord::Text(key).c_str());
        return S_OK;
    }
    // The typed setters' way into the store. It answers S_OK without looking at the text.
    HRESULT Keep(const wchar_t* key, const wchar_t* text) {
        Put(key, text);
        return S_OK;
    }
};

// Gives the commit its surroundings (month, record key, kind and row code) and new details to work
// on. Access by name fails for every field, so a value sent to the summary instead of the detail
// would not be taken.
class FakePensionSummary final : public Counted<ISYYLBXSummaryItem> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        if (Answer<IUnknown, ISYYLBXSummaryItem>(id, object) || Answer<IBusinessObject, ISYYLBXSummaryItem>(id, object) ||
            Answer<ISYYLBXSummaryItem>(id, object))
            return S_OK;
        return E_NOINTERFACE;
    }
    HRESULT __stdcall GetValueByName(const wchar_t*, VARIANT* value) override {
        // Initialised even though the call fails, so the caller can clear the variant either way.
        VariantInit(value);
        return E_INVALIDARG;
    }
    HRESULT __stdcall SetValueByName(const wchar_t*, const VARIANT*) override { return E_INVALIDARG; }
    BOOL __stdcall HasField(const wchar_t*) override { return FALSE; }
    HRESULT __stdcall Assign(IBusinessObject*) override { return E_NOTIMPL; }
    HRESULT __stdcall RecalcTotal() override { return S_OK; }
    CY __stdcall GetTotal() override { return CY{}; }
    HRESULT __stdcall SetRowCode(const wchar_t*) override { return S_OK; }
    // S_FALSE is a success code, so SUCCEEDED alone doesn't tell a caller that there is no person;
    // the null pointer does.
    HRESULT __stdcall GetSummaryNsrItem(INsrItem** person) override {
        *person = nullptr;
        return S_FALSE;
    }
    HRESULT __stdcall GetSummaryIncomeMonth(BSTR* month) override {
        *month = SysAllocString(L"202403");
        return S_OK;
    }
    HRESULT __stdcall GetInsuranceDetails(ISYYLBXDetailInfos** details) override {
        *details = nullptr;
        return E_NOTIMPL;
    }
    HRESULT __stdcall AddInsuranceDetails(ISYYLBXDetailInfos*) override { return E_NOTIMPL; }
    HRESULT __stdcall SetRowAmount(CY) override { return S_OK; }
    HRESULT __stdcall SetMonthValue(CY) override { return S_OK; }
    // Makes a new, empty detail on each call, which can serve as the work copy of an edit. The
    // reference belongs to the caller, as with any COM out pointer.
    HRESULT __stdcall NewInsuranceDetail(ISYYLBXDetailInfo** detail) override {
        *detail = new FakePensionDetail;
        return S_OK;
    }
    HRESULT __stdcall GetSummaryRecordKey(BSTR* key) override {
        *key = SysAllocString(L"R001");
        return S_OK;
    }
    HRESULT __stdcall GetSummaryKindCode(BSTR* code) override {
        *code = SysAllocString(L"1");
        return S_OK;
    }
    // The row counts as an ordinary wage row, not as a bonus.
    HRESULT __stdcall GetSummaryRowCode(BSTR* code) override {
        *code = SysAllocString(kNormalRow);
        return S_OK;
    }
};

}  // namespace

class PensionCommitTest : public SheetWorld {};

TEST_F(PensionCommitTest, APensionValueGoesIntoTheDetailThroughACopy) {
    ComPtr<FakePensionSummary> summary = Make<FakePensionSummary>();
    ComPtr<FakePensionDetail> detail = Make<FakePensionDetail>();
    // The commit sees the row only as IUnknown and must find out for itself whether it is a
    // pension detail.
    IUnknown* row = static_cast<ISYYLBXDetailInfo*>(detail.Get());
    TVSTColumnInfoExs columns;
    AddTestColumn(columns, L"税延养老账号编号", L"SYYLZHBH", L"税延养老账号编号", valuetypes::Text);
    AddTestColumn(columns, L"本期扣除金额", L"BQKCJE", L"本期扣除金额", valuetypes::Currency);

    // The blanks around the number are cut off before it is stored.
    EXPECT_EQ(CommitPensionDetail(services, *summary.Get(), row, columns[0], L"", L" YL0001 "), CommitOutcome::Accepted);
    EXPECT_EQ(detail->FakeFieldRecord::Text(L"SYYLZHBH"), L"YL0001");
    // One Assign fills the work copy from the row, the other brings the accepted copy back into
    // the row.
    EXPECT_EQ(JournalWith(L"Assign").size(), 2u);

    // From here on nothing may be written; the last check of this test counts over all three calls
    // that follow.
    Journal().clear();
    EXPECT_EQ(CommitPensionDetail(services, *summary.Get(), row, columns[1], L"0.00", L"一百"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【本期扣除金额】必须填写数字！")});
    // The new text equals the old one, so there is nothing to commit.
    EXPECT_EQ(CommitPensionDetail(services, *summary.Get(), row, columns[1], L"0.00", L"0.00"), CommitOutcome::Unchanged);
    ComPtr<FakePerson> stranger = Make<FakePerson>();
    // The texts differ, but a person is no pension detail. The commit treats that as nothing to do
    // and not as a refused value.
    EXPECT_EQ(CommitPensionDetail(services, *summary.Get(), static_cast<INsrItem*>(stranger.Get()), columns[1], L"",
                                  L"5"),
              CommitOutcome::Unchanged);
    // Neither the refusal nor the two unchanged outcomes wrote a field, not even into a work copy.
    EXPECT_EQ(JournalWith(L"Set").size(), 0u);
}

class BaseEditLinkTest : public SheetStage {};

TEST_F(BaseEditLinkTest, TheDateEditHoldsTheCellsTextAndHandsItsOwnToTheTree) {
    Normal(L"202401");
    Open();
    VirtualTree& tree = Tree();
    std::shared_ptr<vsteditor::TPropertyEditLink> link;
    std::vector<std::wstring> newTexts;
    int done = 0;
    // Puts a plain date editor in place of the sheet's own. The test shares ownership of the link,
    // which lets it look at the editor during the edit and after it.
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        made = link = std::make_shared<vsteditor::TPropertyEditLink>(vsteditor::EditKind::Date);
        link->OnEditDone = [&](WinControl*, VirtualTree&, TreeNode*, int) { ++done; };
    };
    // Gives the same date for any cell, so the text in the editor can only have come through this
    // handler.
    tree.OnGetText = [](VirtualTree&, TreeNode*, int, TextType, std::wstring& text) { text = L"2024-03-05"; };
    // Only collects the text; the row itself is left as it was.
    tree.OnNewText = [&](VirtualTree&, TreeNode*, int, const std::wstring& text) { newTexts.push_back(text); };
    ASSERT_TRUE(tree.EditNode(tree.RootChild(0), stagecolumns::DaysInChina));
    // The link exists only once EditNode has run, because OnCreateEditor makes it.
    TXPTillerDateEdit& edit = *link->DateEdit();
    EXPECT_EQ(edit.Text(), L"2024-03-05");
    EXPECT_TRUE(IsWindowVisible(edit.Handle()));
    // A half-typed date, which the drop-down has to throw away.
    edit.SetText(L"2024-03-");
    // Every drop-down starts from the cell's text again.
    edit.DropDown();
    EXPECT_EQ(edit.Text(), L"2024-03-05");
    edit.CloseUp();
    // Set after the list has closed; opening it again would bring back the cell's text.
    edit.SetText(L"2024-04-01");
    ASSERT_TRUE(tree.EndEditNode());
    // The tree hears of the new text once, and only of the final one: the half-typed date was not
    // handed on.
    EXPECT_EQ(newTexts, std::vector<std::wstring>{L"2024-04-01"});
    EXPECT_EQ(done, 1);
    // The tree is done with the editor, but the test's own pointer keeps the link, so its window
    // can still be asked about.
    EXPECT_FALSE(IsWindowVisible(edit.Handle()));
}
