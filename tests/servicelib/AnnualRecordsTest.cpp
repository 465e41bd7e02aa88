// The annual tax manager's answers the list page and the editor rely on:
// new objects, queries, the three save commands, the persons without a
// record, generation and building from wage data, the income months, printing
// and exporting, and the failures a test asks for.
#include <fstream>
#include <functional>

#include "AnnualFixture.h"

namespace {

using AnnualRecords = AnnualTax;

// A file the manager wrote: UTF-16 after a byte-order mark.
std::wstring WrittenText(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return L"<missing>";
    // The buffer takes the size of the whole file, as the text is read in one go.
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD done = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    CloseHandle(file);
    // FF FE marks little-endian UTF-16. The answers in angle brackets match no expected content,
    // so a failed comparison tells a file that isn't there from one with the wrong start.
    if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return L"<no byte-order mark>";
    // Two bytes make one wchar_t on Windows: a file of 12 bytes is the mark and (12 - 2) / 2 = 5
    // characters.
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
}

// Without a line break find gives npos, and substr then returns the whole text.
std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L"\r\n")); }

// Keeps the order of the list, so comparing the result checks the order of the persons as well as
// who they are.
std::vector<std::wstring> KeysOf(const ComPtr<INsrItems>& persons) {
    std::vector<std::wstring> keys;
    for (LONG i = 0; i < persons->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        persons->GetItem(i, item.Put());
        ComPtr<INsrItem> person = item.As<INsrItem>();
        keys.push_back(AskText([&](BSTR* t) { return person->GetNsrKey(t); }).text);
    }
    return keys;
}

// The stored records in the order a query lists them. Tests compare it with StoredKeys to show
// that a refused or failed operation added, removed and reordered nothing.
const std::vector<std::wstring> kSampleKeys = {L"R001", L"R002", L"R003", L"R004", L"R005", L"R006"};

}  // namespace

TEST_F(AnnualRecords, NewObjectsAreEmpty) {
    ComPtr<IKESTRALOTaxSummaryItem> record;
    ASSERT_EQ(manager->NewSummaryItem(record.Put()), S_OK);
    ComPtr<INsrItem> person;
    // S_FALSE with an empty pointer means that there is no person yet, which is not a failure.
    EXPECT_EQ(record->GetNsrItem(person.Put()), S_FALSE);
    EXPECT_FALSE(person);
    EXPECT_EQ(RowCount(record), 0);
    EXPECT_EQ(KeyOf(record), L"");
    EXPECT_FALSE(record->IsDeclared());
    EXPECT_EQ(ValueOf(record.Get(), L"SBND"), L"");
    ComPtr<IServiceUnitItems> units;
    ASSERT_EQ(record->GetServiceUnits(units.Put()), S_OK);
    // The list of units is not empty on a new record: it has its fixed number of places, each
    // ready to be filled, and the first one's name reads as empty text.
    ASSERT_EQ(units->GetCount(), kServiceUnitCount);
    ComPtr<IBusinessObject> unit;
    units->GetItem(0, unit.Put());
    EXPECT_EQ(AskText([&](BSTR* t) { return unit.As<IServiceUnitItem>()->GetUnitName(t); }).text, L"");
    ComPtr<ICheckErrorInfo> error;
    // With no person there is nothing for the check to complain about, so this too answers
    // S_FALSE.
    EXPECT_EQ(record.As<ITaxItemBase>()->GetErrorInfo(error.Put()), S_FALSE);

    ComPtr<IKESTRALOTaxSummaryItems> list;
    ASSERT_EQ(manager->NewSummaryItems(list.Put()), S_OK);
    EXPECT_EQ(list->GetCount(), 0);
    ComPtr<IKESTRALOQueryCondition> condition;
    ASSERT_EQ(manager->NewQueryCondition(condition.Put()), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return condition->GetMonthFrom(t); }).text, L"");
    ComPtr<IKESTRALOTaxDetailItem> row;
    ASSERT_EQ(manager->NewDetailRow(row.Put()), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return row->GetRowCode(t); }).text, L"");
    // Amounts start as a formatted zero, unlike the text fields above, which start empty.
    EXPECT_EQ(ValueOf(SettlementOf(row).Get(), L"YNSE"), L"0.00");
    ComPtr<IKESTRALOTaxDetailItems> rows;
    ASSERT_EQ(manager->NewDetailRows(rows.Put()), S_OK);
    EXPECT_EQ(rows->GetCount(), 0);
}

