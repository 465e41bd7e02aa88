// The insurance managers' summaries and details: what the sheet and the two
// dialogs read when they load a month, and what a save leaves for the next
// load.
#include <functional>

#include "InsuranceFixture.h"

namespace {

template <class Kind>
using InsuranceManagers = Insurance<Kind>;

using Kinds = testing::Types<Health, Pension>;
TYPED_TEST_SUITE(InsuranceManagers, Kinds);

// Where the dialogs' load order finds a month's details.
enum class Source { Saved, Other, Blank };

struct LoadCase {
    const wchar_t* person;
    const wchar_t* month;
    Source source;
    std::vector<std::wstring> identities;  // empty for the blank detail
};

std::vector<LoadCase> LoadCases(Health) {
    return {
        {L"P001", L"202301", Source::Saved, {L"HK3101202200017", L"HK3101202200018"}},
        {L"P005", L"202304", Source::Saved,
         {L"HK3101202100031", L"HK3101202100032", L"HK3101202200033", L"HK3101202200034", L"HK3101202300035"}},
        {L"P001", L"202303", Source::Other, {L"HK3101202300041"}},
        {L"P003", L"202301", Source::Other, {L"HK3101202200052", L"HK3101202200053"}},
        {L"P001", L"202312", Source::Blank, {}},
        {L"P003", L"202302", Source::Blank, {}},
    };
}

std::vector<LoadCase> LoadCases(Pension) {
    return {
        {L"P001", L"202301", Source::Saved, {L"YL31000020190315"}},
        {L"P002", L"202301", Source::Saved, {L"YL31000020200701", L"YL31000020200702"}},
        {L"P001", L"202302", Source::Other, {L"YL31000020190316"}},
        {L"P004", L"202305", Source::Other, {L"YL31000020210208"}},
        {L"P001", L"202312", Source::Blank, {}},
    };
}

BOOL SaveInsuranceSummary(IUnknown* summary) {
    const auto save = reinterpret_cast<decltype(&StandIn_SaveInsuranceSummary)>(
        GetProcAddress(GetModuleHandleW(L"ServiceLibrary.dll"), "StandIn_SaveInsuranceSummary"));
    return save ? save(summary) : FALSE;
}

}  // namespace

TYPED_TEST(InsuranceManagers, TheAnnualTaxManagerHandsOutTheManagerUnlessTheGetterIsMadeToFail) {
    ComPtr<IOperationResult> result;
    ASSERT_EQ(this->taxManager->GetLastResult(result.Put()), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return result->GetResultText(t); }).text, L"");

    this->services.FailOn(TypeParam::kGetterName);
    ComPtr<typename TypeParam::Manager> refused;
    EXPECT_EQ((this->taxManager.Get()->*TypeParam::kGetter)(refused.Put()), E_FAIL);
    EXPECT_FALSE(refused);
    ASSERT_EQ(this->taxManager->GetLastResult(result.Put()), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return result->GetResultText(t); }).text,
              std::wstring(TypeParam::kGetterName) + L"失败（测试设定）");
    EXPECT_EQ((this->taxManager.Get()->*TypeParam::kGetter)(nullptr), E_POINTER);
}

