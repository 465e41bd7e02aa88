/*
 * Carries one month row's insurance details from the host into a working summary and back into the
 * row. NewSummary has to run first: the loading, list and validation methods all act on the
 * summary it makes. The row's own summary is only read until SaveIntoRow, so a dialog closed
 * unsaved leaves it as it was. The two insurance kinds share this code and differ only in the
 * types and accessors their Kind struct supplies. The close question at the end turns the host's
 * button number into a decision.
 */
#include "entry/InsuranceWork.h"

#include <algorithm>

#include "entry/HostCalls.h"
#include "grid/SheetRows.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"
#include "platform/ModuleError.h"

namespace {

// COM requires an object to answer a query for IID_IUnknown with the same pointer each time,
// whichever interface was asked. That makes these pointers comparable, while pointers to other
// interfaces of one object may differ. Nothing in gives nothing out.
ComPtr<IUnknown> IdentityOf(IUnknown* object) {
    ComPtr<IUnknown> identity;
    if (object) object->QueryInterface(IID_IUnknown, identity.PutVoid());
    return identity;
}

}  // namespace

// The certificate type is held as a code and looked up in `certTypes`; the other three texts are
// taken as the person gives them.
PersonHeader PersonHeaderOf(INsrItem* person, ICodeList* certTypes) {
    PersonHeader header;
    if (!person) return header;
    header.workNo = BstrText([&](BSTR* out) { return person->GetWorkNo(out); });
    header.name = BstrText([&](BSTR* out) { return person->GetName(out); });
    const std::wstring certCode = BstrText([&](BSTR* out) { return person->GetCertTypeCode(out); });
    header.certType = certTypes ? BstrText([&](BSTR* out) { return certTypes->NameOfCode(certCode.c_str(), out); })
                                : certCode;
    header.certNo = BstrText([&](BSTR* out) { return person->GetCertNo(out); });
    return header;
}

// Any answer but S_OK counts as no sub-record, so the caller gets a zero amount instead of an
// error.
CY RowDeduction(IKESTRALOTaxDetailItem& row, bool health) {
    ComPtr<ISQKCItemInfo> deductions;
    if (row.GetSQKCItemInfo(deductions.Put()) != S_OK || !deductions) return CY{};
    return health ? HealthInsurance::RowAmountOf(*deductions.Get()) : PensionInsurance::RowAmountOf(*deductions.Get());
}

template <class Kind>
InsuranceWork<Kind>::InsuranceWork(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row,
                                   ComPtr<Manager> manager)
    : record_(std::move(record)), row_(std::move(row)), manager_(std::move(manager)) {
    // Record, row and manager are required, and the methods use them without further tests. The
    // person may be missing: `person_` and `personKey_` then stay empty. The month, codes and keys
    // are read once here, so later changes to the row or record don't reach them.
    if (!record_ || !row_) throw ModuleError(L"没有申报记录或所得月份");
    if (!manager_) throw ModuleError(L"无法取得保险管理服务");
    person_ = PersonOf(*record_.Get());
    month_ = IncomeMonthOf(*row_.Get());
    rowCode_ = RowCodeOf(*row_.Get());
    kindCode_ = HostTextOf(*record_.Get(), &IKESTRALOTaxSummaryItem::GetRecordKindCode, L"GetRecordKindCode");
    recordKey_ = HostTextOf(*record_.Get(), &IKESTRALOTaxSummaryItem::GetRecordKey, L"GetRecordKey");
    if (person_) personKey_ = HostTextOf(*person_.Get(), &INsrItem::GetNsrKey, L"GetNsrKey");
}

template <class Kind>
void InsuranceWork<Kind>::NewSummary() {
    ComPtr<Summary> made;
    CheckHost(manager_->NewInsuranceSummary(recordKey_.c_str(), person_.Get(), month_.c_str(), kindCode_.c_str(),
                                            made.Put()),
              L"NewInsuranceSummary");
    if (!made) throw ModuleError(L"NewInsuranceSummary failed");
    // The row code is set before the summary becomes the working one. If this step raises,
    // `summary_` still holds what it held before the call.
    CheckHost(made->SetRowCode(rowCode_.c_str()), L"SetRowCode");
    summary_ = made;
}