TEST_F(AnnualRecords, AQueryRefillsTheCallersListWithTheStoredRecords) {
    ComPtr<IKESTRALOTaxSummaryItems> list = ListOf({});
    ComPtr<IKESTRALOTaxSummaryItem> stray;
    manager->NewSummaryItem(stray.Put());
    // This record is not in the store. A query that added to the list instead of refilling it
    // would leave seven records, not six.
    list->AddItem(stray.Get());
    // The query takes the address of a list pointer. Here it already points to a list, which must
    // be filled and kept; Query passes an empty one and gets a new list. The raw pointer is
    // borrowed, as the smart pointer still owns the list.
    IKESTRALOTaxSummaryItems* slot = list.Get();
    ASSERT_EQ(manager->QuerySummaryItems(&slot, nullptr, 0, nullptr), 0);
    EXPECT_EQ(slot, list.Get());
    ASSERT_EQ(list->GetCount(), 6);
    std::vector<std::wstring> keys;
    for (LONG i = 0; i < list->GetCount(); ++i) keys.push_back(KeyOf(At(list, i)));
    EXPECT_EQ(keys, kSampleKeys);
    // The same stored objects every time.
    EXPECT_EQ(Query()->IndexOf(At(list, 2).Get()), 2);
    // Belongs to the query made just above through Query, which also found six.
    EXPECT_EQ(LastText(), L"共查询到6条年度申报记录。");
}

TEST_F(AnnualRecords, EveryConditionNarrowsTheQuery) {
    ComPtr<IKESTRALOQueryCondition> condition;
    ASSERT_EQ(manager->NewQueryCondition(condition.Put()), S_OK);
    using Set = HRESULT (__stdcall IKESTRALOQueryCondition::*)(const wchar_t*);
    // A pointer to a setter, which lets one loop run each condition by itself.
    const struct {
        Set set;
        const wchar_t* value;
        std::vector<std::wstring> keys;
    } cases[] = {
        {&IKESTRALOQueryCondition::SetCondKindCode, L"01", kSampleKeys},
        {&IKESTRALOQueryCondition::SetCondKindCode, L"02", {}},
        {&IKESTRALOQueryCondition::SetCondName, L"Smith", {L"R001"}},
        {&IKESTRALOQueryCondition::SetCondCertType, L"201", {L"R006"}},
        {&IKESTRALOQueryCondition::SetCondCertNo, L"US55", {L"R001", L"R005"}},
        {&IKESTRALOQueryCondition::SetCondCountry, L"840", {L"R001", L"R005"}},
        {&IKESTRALOQueryCondition::SetMonthFrom, L"202403", {L"R001", L"R002", L"R004", L"R005", L"R006"}},
        {&IKESTRALOQueryCondition::SetMonthTo, L"202402", {L"R003"}},
        {&IKESTRALOQueryCondition::SetMonthFrom, L"202404", {}},
        {&IKESTRALOQueryCondition::SetMonthTo, L"", kSampleKeys},
    };
    // Name and certificate number match on a part: "Smith" finds John Smith, and "US55" finds both
    // US5501234 and US5590123. The month bounds are inclusive: 202403 as the lower bound keeps
    // R001, whose income month is 202403, and 202402 as the upper bound leaves R003 alone.
    for (const auto& c : cases) {
        // Conditions stay set until they are cleared, so without this each case would still carry
        // the ones before it.
        ASSERT_EQ(condition->Clear(), S_OK);
        ASSERT_EQ((condition.Get()->*c.set)(c.value), S_OK);
        const ComPtr<IKESTRALOTaxSummaryItems> found = Query(condition.Get());
        std::vector<std::wstring> keys;
        for (LONG i = 0; found && i < found->GetCount(); ++i) keys.push_back(KeyOf(At(found, i)));
        EXPECT_EQ(keys, c.keys) << c.value;
    }
    // The last case set an empty upper bound, which reads back as empty and limits nothing.
    EXPECT_EQ(AskText([&](BSTR* t) { return condition->GetMonthTo(t); }).text, L"");
}

TEST_F(AnnualRecords, AMonthBoundThatIsNoMonthFailsAndLeavesTheListAsItWas) {
    ComPtr<IKESTRALOTaxSummaryItems> list = Query();
    ComPtr<IKESTRALOQueryCondition> condition;
    manager->NewQueryCondition(condition.Put());
    // The setter takes the text as it is; the bound is judged when the query runs.
    condition->SetMonthFrom(L"2024年3月");
    // The list goes in with six records, and the count at the end shows that the query checked the
    // bound before it emptied the list.
    IKESTRALOTaxSummaryItems* slot = list.Get();
    EXPECT_EQ(manager->QuerySummaryItems(&slot, condition.Get(), 0, nullptr), -1);
    EXPECT_EQ(LastText(), L"所得月份起“2024年3月”不是有效的月份（yyyymm）。");
    EXPECT_EQ(list->GetCount(), 6);
}