TYPED_TEST(InsuranceManagers, ANewSummaryIsEmptyAndAnswersWhatItWasMadeWith) {
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P002", L"202307");
    ASSERT_TRUE(summary);
    EXPECT_EQ(this->DetailsOf(summary.Get())->GetCount(), 0);
    EXPECT_EQ(summary->RecalcTotal(), S_OK);
    EXPECT_EQ(summary->GetTotal().int64, 0);
    EXPECT_EQ(AskText([&](BSTR* t) { return summary->GetSummaryIncomeMonth(t); }).text, L"202307");
    EXPECT_EQ(AskText([&](BSTR* t) { return summary->GetSummaryRecordKey(t); }).text, L"R-P002");
    EXPECT_EQ(AskText([&](BSTR* t) { return summary->GetSummaryKindCode(t); }).text, L"01");
    EXPECT_EQ(AskText([&](BSTR* t) { return summary->GetSummaryRowCode(t); }).text, L"0101");
    ComPtr<INsrItem> person;
    EXPECT_EQ(summary->GetSummaryNsrItem(person.Put()), S_OK);
    EXPECT_EQ(person.Get(), this->Person(L"P002").Get());
    EXPECT_EQ(this->ManagerCalls(),
              std::vector<std::wstring>{this->Call(L"NewInsuranceSummary\tR-P002\tP002\t202307\t01")});

    // Without a person the summary says "none", and nothing is saved for it.
    ComPtr<typename TypeParam::Summary> nobody;
    ASSERT_EQ(this->manager->NewInsuranceSummary(L"R-0", nullptr, L"202301", L"01", nobody.Put()), S_OK);
    EXPECT_EQ(nobody->GetSummaryNsrItem(person.Put()), S_FALSE);
    EXPECT_FALSE(person);
    EXPECT_EQ(this->manager->LoadInsuranceSummary(L"202301", nobody.Get(), 0), 0);
    EXPECT_EQ(this->DetailsOf(nobody.Get())->GetCount(), 0);
}

// The dialogs' order: the saved month, else the other source, else one blank
// detail of the manager's.
TYPED_TEST(InsuranceManagers, TheDialogsLoadOrderFindsTheSavedMonthThenTheOtherSourceThenNothing) {
    for (const LoadCase& c : LoadCases(TypeParam{})) {
        SCOPED_TRACE(std::wstring(c.person) + L" " + c.month);
        this->services.ClearRecords();
        ComPtr<typename TypeParam::Summary> summary = this->NewSummary(c.person, c.month);
        ASSERT_TRUE(summary);
        const std::wstring person = c.person, month = c.month;
        std::vector<std::wstring> expected{
            this->Call(L"NewInsuranceSummary\tR-" + person + L"\t" + person + L"\t" + month + L"\t01")};
        const std::wstring saved = c.source == Source::Saved ? std::to_wstring(c.identities.size()) : L"0";
        EXPECT_EQ(this->manager->LoadInsuranceSummary(c.month, summary.Get(), 0), 0);
        expected.push_back(this->Call(L"LoadInsuranceSummary\t" + month + L"\t" + person + L"\t" + saved));
        if (this->DetailsOf(summary.Get())->GetCount() == 0) {
            ComPtr<typename TypeParam::List> fetched;
            ASSERT_EQ(this->manager->NewInsuranceDetailList(fetched.Put()), S_OK);
            typename TypeParam::List* list = fetched.Get();
            EXPECT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-1", c.month, &list, c.person, 0), 0);
            EXPECT_EQ(list, fetched.Get());
            const std::wstring found = c.source == Source::Other ? std::to_wstring(c.identities.size()) : L"0";
            expected.push_back(this->Call(L"NewInsuranceDetailList"));
            expected.push_back(
                this->Call(L"FetchOtherSourceDetails\tROW-1\t" + month + L"\t" + person + L"\t" + found));
            if (fetched->GetCount() > 0) {
                EXPECT_EQ(summary->AddInsuranceDetails(fetched.Get()), S_OK);
            }
        }
        if (this->DetailsOf(summary.Get())->GetCount() == 0) {
            this->AddDetail(summary.Get(), {});
            expected.push_back(this->Call(L"NewInsuranceDetail"));
        }
        const std::vector<std::wstring> identities = this->Identities(this->DetailsOf(summary.Get()).Get());
        EXPECT_EQ(identities, c.source == Source::Blank ? std::vector<std::wstring>{L""} : c.identities);
        EXPECT_EQ(this->ManagerCalls(), expected);
    }
}