// Needs the working summary from NewSummary, which it fills from the row's own. With
// `onlyWithDetails`, a missing list, a failed call and a count of 0 all give false and leave the
// working summary as it is.
template <class Kind>
bool InsuranceWork<Kind>::TakeRowSummary(bool onlyWithDetails) {
    ComPtr<Summary> own;
    if (Kind::GetRowSummary(*row_.Get(), own.Put()) != S_OK || !own) return false;
    if (onlyWithDetails) {
        ComPtr<List> details;
        if (own->GetInsuranceDetails(details.Put()) != S_OK || !details || details->GetCount() == 0) return false;
    }
    CheckHost(summary_->Assign(own.Get()), L"Assign");
    return true;
}

template <class Kind>
void InsuranceWork<Kind>::LoadSaved() {
    // This call answers with a number whose success is 0, so any other value raises, positive ones
    // included.
    if (manager_->LoadInsuranceSummary(month_.c_str(), summary_.Get(), 0) != 0)
        throw ModuleError(L"LoadInsuranceSummary failed");
}

template <class Kind>
void InsuranceWork<Kind>::FetchOtherSource() {
    ComPtr<List> found;
    CheckHost(manager_->NewInsuranceDetailList(found.Put()), L"NewInsuranceDetailList");
    const std::wstring rowId = HostTextOf(*row_.Get(), &IKESTRALOTaxDetailItem::GetRowId, L"GetRowId");
    // `list` is a plain pointer to the list `found` owns. The host may change it through its
    // address, so it is compared afterwards to see who owns what came back. A null pointer leaves
    // `found` empty, and nothing is added.
    List* list = found.Get();
    if (manager_->FetchOtherSourceDetails(rowId.c_str(), month_.c_str(), &list, personKey_.c_str(), 0) != 0)
        throw ModuleError(L"FetchOtherSourceDetails failed");
    // A host that hands out a list of its own instead of refilling ours.
    if (list != found.Get()) found = ComPtr<List>::Attach(list);
    if (found && found->GetCount() > 0) CheckHost(summary_->AddInsuranceDetails(found.Get()), L"AddInsuranceDetails");
}

// The count is read again after each step. With 3 saved details the other source isn't asked; with
// 0 it is, and the result depends on what that adds.
template <class Kind>
bool InsuranceWork<Kind>::LoadUntilFound() {
    if (Count() == 0) LoadSaved();
    if (Count() == 0) FetchOtherSource();
    return Count() > 0;
}

// Asks the summary for its list on each call instead of keeping it, so a summary replaced by
// NewSummary is followed at once. The counting, appending, clearing and removing methods pass
// through here and so raise when there is no working summary.
template <class Kind>
ComPtr<typename Kind::List> InsuranceWork<Kind>::DetailList() const {
    ComPtr<List> details;
    if (!summary_) throw ModuleError(L"没有保险汇总");
    CheckHost(summary_->GetInsuranceDetails(details.Put()), L"GetInsuranceDetails");
    if (!details) throw ModuleError(L"GetInsuranceDetails failed");
    return details;
}

// Gives the details in list order. One item of another type makes ItemAs raise, so the caller
// never gets a shortened vector.
template <class Kind>
std::vector<ComPtr<typename Kind::Detail>> InsuranceWork<Kind>::Details() const {
    std::vector<ComPtr<Detail>> details;
    const ComPtr<List> list = DetailList();
    for (LONG i = 0, count = list->GetCount(); i < count; ++i) details.push_back(ItemAs<Detail>(*list.Get(), i));
    return details;
}

template <class Kind>
int InsuranceWork<Kind>::Count() const {
    return static_cast<int>(DetailList()->GetCount());
}

// The new detail counts nowhere until the caller passes it to Append.
template <class Kind>
ComPtr<typename Kind::Detail> InsuranceWork<Kind>::NewDetail() const {
    ComPtr<Detail> detail;
    CheckHost(manager_->NewInsuranceDetail(detail.Put()), L"NewInsuranceDetail");
    if (!detail) throw ModuleError(L"NewInsuranceDetail failed");
    return detail;
}

template <class Kind>
void InsuranceWork<Kind>::Append(Detail* detail) {
    CheckHost(DetailList()->AddItem(detail), L"AddItem");
}

template <class Kind>
void InsuranceWork<Kind>::ClearDetails() {
    CheckHost(DetailList()->ClearItems(), L"ClearItems");
}