TEST_F(AnnualRecords, InsertUpdateAndDeleteChangeWhatTheNextQueryShows) {
    ComPtr<IKESTRALOTaxSummaryItem> built;
    // A built record is not stored yet and has no key; the insert below gives it one.
    ASSERT_EQ(manager->BuildSummaryItem(PersonOf(L"P003").Get(), L"202403", L"01", L"2023", built.Put()), S_OK);
    ASSERT_EQ(manager->SaveSummaryItems(ListOf({built.Get()}).Get(), kSaveInsert, nullptr), 0) << LastText();
    EXPECT_EQ(LastText(), L"保存成功，新增1条年度申报记录。");
    // The insert writes the new key into the caller's own object, which is how the record can be
    // found again.
    const std::wstring key = KeyOf(built);
    EXPECT_FALSE(key.empty());
    ComPtr<IKESTRALOTaxSummaryItem> stored = Stored(key);
    ASSERT_TRUE(stored);
    // The store keeps an object of its own, so later changes to the built record don't reach it.
    EXPECT_NE(stored.Get(), built.Get());
    EXPECT_EQ(ValueOf(stored.Get(), L"SDYF"), L"202403");
    EXPECT_EQ(RowCount(stored), 13);

    // The editor's copy changes the stored record only when it is saved.
    ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(stored);
    ASSERT_EQ(copy->SetSeniorFlag(1), S_OK);
    ASSERT_EQ(SetText(copy.Get(), L"JNWFWDW1", L"Müller GmbH"), S_OK);
    // Still 0 here, as the copy has not been saved.
    EXPECT_EQ(stored->GetSeniorFlag(), 0);
    ASSERT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), 0) << LastText();
    // Asks the store again instead of using the object fetched before the update, so the test sees
    // what any later query would.
    EXPECT_EQ(Stored(key)->GetSeniorFlag(), 1);
    EXPECT_EQ(ValueOf(Stored(key).Get(), L"JNWFWDW1"), L"Müller GmbH");

    ASSERT_EQ(manager->SaveSummaryItems(ListOf({Stored(key).Get()}).Get(), kSaveDelete, nullptr), 0) << LastText();
    EXPECT_EQ(LastText(), L"删除成功，共删除1条年度申报记录。");
    EXPECT_EQ(StoredKeys(), kSampleKeys);
    // The copy still carries the deleted record's key. An update finds no stored record for it and
    // is refused instead of adding the record again.
    EXPECT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), -1);
}

TEST_F(AnnualRecords, ADeclaredRecordStopsTheWholeDeleteAndIsNeverChanged) {
    const ComPtr<IKESTRALOTaxSummaryItem> declared = Stored(L"R003");
    ASSERT_TRUE(declared && declared->IsDeclared());
    EXPECT_FALSE(Stored(L"R002")->IsDeclared());
    // The undeclared R002 comes first and could be deleted by itself. It must survive too, so all
    // records have to be checked before the first one is removed.
    EXPECT_EQ(manager->SaveSummaryItems(ListOf({Stored(L"R002").Get(), declared.Get()}).Get(), kSaveDelete, nullptr),
              -1);
    // The message counts records from 1, so the second in the list is the declared one.
    EXPECT_EQ(LastText(), L"第2条记录：【Olivia Wilson】2023年度的年度申报记录已经申报，不允许删除。");
    EXPECT_EQ(StoredKeys(), kSampleKeys);
    ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(declared);
    copy->SetSeniorFlag(1);
    // Changing the copy was allowed; it is the save that refuses.
    EXPECT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), -1);
    EXPECT_TRUE(Contains(LastText(), L"已经申报，不能修改"));
    // Fetched again after the refusal, to show that the senior flag of the copy did not get
    // through.
    const ComPtr<IKESTRALOTaxSummaryItem> after = Stored(L"R003");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->GetSeniorFlag(), 0);
}