namespace {

// The first saved detail of P001 in 202301, as a summary made for record
// "R-P001", kind "01", row "0101" loads it.
std::map<std::wstring, std::wstring> FirstSaved(Health) {
    return {{L"RECORDKEY", L"R-P001"}, {L"NSRKEY", L"P001"},       {L"SDYF", L"202301"},
            {L"SBLB", L"01"},          {L"SDXM", L"0101"},         {L"KCQJQ", L"2023-01-01"},
            {L"KCQJZ", L"2023-01-31"}, {L"SYSBM", L"HK3101202200017"}, {L"BDSXRQ", L"2022-07-01"},
            {L"NDBF", L"1440.00"},     {L"YDBF", L"120.00"},       {L"BQKCJE", L"120.00"}};
}
std::map<std::wstring, std::wstring> FirstSaved(Pension) {
    return {{L"NSRKEY", L"P001"},   {L"SDYF", L"202301"},           {L"SBLB", L"01"},
            {L"SDXM", L"0101"},     {L"SYYLZHBH", L"YL31000020190315"}, {L"SBKCYF", L"202301"},
            {L"BSJYM", L"58213467"}, {L"NDBF", L"12000.00"},        {L"YDBF", L"1000.00"},
            {L"BQKCJE", L"1000.00"}};
}
LONGLONG SavedTotal(Health) { return 200; }
LONGLONG SavedTotal(Pension) { return 1000; }
LONG SavedCount(Health) { return 2; }
LONG SavedCount(Pension) { return 1; }

}  // namespace

TYPED_TEST(InsuranceManagers, ASavedMonthReplacesTheDetailsWithStampedOnesAndOtherMonthsLeaveThem) {
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P001", L"202301");
    this->AddDetail(summary.Get(), {{TypeParam::kIdentity, L"TYPED"}});
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202301", summary.Get(), 0), 0);
    EXPECT_EQ(this->LastResultText(), L"");
    ComPtr<typename TypeParam::List> details = this->DetailsOf(summary.Get());
    ASSERT_EQ(details->GetCount(), SavedCount(TypeParam{}));
    for (const auto& [key, text] : FirstSaved(TypeParam{}))
        EXPECT_EQ(FieldText(this->Item(details.Get(), 0).Get(), key.c_str()), text) << key;
    EXPECT_EQ(summary->GetTotal().int64, Yuan(SavedTotal(TypeParam{})).int64);
    // Loading again gives the same, not twice as many.
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202301", summary.Get(), 0), 0);
    EXPECT_EQ(details->GetCount(), SavedCount(TypeParam{}));

    // A month with nothing saved leaves the summary as it was.
    ComPtr<typename TypeParam::Summary> typed = this->NewSummary(L"P001", L"202311");
    this->AddDetail(typed.Get(), {{TypeParam::kIdentity, L"TYPED"}});
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202311", typed.Get(), 0), 0);
    EXPECT_EQ(this->Identities(this->DetailsOf(typed.Get()).Get()), std::vector<std::wstring>{L"TYPED"});
}