template <class Kind>
void InsuranceWork<Kind>::Remove(const std::vector<IUnknown*>& details) {
    // An object is the same one when its IUnknown answers are: the pointers
    // given may be of any of its interfaces.
    std::vector<ComPtr<IUnknown>> identities;
    for (IUnknown* detail : details) identities.push_back(IdentityOf(detail));
    const ComPtr<List> list = DetailList();
    // From the end, so that the positions still to look at stay where they are.
    for (LONG i = list->GetCount() - 1; i >= 0; --i) {
        ComPtr<IBusinessObject> item;
        CheckHost(list->GetItem(i, item.Put()), L"GetItem");
        const ComPtr<IUnknown> identity = IdentityOf(item.Get());
        // The test of `given` keeps a null entry among the details from matching an item that has
        // no identity either.
        const auto same = [&](const ComPtr<IUnknown>& given) { return given && given.Get() == identity.Get(); };
        if (std::any_of(identities.begin(), identities.end(), same)) CheckHost(list->DeleteItem(i), L"DeleteItem");
    }
}

// `prepare` changes the working summary itself, and what it sets stays there after the validation.
// The third text the host fills is received but not passed on in the verdict.
template <class Kind>
InsuranceVerdict InsuranceWork<Kind>::Validate(const std::function<void(Summary&)>& prepare) {
    // A month whose summary the host never made has nothing to validate.
    if (!summary_) throw ModuleError(L"没有保险汇总");
    if (prepare) prepare(*summary_.Get());
    BstrOut key, message, further;
    InsuranceVerdict verdict;
    verdict.answer = manager_->ValidateInsuranceSummary(summary_.Get(), key.Put(), message.Put(), further.Put());
    verdict.fieldKey = key.Text();
    verdict.message = message.Text();
    return verdict;
}

template <class Kind>
void InsuranceWork<Kind>::SaveIntoRow() {
    ComPtr<Summary> own;
    // A failed read and an empty answer are treated alike: both go on to attaching the working
    // summary.
    if (Kind::GetRowSummary(*row_.Get(), own.Put()) == S_OK && own) {
        CheckHost(own->Assign(summary_.Get()), L"Assign");
        return;
    }
    // A row without a summary of its own takes the working one: there is
    // nothing to assign into.
    CheckHost(Kind::SetRowSummary(*row_.Get(), summary_.Get()), L"SetSummary");
}

// The template bodies are in this file and the header declares these instances extern. A further
// kind needs its own line here, or its users won't link.
template class InsuranceWork<HealthInsurance>;
template class InsuranceWork<PensionInsurance>;

template <class Kind>
ComPtr<typename Kind::Manager> InsuranceManagerOf(IKESTRALOTaxManager* taxManager) {
    ComPtr<typename Kind::Manager> manager;
    if (!taxManager || FAILED(Kind::GetManager(*taxManager, manager.Put())) || !manager)
        throw ModuleError(L"无法取得保险管理服务");
    return manager;
}

template ComPtr<IWJRSYJKBXManager> InsuranceManagerOf<HealthInsurance>(IKESTRALOTaxManager*);
template ComPtr<IWJRSYYLBXManager> InsuranceManagerOf<PensionInsurance>(IKESTRALOTaxManager*);

namespace insuranceclose {

// The numbers are the 1-based places in `kButtons`: 保存 is 1, 不保存 is 2 and 取消 is 3. Reordering the
// buttons means changing these cases too.
Choice ChoiceOf(int answer) {
    switch (answer) {
        case 1: return Choice::SaveThenClose;
        case 2: return Choice::Close;
        default: return Choice::Stay;
    }
}

bool MayClose(IUIService* ui, bool changed, const std::function<bool()>& save) {
    if (!changed) return true;
    // Without a service the answer is taken as 3, which ChoiceOf turns into Stay.
    const int answer = ui ? ui->ShowAskThree(kTitle, kQuestion, kButtons) : 3;
    switch (ChoiceOf(answer)) {
        // A save that returns false keeps the dialog open, so the changes can still be corrected.
        case Choice::SaveThenClose: return save();
        case Choice::Close: return true;
        case Choice::Stay: return false;
    }
    return false;
}

}  // namespace insuranceclose