// The list page and the check-results list hold the stored records
// themselves: a refused save says why in the manager's last result and leaves
// what each record's check answers about its person as it was.
TEST_F(AnnualRecords, ARefusedSaveLeavesTheStoredRecordsCheckAsItWas) {
    // R003 has nothing wrong with its person, while R004 already carries a reason. Together they
    // show that a refusal neither adds a reason nor replaces the one there.
    const struct {
        const wchar_t* key;
        const wchar_t* command;
        bool twice;
        const wchar_t* refusal;
        const wchar_t* reason;
    } cases[] = {
        {L"R003", kSaveDelete, false, L"已经申报，不允许删除。", L""},
        {L"R004", kSaveUpdate, true, L"已经存在，不能重复保存。", L"纳税人[Liam Tremblay]证照号码[CA9989012]状态不能为[非正常]"},
    };
    for (const auto& c : cases) {
        const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(c.key);
        ASSERT_TRUE(record) << c.key;
        // The same object put in twice makes the second one a repeat, which is what the update
        // refuses.
        const ComPtr<IKESTRALOTaxSummaryItems> list =
            c.twice ? ListOf({record.Get(), record.Get()}) : ListOf({record.Get()});
        EXPECT_EQ(manager->SaveSummaryItems(list.Get(), c.command, nullptr), -1) << c.key;
        EXPECT_TRUE(Contains(LastText(), c.refusal)) << c.key << L": " << LastText();
        ComPtr<ICheckErrorInfo> info;
        // An empty reason in the table means that the check has nothing to say, hence S_FALSE.
        EXPECT_EQ(record.As<ITaxItemBase>()->GetErrorInfo(info.Put()), *c.reason ? S_OK : S_FALSE) << c.key;
        // On S_FALSE no error object comes back, so its text counts as empty.
        EXPECT_EQ(info ? AskText([&](BSTR* t) { return info->GetErrorText(t); }).text : L"", c.reason) << c.key;
    }
}

// Each refusal names what is wrong and stores nothing.
TEST_F(AnnualRecords, ASaveThatCannotBeDoneIsRefusedWhole) {
    // Each case spoils one thing in a copy of R001. An untouched copy is enough for the repeated
    // year: inserting it would give John Smith a second record for 2023.
    const struct {
        const wchar_t* name;
        std::function<void(const ComPtr<IKESTRALOTaxSummaryItem>&)> spoil;
        const wchar_t* command;
        const wchar_t* expected;
    } cases[] = {
        {L"no person", [](auto& r) { r->SetNsrItem(nullptr); }, kSaveInsert, L"第1条记录：没有选择纳税人。"},
        {L"a second record of the year", [](auto&) {}, kSaveInsert,
         L"第1条记录：【John Smith】2023年度的年度申报记录已经存在，不能重复添加。"},
        {L"a year that is no year", [](auto& r) { SetText(r.Get(), L"SBND", L"20x3"); }, kSaveInsert,
         L"第1条记录：申报年度“20x3”不是有效的年度（yyyy）。"},
        {L"a period that is no period", [](auto& r) { SetText(r.Get(), L"SDYF", L"2024-03"); }, kSaveUpdate,
         L"第1条记录：所得月份“2024-03”不是有效的月份（yyyymm）。"},
        {L"a row month that is no month", [](auto& r) { SetText(RowOf(r, L"202305").Get(), L"MXSDYF", L"May"); },
         kSaveUpdate, L"第1条记录：所得月份“May”不是有效的月份（yyyymm）。"},
        {L"an unknown command", [](auto&) {}, L"SAVETYPE=MERGE;", L"保存类型“SAVETYPE=MERGE;”无效。"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's damage can't cause the next one's
        // refusal.
        ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(Stored(L"R001"));
        // A year such as 20x3 gets into the copy because writing the field by name takes any text
        // there; the save is what checks it.
        c.spoil(copy);
        EXPECT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), c.command, nullptr), -1) << c.name;
        // The full text is compared, so the refusal must come from the spoiled part and from no
        // other check.
        EXPECT_EQ(LastText(), c.expected) << c.name;
        EXPECT_EQ(StoredKeys(), kSampleKeys) << c.name;
    }
    // The key list can't show a changed field, so the year that one case spoiled is read as well.
    EXPECT_EQ(ValueOf(Stored(L"R001").Get(), L"SBND"), L"2023");
}

TEST_F(AnnualRecords, PersonsWithoutTheYearsAnnualRecordAreTheEligibleOnesLeft) {
    ComPtr<INsrItems> persons;
    // An income month of March 2024 asks about the annual declaration for 2023.
    ASSERT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"202403", nullptr), 0);
    // The December count below shows nine eligible persons. Six of them are left here, so three
    // have their record for 2023.
    const std::vector<std::wstring> without = {L"P003", L"P004", L"P005", L"P006", L"P007", L"P009"};
    EXPECT_EQ(KeysOf(persons), without);
    // December's annual declaration is that of its own year, which nobody has.
    ASSERT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"202412", nullptr), 0);
    EXPECT_EQ(persons->GetCount(), 9);
    // Four digits give a year but no month, so the argument is refused; nothing is filled in for
    // it.
    EXPECT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"2024", nullptr), -1);
    EXPECT_EQ(LastText(), L"所得月份“2024”不是有效的月份（yyyymm）。");
}