TYPED_TEST(InsuranceManagers, LoadingRefusesAMonthThatIsNoMonthAndASummaryOfNoOnesWithItsReason) {
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P001", L"202301");
    this->services.ClearRecords();
    const struct {
        const wchar_t* month;
        bool withSummary;
        std::wstring reason;
    } cases[] = {
        {L"2023-01", true, L"所得月份“2023-01”无效，应为六位年月（yyyymm）"},
        {L"202313", true, L"所得月份“202313”无效，应为六位年月（yyyymm）"},
        {L"", true, L"所得月份“”无效，应为六位年月（yyyymm）"},
        {L"202301", false, std::wstring(L"没有") + TypeParam::kCaption + L"汇总"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(this->manager->LoadInsuranceSummary(c.month, c.withSummary ? summary.Get() : nullptr, 0), -1);
        EXPECT_EQ(this->LastResultText(), c.reason);
    }
    EXPECT_EQ(this->DetailsOf(summary.Get())->GetCount(), 0);
    EXPECT_TRUE(this->ManagerCalls().empty());
}

TYPED_TEST(InsuranceManagers, OtherSourcesFillTheCallersListInPlaceOrANewOne) {
    // Nothing handed in: a new list comes out.
    typename TypeParam::List* handed = nullptr;
    ASSERT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-3", L"202301", &handed, L"P003", 0), 0);
    ASSERT_NE(handed, nullptr);
    auto fresh = ComPtr<typename TypeParam::List>::Attach(handed);

    // The caller's own list loses what it held.
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P001", L"202312");
    ComPtr<typename TypeParam::List> own;
    ASSERT_EQ(this->manager->NewInsuranceDetailList(own.Put()), S_OK);
    ComPtr<typename TypeParam::Detail> stale;
    ASSERT_EQ(this->manager->NewInsuranceDetail(stale.Put()), S_OK);
    own->AddItem(stale.Get());
    const std::wstring month = std::wstring(TypeParam::kName) == Health::kName ? L"202303" : L"202302";
    typename TypeParam::List* inout = own.Get();
    ASSERT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-1", month.c_str(), &inout, L"P001", 0), 0);
    EXPECT_EQ(inout, own.Get());
    ASSERT_EQ(own->GetCount(), 1);
    ComPtr<IBusinessObject> detail = this->Item(own.Get(), 0);
    EXPECT_EQ(FieldText(detail.Get(), L"NSRKEY"), L"P001");
    EXPECT_EQ(FieldText(detail.Get(), L"SDYF"), month);
    // Another source knows no record, kind or row.
    EXPECT_EQ(FieldText(detail.Get(), L"SDXM"), L"");

    // Handed to the summary they are the same objects.
    ASSERT_EQ(summary->AddInsuranceDetails(own.Get()), S_OK);
    EXPECT_EQ(this->DetailsOf(summary.Get())->IndexOf(detail.Get()), 0);

    // No person, or a month nobody has: an empty list.
    for (const wchar_t* person : {L"", L"P012"}) {
        ASSERT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-1", month.c_str(), &inout, person, 0), 0);
        EXPECT_EQ(own->GetCount(), 0) << person;
    }
    // No slot for the list, or no month: refused with the reason.
    EXPECT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-1", month.c_str(), nullptr, L"P001", 0), -1);
    EXPECT_EQ(this->LastResultText(), L"没有接收明细的列表");
    EXPECT_EQ(this->manager->FetchOtherSourceDetails(L"ROW-1", L"23", &inout, L"P001", 0), -1);
    EXPECT_EQ(this->LastResultText(), L"所得月份“23”无效，应为六位年月（yyyymm）");
}

TYPED_TEST(InsuranceManagers, AssignCopiesTheDetailsIntoTheSummarysOwnList) {
    ComPtr<typename TypeParam::Summary> saved = this->NewSummary(L"P001", L"202301");
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202301", saved.Get(), 0), 0);
    ComPtr<typename TypeParam::Summary> working = this->NewSummary(L"P009", L"202312");
    ComPtr<typename TypeParam::List> workingList = this->DetailsOf(working.Get());
    ASSERT_EQ(working->Assign(saved.Get()), S_OK);

    EXPECT_EQ(this->DetailsOf(working.Get()).Get(), workingList.Get());
    ASSERT_EQ(workingList->GetCount(), SavedCount(TypeParam{}));
    EXPECT_EQ(AskText([&](BSTR* t) { return working->GetSummaryRecordKey(t); }).text, L"R-P001");
    EXPECT_EQ(working->GetTotal().int64, Yuan(SavedTotal(TypeParam{})).int64);
    ComPtr<INsrItem> person;
    ASSERT_EQ(working->GetSummaryNsrItem(person.Put()), S_OK);
    EXPECT_EQ(person.Get(), this->Person(L"P001").Get());

    // The copies are the working summary's own.
    ComPtr<IBusinessObject> copy = this->Item(workingList.Get(), 0);
    EXPECT_EQ(this->DetailsOf(saved.Get())->IndexOf(copy.Get()), -1);
    SetField(copy.Get(), L"BQKCJE", L"1.00");
    EXPECT_EQ(FieldText(this->Item(this->DetailsOf(saved.Get()).Get(), 0).Get(), L"BQKCJE"),
              FirstSaved(TypeParam{})[L"BQKCJE"]);
    EXPECT_EQ(working->RecalcTotal(), S_OK);
    EXPECT_NE(working->GetTotal().int64, saved->GetTotal().int64);
}

TYPED_TEST(InsuranceManagers, ASavedSummaryIsWhatTheNextLoadOfItsMonthFinds) {
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P009", L"202306");
    this->AddDetail(summary.Get(), {{TypeParam::kIdentity, L"NEW-1"}, {L"BQKCJE", L"50"}});
    this->AddDetail(summary.Get(), {{TypeParam::kIdentity, L"NEW-2"}, {L"BQKCJE", L"25.5"}});
    ASSERT_TRUE(SaveInsuranceSummary(summary.Get()));

    ComPtr<typename TypeParam::Summary> reloaded = this->NewSummary(L"P009", L"202306");
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202306", reloaded.Get(), 0), 0);
    EXPECT_EQ(this->Identities(this->DetailsOf(reloaded.Get()).Get()), (std::vector<std::wstring>{L"NEW-1", L"NEW-2"}));
    EXPECT_EQ(reloaded->GetTotal().int64, 755000);

    // A summary without details forgets the month; a fresh sample has it again.
    ComPtr<typename TypeParam::Summary> emptied = this->NewSummary(L"P001", L"202301");
    ASSERT_TRUE(SaveInsuranceSummary(emptied.Get()));
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202301", emptied.Get(), 0), 0);
    EXPECT_EQ(this->DetailsOf(emptied.Get())->GetCount(), 0);
    this->services.Reset();
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202301", emptied.Get(), 0), 0);
    EXPECT_EQ(this->DetailsOf(emptied.Get())->GetCount(), SavedCount(TypeParam{}));

    // What can't be any person's month is refused.
    ComPtr<typename TypeParam::Summary> nobody;
    ASSERT_EQ(this->manager->NewInsuranceSummary(L"R-0", nullptr, L"202301", L"01", nobody.Put()), S_OK);
    ComPtr<typename TypeParam::Summary> noMonth = this->NewSummary(L"P001", L"2023");
    ComPtr<typename TypeParam::Summary> six = this->NewSummary(L"P002", L"202302");
    for (int i = 0; i < 6; ++i) this->AddDetail(six.Get(), {{TypeParam::kIdentity, L"X" + std::to_wstring(i)}});
    for (IUnknown* refused : {static_cast<IUnknown*>(nobody.Get()), static_cast<IUnknown*>(noMonth.Get()),
                              static_cast<IUnknown*>(six.Get()), static_cast<IUnknown*>(this->Person(L"P001").Get()),
                              static_cast<IUnknown*>(nullptr)})
        EXPECT_FALSE(SaveInsuranceSummary(refused));
    ASSERT_EQ(this->manager->LoadInsuranceSummary(L"202302", six.Get(), 0), 0);
    EXPECT_EQ(this->DetailsOf(six.Get())->GetCount(), 6);
}

TYPED_TEST(InsuranceManagers, EveryOperationMadeToFailAnswersItsFailureAndRecordsNothing) {
    using Summary = typename TypeParam::Summary;
    using List = typename TypeParam::List;
    using Detail = typename TypeParam::Detail;
    auto& manager = this->manager;
    ComPtr<Summary> summary = this->NewSummary(L"P001", L"202301");
    ComPtr<INsrItem> person = this->Person(L"P001");
    const struct {
        const wchar_t* method;
        std::function<bool()> failed;  // true: answered its failure with nothing out
    } cases[] = {
        {L"NewInsuranceSummary",
         [&] {
             ComPtr<Summary> made;
             return manager->NewInsuranceSummary(L"R", person.Get(), L"202301", L"01", made.Put()) == E_FAIL && !made;
         }},
        {L"LoadInsuranceSummary",
         [&] {
             return manager->LoadInsuranceSummary(L"202301", summary.Get(), 0) == -1 &&
                    this->DetailsOf(summary.Get())->GetCount() == 0;
         }},
        {L"NewInsuranceDetailList",
         [&] {
             ComPtr<List> made;
             return manager->NewInsuranceDetailList(made.Put()) == E_FAIL && !made;
         }},
        {L"FetchOtherSourceDetails",
         [&] {
             List* made = nullptr;
             const int answer = manager->FetchOtherSourceDetails(L"ROW", L"202303", &made, L"P001", 0);
             const bool nothing = !made;
             if (made) made->Release();
             return answer == -1 && nothing;
         }},
        {L"NewInsuranceDetail",
         [&] {
             ComPtr<Detail> made;
             return manager->NewInsuranceDetail(made.Put()) == E_FAIL && !made;
         }},
        {L"ValidateInsuranceSummary",
         [&] {
             BSTR key = nullptr, message = nullptr, further = nullptr;
             const int answer = manager->ValidateInsuranceSummary(summary.Get(), &key, &message, &further);
             return answer == kValidateRefused && Taken(key).empty() && Taken(further).empty() &&
                    Taken(message) == L"ValidateInsuranceSummary失败（测试设定）";
         }},
    };
    const std::wstring other = std::wstring(TypeParam::kName) == Health::kName ? Pension::kName : Health::kName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        this->services.ClearRecords();
        this->services.FailOn(c.method);
        EXPECT_TRUE(c.failed());
        EXPECT_EQ(this->LastResultText(), std::wstring(c.method) + L"失败（测试设定）");
        EXPECT_TRUE(this->ManagerCalls().empty());
        // Named for the other manager, it fails there only.
        this->services.FailOn(L"");
        this->services.FailOn(other + L"." + c.method);
        EXPECT_FALSE(c.failed());
        this->services.FailOn(L"");
    }

    this->services.FailOn(std::wstring(TypeParam::kName) + L".GetLastResult");
    ComPtr<IOperationResult> result;
    EXPECT_EQ(manager->GetLastResult(result.Put()), E_FAIL);
    EXPECT_FALSE(result);

    // The summary's own operations by "<Interface>.<Method>".
    summary = this->NewSummary(L"P002", L"202312");
    ComPtr<List> fetched;
    manager->NewInsuranceDetailList(fetched.Put());
    ComPtr<Detail> detail;
    manager->NewInsuranceDetail(detail.Put());
    fetched->AddItem(detail.Get());
    this->services.FailOn(L"");
    for (const wchar_t* method : {L"RecalcTotal", L"GetTotal", L"GetInsuranceDetails", L"AddInsuranceDetails",
                                  L"GetSummaryNsrItem", L"GetSummaryIncomeMonth"})
        this->services.FailOn(std::wstring(TypeParam::kSummaryName) + L"." + method);
    EXPECT_EQ(summary->RecalcTotal(), E_FAIL);
    EXPECT_EQ(summary->GetTotal().int64, 0);
    ComPtr<List> list;
    EXPECT_EQ(summary->GetInsuranceDetails(list.Put()), E_FAIL);
    EXPECT_FALSE(list);
    EXPECT_EQ(summary->AddInsuranceDetails(fetched.Get()), E_FAIL);
    EXPECT_EQ(summary->GetSummaryNsrItem(person.Put()), E_FAIL);
    EXPECT_FALSE(person);
    EXPECT_EQ(AskText([&](BSTR* t) { return summary->GetSummaryIncomeMonth(t); }).result, E_FAIL);
    this->services.FailOn(L"");
    EXPECT_EQ(this->DetailsOf(summary.Get())->GetCount(), 0);
}