TEST_F(AnnualRecords, GenerationStoresARecordForEachPersonWithWageData) {
    ComPtr<INsrItems> persons;
    ASSERT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"202403", nullptr), 0);
    ComPtr<IUIService> ui = Global(&IGlobalAccess::GetUIService);
    ComPtr<IErrorSink> sink;
    ui->GetErrorSink(sink.Put());
    // Seven persons now go in, and one of them must be passed over.
    persons->AddItem(PersonOf(L"P001").Get());  // has one already
    // Forgets the calls made while preparing, so the comparison below sees those of the generation
    // alone.
    services.ClearRecords();
    ComPtr<IKESTRALOTaxSummaryItems> made;
    // A person who has a record already is reported but does not make the generation fail: the
    // answer is 0, with 7 - 1 = 6 records made.
    ASSERT_EQ(manager->GenerateAnnualData(persons.Get(), made.Put(), sink.Get()), 0) << LastText();
    ASSERT_EQ(made->GetCount(), 6);
    EXPECT_EQ(LastText(), L"已生成6条年度申报数据。\r\n纳税人[John Smith]已有2023年度的年度申报数据，未重复生成。");
    // The wait display has to be closed again, and the skipped person is reported through the sink
    // as well as in the last result.
    EXPECT_EQ(Calls({L"BeginWait", L"EndWait", L"SinkMessage"}),
              (std::vector<std::wstring>{L"BeginWait\t1", L"EndWait\t0",
                                         L"SinkMessage\t纳税人[John Smith]已有2023年度的年度申报数据，未重复生成。"}));
    const ComPtr<IKESTRALOTaxSummaryItem> first = At(made, 0);
    EXPECT_EQ(ValueOf(first.Get(), L"XM"), L"Hans Müller");
    EXPECT_EQ(ValueOf(first.Get(), L"SDYF"), L"202403");
    // The income month is in 2024 but the record is for the year before, so its period ends on the
    // last day of 2023.
    EXPECT_EQ(ValueOf(first.Get(), L"SBND"), L"2023");
    EXPECT_EQ(ValueOf(first.Get(), L"SBQJZ"), L"2023-12-31");
    EXPECT_EQ(RowCount(first), 13);
    // The rows come out settled, with a tax amount, without a call to CalculateTax by the test.
    // The int64 of a currency value is enough to tell zero from non-zero.
    EXPECT_NE(SettlementOf(RowOf(first, L"202301"))->GetYNSE().int64, 0);
    // Generation stores its records at once, with no save: 6 from the sample and 6 new ones make
    // 12.
    EXPECT_EQ(Query()->GetCount(), 12);
    // New records go after the sample's, which hold the places 0 to 5.
    EXPECT_EQ(Query()->IndexOf(first.Get()), 6);
    ASSERT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"202403", nullptr), 0);
    EXPECT_EQ(persons->GetCount(), 0);
}

TEST_F(AnnualRecords, GeneratedPersonsHaveWageDataForRecords) {
    // The answer is larger than the 300 asked for, as it counts the persons who were there before.
    EXPECT_EQ(services.GeneratePersons(300), 312);
    ComPtr<INsrItems> persons;
    ASSERT_EQ(manager->GetNsrWithoutAnnualData(persons.Put(), L"202403", nullptr), 0);
    // The 300 new persons join the six of the sample who have no record: 306.
    ASSERT_EQ(persons->GetCount(), 306);
    ComPtr<IKESTRALOTaxSummaryItems> made;
    ASSERT_EQ(manager->GenerateAnnualData(persons.Get(), made.Put(), nullptr), 0);
    EXPECT_EQ(made->GetCount(), 306);
    // 6 stored before and 306 made now.
    EXPECT_EQ(Query()->GetCount(), 312);
    // The last of the 306, so one of the added persons: twelve months of wages, no bonus row, and
    // nothing left to pay in June.
    const ComPtr<IKESTRALOTaxSummaryItem> last = At(made, 305);
    EXPECT_EQ(RowCount(last), 12);
    EXPECT_EQ(ValueOf(SettlementOf(RowOf(last, L"202306")).Get(), L"YBTSE"), L"0.00");
}

TEST_F(AnnualRecords, BuildingFillsANewRecordFromTheYearsWageMonths) {
    // S_FALSE means valid arguments for which there are no wage months; E_INVALIDARG means a kind
    // or year that can't be. Kind 02 takes the year of the income month itself: P001 gets 2 rows,
    // in a period that ends with March 2024.
    const struct {
        const wchar_t* person;
        const wchar_t* kind;
        const wchar_t* year;
        HRESULT result;
        LONG rows;
        const wchar_t* periodEnd;
    } cases[] = {
        {L"P004", L"01", L"2023", S_OK, 12, L"2023-12-31"},
        {L"P001", L"02", L"2024", S_OK, 2, L"2024-03-31"},
        {L"P004", L"02", L"2024", S_FALSE, 0, nullptr},
        {L"P004", L"01", L"2022", S_FALSE, 0, nullptr},
        {L"P004", L"09", L"2023", E_INVALIDARG, 0, nullptr},
        {L"P004", L"01", L"23", E_INVALIDARG, 0, nullptr},
    };
    for (const auto& c : cases) {
        ComPtr<IKESTRALOTaxSummaryItem> record;
        EXPECT_EQ(manager->BuildSummaryItem(PersonOf(c.person).Get(), L"202403", c.kind, c.year, record.Put()),
                  c.result)
            << c.person << c.kind << c.year;
        // Without a record the output stays empty, and the last result must give the reason, for
        // S_FALSE as well as for a failure.
        if (c.result != S_OK) {
            EXPECT_FALSE(record);
            EXPECT_FALSE(LastText().empty());
            continue;
        }
        // The key comes with the first save, so a built record has none.
        EXPECT_EQ(KeyOf(record), L"");
        EXPECT_EQ(RowCount(record), c.rows);
        EXPECT_EQ(ValueOf(record.Get(), L"SBQJZ"), c.periodEnd);
        EXPECT_EQ(ValueOf(record.Get(), L"SBLB"), c.kind);
    }
    ComPtr<IKESTRALOTaxSummaryItem> record;
    // Person, kind and year are good here, so the refusal is about the income month.
    EXPECT_EQ(manager->BuildSummaryItem(PersonOf(L"P004").Get(), L"2024-03", L"01", L"2023", record.Put()),
              E_INVALIDARG);
    EXPECT_EQ(LastText(), L"所得月份“2024-03”不是有效的月份（yyyymm）。");
    // Building stores nothing, not even in the cases that succeeded.
    EXPECT_EQ(StoredKeys(), kSampleKeys);
}

TEST_F(AnnualRecords, IncomeMonthsRunFromJanuaryOfTheYearBeforeToTheCurrentPeriod) {
    const std::wstring lines = AskText([&](BSTR* t) { return manager->GetIncomeMonths(t); }).text;
    // One line is 8 characters and its line break 2, so 20 characters hold the first two months.
    EXPECT_EQ(lines.substr(0, 20), L"2023年01月\r\n2023年02月\r\n");
    // There is no line break after the last month, so the final 8 characters are that month.
    EXPECT_EQ(lines.substr(lines.size() - 8), L"2024年03月");
    // January 2023 to March 2024 are 12 + 3 = 15 months, with 14 breaks between them.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L'\n'), 14);
    // Shows that the range follows the setting and not the clock: from January 2025 the list goes
    // back to January 2024.
    ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", L"202501"));
    EXPECT_EQ(AskText([&](BSTR* t) { return manager->GetIncomeMonths(t); }).text.substr(0, 8), L"2024年01月");
}

TEST_F(AnnualRecords, PrintsAreRecordedWithWhatWasPrinted) {
    services.ClearRecords();
    EXPECT_EQ(manager->PrintSummaryItems(Query().Get(), nullptr), 0);
    // One length for each month of a year with 28 days in February. The recorded calls repeat
    // them, which shows that they were passed on in order.
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    EXPECT_EQ(manager->PrintWorkPeriodSheet(record.Get(), lengths, nullptr), 0);
    EXPECT_EQ(manager->PrintSettlementSheet(record.Get(), lengths, nullptr), 0);
    // The word Print catches all three calls. R001 has 13 rows, and the working period sheet has
    // 12 of them, since the bonus row is no month of work; the settlement sheet has all 13.
    EXPECT_EQ(Calls({L"Print"}),
              (std::vector<std::wstring>{L"PrintSummaryItems\t6\tR001,R002,R003,R004,R005,R006",
                                         L"PrintWorkPeriodSheet\tR001\tJohn Smith\t12\t31,28,31,30,31,30,31,31,30,31,30,31",
                                         L"PrintSettlementSheet\tR001\tJohn Smith\t13\t31,28,31,30,31,30,31,31,30,31,30,31"}));
    // An empty list is an error for printing, not a print of nothing.
    EXPECT_EQ(manager->PrintSummaryItems(ListOf({}).Get(), nullptr), -1);
    EXPECT_EQ(LastText(), L"没有需要打印的记录。");
    // The sheet needs its twelve lengths, so a null pointer is refused.
    EXPECT_EQ(manager->PrintDeductionSheet(record.Get(), nullptr, nullptr), -1);
}