TYPED_TEST(InsuranceManagers, WithoutASampleEveryOperationOnTheStoreFailsWithTheLoadError) {
    ComPtr<typename TypeParam::Summary> summary = this->NewSummary(L"P001", L"202301");
    TempDir folder;
    ASSERT_FALSE(this->services.LoadData(folder.Path() + L"Missing.txt"));
    const std::wstring error = this->FactoryError();
    EXPECT_EQ(this->manager->LoadInsuranceSummary(L"202301", summary.Get(), 0), -1);
    EXPECT_EQ(this->LastResultText(), error);
    typename TypeParam::List* list = nullptr;
    EXPECT_EQ(this->manager->FetchOtherSourceDetails(L"ROW", L"202303", &list, L"P001", 0), -1);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(this->LastResultText(), error);
    EXPECT_FALSE(SaveInsuranceSummary(summary.Get()));
    ASSERT_TRUE(this->services.LoadData(L""));
}

TYPED_TEST(InsuranceManagers, ADetailsTypedSettersWriteItsFieldsUnlessMadeToFail) {
    ComPtr<typename TypeParam::Detail> detail;
    ASSERT_EQ(this->manager->NewInsuranceDetail(detail.Put()), S_OK);
    EXPECT_EQ(detail->SetNsrKey(L"P004"), S_OK);
    EXPECT_EQ(detail->SetIncomeMonth(L"202305"), S_OK);
    EXPECT_EQ(detail->SetKindCode(L"01"), S_OK);
    EXPECT_EQ(detail->SetRowCode(L"0101"), S_OK);
    EXPECT_EQ(detail->SetBQKCJE(Yuan(80)), S_OK);
    std::map<std::wstring, std::wstring> expected{
        {L"NSRKEY", L"P004"}, {L"SDYF", L"202305"}, {L"SBLB", L"01"}, {L"SDXM", L"0101"}, {L"BQKCJE", L"80.00"}};
    if constexpr (std::is_same_v<TypeParam, Health>) {
        EXPECT_EQ(detail->SetRecordKey(L"R-P004"), S_OK);
        EXPECT_EQ(detail->SetDeductionPeriod(45047, 45077), S_OK);  // 2023-05-01 to 2023-05-31
        EXPECT_EQ(detail->SetSYSBM(L"HK9"), S_OK);
        expected.insert(
            {{L"RECORDKEY", L"R-P004"}, {L"KCQJQ", L"2023-05-01"}, {L"KCQJZ", L"2023-05-31"}, {L"SYSBM", L"HK9"}});
    } else {
        EXPECT_EQ(detail->SetSBKCYF(L"202305"), S_OK);
        EXPECT_EQ(detail->SetSYYLZHBH(L"YL9"), S_OK);
        expected.insert({{L"SBKCYF", L"202305"}, {L"SYYLZHBH", L"YL9"}});
    }
    for (const auto& [key, text] : expected) EXPECT_EQ(FieldText(detail.Get(), key.c_str()), text) << key;

    this->services.FailOn(std::wstring(TypeParam::kDetailName) + L".SetBQKCJE");
    this->services.FailOn(std::wstring(TypeParam::kDetailName) + L".GetNDBF");
    EXPECT_EQ(detail->SetBQKCJE(Yuan(5)), E_FAIL);
    EXPECT_EQ(detail->GetBQKCJE().int64, Yuan(80).int64);
    SetField(detail.Get(), L"NDBF", L"960");
    EXPECT_EQ(detail->GetNDBF().int64, 0);
    this->services.FailOn(L"");
    EXPECT_EQ(detail->GetNDBF().int64, Yuan(960).int64);
}

// The pension grid's cell editor works on a detail the summary makes but
// doesn't hold.
using PensionSummaries = Insurance<Pension>;

TEST_F(PensionSummaries, MakeAWorkDetailTheyDoNotHold) {
    ComPtr<ISYYLBXSummaryItem> summary = NewSummary(L"P001", L"202301");
    ASSERT_EQ(manager->LoadInsuranceSummary(L"202301", summary.Get(), 0), 0);
    ComPtr<ISYYLBXDetailInfo> work;
    ASSERT_EQ(summary->NewInsuranceDetail(work.Put()), S_OK);
    ASSERT_EQ(work->Assign(Item(DetailsOf(summary.Get()).Get(), 0).Get()), S_OK);
    EXPECT_EQ(FieldText(work.Get(), L"SYYLZHBH"), L"YL31000020190315");
    EXPECT_EQ(DetailsOf(summary.Get())->IndexOf(work.Get()), -1);
    EXPECT_EQ(DetailsOf(summary.Get())->GetCount(), 1);
}