TEST_F(AnnualRecords, ExportsWriteTheFileAndAreRecorded) {
    TempDir folder;
    // Wine here has no Unix locale for file names in Chinese.
    const std::wstring list = folder.Path() + L"records.xls";
    services.ClearRecords();
    ASSERT_EQ(manager->ExportSummaryItems(Query().Get(), list.c_str()), 0) << LastText();
    const std::wstring listText = WrittenText(list);
    EXPECT_EQ(FirstLine(listText),
              L"序号\t申报种类\t申报年度\t姓名\t证照类型\t证照号码\t国籍（地区）\t来华时间\t所得月份\t收入额\t应补（退）税额");
    // The leading line break ties the number 1 to the start of a line, so it can't match inside
    // another field.
    EXPECT_TRUE(Contains(listText, L"\r\n1\t年度申报\t2023\tJohn Smith\t外国护照\tUS5501234\t美国\t2019-03-15\t202403\t"));
    // One heading and six records, each with a line break at its end: 7.
    EXPECT_EQ(std::count(listText.begin(), listText.end(), L'\n'), 7);

    const std::wstring one = folder.Path() + L"one.xls", all = folder.Path() + L"all.xls";
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R002");
    // Sheets are counted from 0, in the order of the captions below: 2 is the exempt income sheet.
    ASSERT_EQ(manager->ExportSummaryItem(record.Get(), one.c_str(), 2, nullptr), 0);
    ASSERT_EQ(manager->ExportSummaryItem(record.Get(), all.c_str(), kExportAllSheets, nullptr), 0);
    EXPECT_EQ(FirstLine(WrittenText(one)), L"免税所得确认书\tEmma Brown\t2023");
    const std::wstring allText = WrittenText(all);
    // Each caption is followed by a tab, as at the start of a sheet's first line.
    for (const wchar_t* caption : {L"境内工作期间申报表\t", L"工资薪金所得确认书\t", L"免税所得确认书\t",
                                   L"税前扣除项目确认书\t", L"个人所得税清算表\t"})
        EXPECT_TRUE(Contains(allText, caption)) << caption;
    // The record of the last call shows 5 for all sheets, one past the last single sheet, 4.
    EXPECT_EQ(Calls({L"Export"}), (std::vector<std::wstring>{L"ExportSummaryItems\t" + list + L"\t6",
                                                             L"ExportSummaryItem\t" + one + L"\tR002\t2",
                                                             L"ExportSummaryItem\t" + all + L"\tR002\t5"}));

    // After 0 to 4 for single sheets and 5 for all, 6 is the first number out of range.
    EXPECT_EQ(manager->ExportSummaryItem(record.Get(), one.c_str(), 6, nullptr), -1);
    EXPECT_EQ(LastText(), L"表单序号6无效。");
    // The folder in this path does not exist, so the file can't be created, and the message must
    // name the full path.
    const std::wstring nowhere = folder.Path() + L"missing\\list.xls";
    EXPECT_EQ(manager->ExportSummaryItems(Query().Get(), nowhere.c_str()), -1);
    EXPECT_EQ(LastText(), L"无法写入文件“" + nowhere + L"”。");
}

// Every operation of the manager fails by its name with its failure answer,
// a last result that says so and, for those that take one, a sink message.
TEST_F(AnnualRecords, EveryOperationFailsByName) {
    // List and record are fetched while everything still works; the cases below use them when
    // operations fail.
    ComPtr<IKESTRALOTaxSummaryItems> list = Query();
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    ComPtr<INsrItems> persons;
    // All zero, as no sheet is to be printed from them.
    const int lengths[12] = {};
    TempDir folder;
    const std::wstring path = folder.Path() + L"x.xls";
    const struct {
        const wchar_t* method;
        // Some operations answer with a plain number. The cast to HRESULT lets them share a table
        // with the others, which answer E_FAIL where these answer -1.
        std::function<HRESULT()> call;
        HRESULT failure;
    } cases[] = {
        {L"NewSummaryItem",
         [&] { ComPtr<IKESTRALOTaxSummaryItem> r; return manager->NewSummaryItem(r.Put()); }, E_FAIL},
        {L"NewSummaryItems",
         [&] { ComPtr<IKESTRALOTaxSummaryItems> l; return manager->NewSummaryItems(l.Put()); }, E_FAIL},
        {L"NewQueryCondition",
         [&] { ComPtr<IKESTRALOQueryCondition> c; return manager->NewQueryCondition(c.Put()); }, E_FAIL},
        {L"SetMessageSink", [&] { return manager->SetMessageSink(nullptr); }, E_FAIL},
        {L"QuerySummaryItems",
         [&] { IKESTRALOTaxSummaryItems* s = list.Get(); return HRESULT(manager->QuerySummaryItems(&s, nullptr, 0, nullptr)); }, -1},
        {L"SaveSummaryItems", [&] { return HRESULT(manager->SaveSummaryItems(list.Get(), kSaveDelete, nullptr)); }, -1},
        {L"GetNsrWithoutAnnualData",
         [&] { return HRESULT(manager->GetNsrWithoutAnnualData(persons.Put(), L"202403", nullptr)); }, -1},
        {L"GenerateAnnualData",
         [&] { ComPtr<IKESTRALOTaxSummaryItems> m; return HRESULT(manager->GenerateAnnualData(persons.Get(), m.Put(), nullptr)); }, -1},
        {L"BuildSummaryItem",
         [&] {
             ComPtr<IKESTRALOTaxSummaryItem> r;
             // PersonOf asks another manager, so it still works while this operation is set to
             // fail.
             return manager->BuildSummaryItem(PersonOf(L"P004").Get(), L"202403", L"01", L"2023", r.Put());
         },
         E_FAIL},
        {L"GetIncomeMonths",
         [&] { BSTR t = nullptr; const HRESULT h = manager->GetIncomeMonths(&t); SysFreeString(t); return h; }, E_FAIL},
        {L"PrintSummaryItems", [&] { return HRESULT(manager->PrintSummaryItems(list.Get(), nullptr)); }, -1},
        {L"ExportSummaryItems", [&] { return HRESULT(manager->ExportSummaryItems(list.Get(), path.c_str())); }, -1},
        {L"ExportSummaryItem",
         [&] { return HRESULT(manager->ExportSummaryItem(record.Get(), path.c_str(), 0, nullptr)); }, -1},
        {L"PrintWorkPeriodSheet",
         [&] { return HRESULT(manager->PrintWorkPeriodSheet(record.Get(), lengths, nullptr)); }, -1},
        {L"PrintWageIncomeSheet",
         [&] { return HRESULT(manager->PrintWageIncomeSheet(record.Get(), lengths, nullptr)); }, -1},
        {L"PrintExemptIncomeSheet",
         [&] { return HRESULT(manager->PrintExemptIncomeSheet(record.Get(), lengths, nullptr)); }, -1},
        {L"PrintDeductionSheet",
         [&] { return HRESULT(manager->PrintDeductionSheet(record.Get(), lengths, nullptr)); }, -1},
        {L"PrintSettlementSheet",
         [&] { return HRESULT(manager->PrintSettlementSheet(record.Get(), lengths, nullptr)); }, -1},
        {L"NewDetailRow", [&] { ComPtr<IKESTRALOTaxDetailItem> r; return manager->NewDetailRow(r.Put()); }, E_FAIL},
        {L"NewDetailRows", [&] { ComPtr<IKESTRALOTaxDetailItems> r; return manager->NewDetailRows(r.Put()); }, E_FAIL},
    };
    for (const auto& c : cases) {
        // The interface before the dot limits the failure to the tax manager's method of that
        // name.
        services.FailOn(std::wstring(L"IKESTRALOTaxManager.") + c.method);
        services.ClearRecords();
        EXPECT_EQ(c.call(), c.failure) << c.method;
        if (std::wstring(c.method) != L"SetMessageSink") {
            // The exact text proves that the failure set here gave the answer, and not a check of
            // arguments such as an empty list of persons.
            EXPECT_EQ(LastText(), std::wstring(c.method) + L"失败（测试设定）") << c.method;
        }
        // A failed print or export must leave no trace of having been done.
        EXPECT_TRUE(Calls({L"Print", L"Export"}).empty()) << c.method;
        // Ends this case's failure, so the next one starts with an operation that works.
        services.FailOn(L"");
    }
    // The delete was handed all the stored records, and all of them are still there.
    EXPECT_EQ(StoredKeys(), kSampleKeys);
    // Comes last, because LastText depends on this method. A bare method name is accepted as well.
    services.FailOn(L"GetLastResult");
    ComPtr<IOperationResult> result;
    EXPECT_EQ(manager->GetLastResult(result.Put()), E_FAIL);
    EXPECT_FALSE(result);
}

TEST_F(AnnualRecords, AFailureGoesToTheSinkTheManagerWasGiven) {
    ComPtr<IUIService> ui = Global(&IGlobalAccess::GetUIService);
    ComPtr<IErrorSink> sink;
    ui->GetErrorSink(sink.Put());
    ASSERT_EQ(manager->SetMessageSink(sink.Get()), S_OK);
    services.ClearRecords();
    // No sink is passed with the call, so the message has to go to the one set on the manager.
    EXPECT_EQ(manager->SaveSummaryItems(ListOf({Stored(L"R003").Get()}).Get(), kSaveDelete, nullptr), -1);
    // Exactly one message: the refusal must not be reported twice.
    EXPECT_EQ(Calls({L"SinkMessage"}),
              (std::vector<std::wstring>{L"SinkMessage\t第1条记录：【Olivia Wilson】2023年度的年度申报记录已经申报，不允许删除。"}));
}
