#include "host/servicelib/managers/AnnualTaxManager.h"

#include <algorithm>
#include <set>

#include "host/servicelib/ComObject.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/AnnualSaving.h"
#include "host/servicelib/managers/AnnualSheets.h"
#include "host/servicelib/managers/InsuranceManagers.h"
#include "host/servicelib/managers/NotYet.h"
#include "host/servicelib/managers/QueryCondition.h"
#include "host/servicelib/services/UIService.h"
#include "host/servicelib/store/AnnualRecords.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/EmployerSettings.h"
#include "host/servicelib/store/Persons.h"
#include "host/servicelib/store/RecordBuilding.h"

namespace standin {
namespace {

constexpr wchar_t kManager[] = L"IKESTRALOTaxManager";

const CodeTable& Codes(CodeListKind kind) { return CurrentStore().Get<CodeTables>().Get(kind); }

bool IsPeriod(const std::wstring& text) {
    int year = 0, month = 0;
    return values::ParsePeriod(text, year, month);
}

std::wstring PeriodFault(const wchar_t* what, const std::wstring& text) {
    return std::wstring(what) + L"“" + text + L"”不是有效的月份（yyyymm）。";
}

// The items of a list the module hands over: a list of the stand-in's is read
// directly, so that a test's failure of IItems.GetItem stays with the module's
// own calls.
std::vector<ComPtr<IBusinessObject>> ItemsOf(IItems* list) {
    std::vector<ComPtr<IBusinessObject>> items;
    if (auto* records = StandInObjectOf<SummaryItems>(list)) {
        for (const ComPtr<IKESTRALOTaxSummaryItem>& item : records->Items())
            items.push_back(item.As<IBusinessObject>());
        return items;
    }
    if (auto* persons = StandInObjectOf<NsrItems>(list)) {
        for (const ComPtr<INsrItem>& item : persons->Items()) items.push_back(item.As<IBusinessObject>());
        return items;
    }
    // Another kind of list is read through its interface. An item it doesn't give goes in as null,
    // so an index here still matches the position in the list.
    for (LONG i = 0; i < list->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        list->GetItem(i, item.Put());
        items.push_back(item);
    }
    return items;
}

// The records of a list the module hands over; false when one is no record of
// the stand-in's.
bool OwnRecords(IItems* list, std::vector<SummaryItem*>& records, std::wstring& fault) {
    const std::vector<ComPtr<IBusinessObject>> items = ItemsOf(list);
    // The text counts from 1, so a foreign object at index 2 is reported as record 3. Records
    // before it are already in the output by then, so callers must drop the whole vector when the
    // answer is false.
    for (size_t i = 0; i < items.size(); ++i) {
        SummaryItem* record = StandInObjectOf<SummaryItem>(items[i].Get());
        if (!record) {
            fault = L"第" + std::to_wstring(i + 1) + L"条记录不是本服务的年度申报记录。";
            return false;
        }
        records.push_back(record);
    }
    return true;
}

std::wstring JoinedKeys(const std::vector<SummaryItem*>& records) {
    std::wstring keys;
    // The comma depends on whether anything has been joined yet: the keys A, B and C give "A,B,C",
    // and no records give an empty text.
    for (const SummaryItem* record : records) keys += (keys.empty() ? L"" : L",") + record->Key();
    return keys;
}

// The income months the list page offers: from January of the year before
// the current period's, or the oldest stored record's period when that is
// older, to the current period, or the newest stored record's.
std::wstring IncomeMonthLines() {
    const EmployerSettings& settings = CurrentStore().Get<EmployerSettings>();
    // With 202403 as the current period the range starts as 202301 to 202403. A stored record of
    // 202211 would then pull the start back to that month.
    std::wstring first = values::PeriodText(settings.CurrentYear() - 1, 1);
    std::wstring last = settings.CurrentPeriod();
    for (const ComPtr<SummaryItem>& record : CurrentStore().Get<AnnualRecords>().All()) {
        // A period that doesn't parse is left out, because min and max compare texts. That gives
        // the order of time only while both sides are six digits, and the chosen ends are parsed
        // again below.
        if (!IsPeriod(record->Period())) continue;
        first = std::min(first, record->Period());
        last = std::max(last, record->Period());
    }
    int year = 0, month = 0, lastYear = 0, lastMonth = 0;
    values::ParsePeriod(first, year, month);
    values::ParsePeriod(last, lastYear, lastMonth);
    std::wstring lines;
    // Months are counted from year 0 so that the loop crosses a year's end without a special case.
    // 202301 is 2023 * 12 + 0 = 24276 and 202403 is 24290, which makes 15 lines. Taking 1 off the
    // month keeps December in its own year: 24287 / 12 is 2023 and 24287 % 12 + 1 is 12.
    for (int index = year * 12 + month - 1; index <= lastYear * 12 + lastMonth - 1; ++index) {
        if (!lines.empty()) lines += L"\r\n";
        lines += values::PeriodInFormat(index / 12, index % 12 + 1, L"yyyy年MM月");
    }
    return lines;
}

// Keeps only the last result and a fallback sink between calls. The records, persons and code
// tables are looked up in the current store on each call, so nothing read there is cached here.
class AnnualTaxManager final : public ComObject<IKESTRALOTaxManager> {
public:
    HRESULT __stdcall NewSummaryItem(IKESTRALOTaxSummaryItem** record) override {
        return MakeNew<SummaryItem>(L"NewSummaryItem", record);
    }

    HRESULT __stdcall NewSummaryItems(IKESTRALOTaxSummaryItems** list) override {
        return MakeNew<SummaryItems>(L"NewSummaryItems", list);
    }

    HRESULT __stdcall NewQueryCondition(IKESTRALOQueryCondition** condition) override {
        return MakeNew<QueryCondition>(L"NewQueryCondition", condition);
    }

    // A null sink takes the fallback away. The last result is left as it was, unlike in calls that
    // go through Run or Make.
    HRESULT __stdcall SetMessageSink(IErrorSink* sink) override {
        if (MadeToFail(kManager, L"SetMessageSink")) return E_FAIL;
        sink_ = ComPtr<IErrorSink>(sink);
        return S_OK;
    }

    int __stdcall QuerySummaryItems(IKESTRALOTaxSummaryItems** list, IKESTRALOQueryCondition* condition, int,
                                    IErrorSink* sink) override {
        return Run(L"QuerySummaryItems", sink, [&] {
            if (!list) return Refused(L"没有给出存放查询结果的记录列表。");
            const QueryCondition* own = StandInObjectOf<QueryCondition>(condition);
            if (condition && !own) return Refused(L"查询条件不是本服务的查询条件。");
            if (own && !own->Fault().empty()) return Refused(own->Fault());
            if (*list && !StandInObjectOf<SummaryItems>(*list)) return Refused(L"记录列表不是本服务的记录列表。");
            SummaryItems* found = InOutList<SummaryItems>(list);
            for (const ComPtr<SummaryItem>& record : CurrentStore().Get<AnnualRecords>().All())
                if (!own || own->Matches(*record.Get())) found->Add(record.Get());
            return Outcome{0, L"共查询到" + std::to_wstring(found->GetCount()) + L"条年度申报记录。", {}};
        });
    }

    int __stdcall SaveSummaryItems(IKESTRALOTaxSummaryItems* list, const wchar_t* command, IErrorSink* sink) override {
        return Run(L"SaveSummaryItems", sink, [&] {
            if (!list) return Refused(L"没有给出需要保存的记录。");
            std::vector<SummaryItem*> records;
            std::wstring fault;
            // Every item is checked before the command is acted on, so one foreign object in a
            // list of ten means that none of the ten is saved.
            if (!OwnRecords(list, records, fault)) return Refused(fault);
            const std::wstring kind = Wide(command);
            // Each branch fills the same outcome and an unknown command returns before the store
            // is touched. Only an outcome with code 0 gets a line in the call records, and its
            // keys are read after the save.
            Outcome outcome;
            if (kind == kSaveInsert)
                outcome = InsertRecords(records);
            else if (kind == kSaveUpdate)
                outcome = UpdateRecords(records);
            else if (kind == kSaveDelete)
                outcome = DeleteRecords(records);
            else
                return Refused(L"保存类型“" + kind + L"”无效。");
            // What a save stored, for a test to read: the command and the
            // keys (the inserted records' new ones).
            if (outcome.code == 0) CallRecords().Add(L"SaveSummaryItems\t" + kind + L"\t" + JoinedKeys(records));
            return outcome;
        });
    }

    int __stdcall GetNsrWithoutAnnualData(INsrItems** persons, const wchar_t* period, IErrorSink* sink) override {
        return Run(L"GetNsrWithoutAnnualData", sink, [&] {
            if (!persons) return Refused(L"没有给出存放纳税人的列表。");
            const std::wstring text = Wide(period);
            int year = 0, month = 0;
            if (!values::ParsePeriod(text, year, month)) return Refused(PeriodFault(L"所得月份", text));
            if (*persons && !StandInObjectOf<NsrItems>(*persons)) return Refused(L"纳税人列表不是本服务的列表。");
            // The year comes from AnnualYearOf, not straight from the month's own digits. The
            // lookup and the message both use this value, so the count always speaks of the year
            // that was searched.
            const std::wstring annualYear = std::to_wstring(AnnualYearOf(year, month));
            // The kind is found by its role, so the code table decides which code stands for it.
            // The table must hold an entry with this role, since the result is used at once.
            const std::wstring annual = Codes(CodeListKind::DeclareKind).ByRole(L"annual")->code;
            // Gathers the keys of the persons who have such a record once, so that the loop over
            // all persons needs just one set lookup for each. A person who isn't Eligible is
            // passed over even without a record.
            const std::set<std::wstring> having = CurrentStore().Get<AnnualRecords>().PersonsWith(annual, annualYear);
            NsrItems* found = InOutList<NsrItems>(persons);
            for (const ComPtr<Person>& person : CurrentStore().Get<Persons>().All())
                if (person->Eligible() && !having.count(person->Key())) found->Add(person.Get());
            const std::wstring count = std::to_wstring(found->GetCount());
            return Outcome{0, L"共有" + count + L"个纳税人没有" + annualYear + L"年度的年度申报数据。", {}};
        });
    }

    int __stdcall GenerateAnnualData(INsrItems* persons, IKESTRALOTaxSummaryItems** records,
                                     IErrorSink* sink) override {
        return Run(L"GenerateAnnualData", sink, [&] {
            if (!persons || !records) return Refused(L"没有给出纳税人列表或存放生成结果的记录列表。");
            if (*records && !StandInObjectOf<SummaryItems>(*records)) return Refused(L"记录列表不是本服务的记录列表。");
            // Items that don't offer INsrItem are passed over without a message, so the number of
            // persons given on can be smaller than the list's count.
            std::vector<ComPtr<INsrItem>> given;
            for (const ComPtr<IBusinessObject>& item : ItemsOf(persons))
                if (ComPtr<INsrItem> person = item.As<INsrItem>()) given.push_back(person);
            // Starts after the refusals, so a refused call shows no wait. The destructor ends the
            // wait when this work is left, by an exception too, and so before Run sends the notes
            // to the sink.
            WaitBracket wait(SinkOr(sink));
            std::vector<SummaryItem*> made;
            Outcome outcome = GenerateRecords(given, made);
            // The list is filled whatever code the outcome has, so records made before a failure
            // still reach the caller. The refusals above leave *records untouched.
            SummaryItems* out = InOutList<SummaryItems>(records);
            for (SummaryItem* record : made) out->Add(record);
            return outcome;
        });
    }

    // Has three kinds of answer: S_OK with a record, S_FALSE without one when BuildRecord has
    // nothing to build from, and E_INVALIDARG for a bad argument. Make has cleared the out value,
    // so the last two need not do it.
    HRESULT __stdcall BuildSummaryItem(INsrItem* person, const wchar_t* period, const wchar_t* kindCode,
                                       const wchar_t* year, IKESTRALOTaxSummaryItem** record) override {
        return Make(L"BuildSummaryItem", record, [&] {
            const std::wstring periodText = Wide(period), kind = Wide(kindCode), yearText = Wide(year);
            int number = 0, month = 0;
            std::wstring fault;
            // The arguments are tested in turn and only the first fault is reported: with a bad
            // month and a bad year, the text names the month.
            if (!person)
                fault = L"没有选择纳税人。";
            else if (!values::ParsePeriod(periodText, number, month))
                fault = PeriodFault(L"所得月份", periodText);
            else if (!Codes(CodeListKind::DeclareKind).ByCode(kind))
                fault = L"申报种类“" + kind + L"”无效。";
            else if (!IsYearText(yearText))
                fault = L"申报年度“" + yearText + L"”不是有效的年度（yyyy）。";
            if (!fault.empty()) return Refuse(fault);
            // The BSTR is this method's to free. It is copied by its stored length first, and a
            // key that stays null becomes an empty text; SysFreeString accepts null.
            BSTR key = nullptr;
            person->GetNsrKey(&key);
            const std::wstring personKey = key ? std::wstring(key, SysStringLen(key)) : std::wstring();
            SysFreeString(key);
            // The stored person with the same key goes before the object passed in, so the record
            // is built from the store's data. The caller's object serves only when the store has
            // no such key.
            INsrItem* stored = CurrentStore().Get<Persons>().Find(personKey);
            ComPtr<SummaryItem> built = BuildRecord(stored ? stored : person, periodText, kind, yearText);
            if (!built) {
                // The text is set directly and not through Refuse, since having no wage data is
                // not an error in the arguments.
                result_.Message(L"纳税人没有" + yearText + L"年度的工资薪金数据。");
                return S_FALSE;
            }
            *record = built.Detach();
            return S_OK;
        });
    }

    HRESULT __stdcall GetIncomeMonths(BSTR* lines) override {
        return Make(L"GetIncomeMonths", lines, [&] { return PutText(lines, IncomeMonthLines()); });
    }

    int __stdcall PrintSummaryItems(IKESTRALOTaxSummaryItems* list, IErrorSink* sink) override {
        return Run(L"PrintSummaryItems", sink, [&] {
            std::vector<SummaryItem*> records;
            std::wstring fault;
            // The null test has to come first, as GetCount is called on the list. An empty list is
            // refused just like a missing one, so a line in the call records has at least one key.
            if (!list || list->GetCount() == 0) return Refused(L"没有需要打印的记录。");
            if (!OwnRecords(list, records, fault)) return Refused(fault);
            CallRecords().Add(L"PrintSummaryItems\t" + std::to_wstring(records.size()) + L"\t" + JoinedKeys(records));
            return Outcome{0, L"已打印" + std::to_wstring(records.size()) + L"条年度申报记录。", {}};
        });
    }

    int __stdcall ExportSummaryItems(IKESTRALOTaxSummaryItems* list, const wchar_t* path) override {
        // The interface passes no sink here, so a failure's text can only go to the one set with
        // SetMessageSink, besides the last result.
        return Run(L"ExportSummaryItems", nullptr, [&] {
            std::vector<SummaryItem*> records;
            std::wstring fault;
            if (!list || list->GetCount() == 0) return Refused(L"没有需要导出的记录。");
            if (!OwnRecords(list, records, fault)) return Refused(fault);
            // The file is written before the call is recorded, so a path that can't be written
            // leaves no line that claims an export.
            if (!WriteUnicodeText(Wide(path), RecordListText(records)))
                return Refused(L"无法写入文件“" + Wide(path) + L"”。");
            CallRecords().Add(L"ExportSummaryItems\t" + Wide(path) + L"\t" + std::to_wstring(records.size()));
            return Outcome{0, L"导出成功，共导出" + std::to_wstring(records.size()) + L"条年度申报记录。", {}};
        });
    }

    int __stdcall ExportSummaryItem(IKESTRALOTaxSummaryItem* record, const wchar_t* path, int sheet,
                                    IErrorSink* sink) override {
        return Run(L"ExportSummaryItem", sink, [&] {
            const SummaryItem* own = StandInObjectOf<SummaryItem>(record);
            if (!own) return Refused(L"没有需要导出的年度申报记录。");
            // The upper end is kExportAllSheets itself, so the value for all sheets passes along
            // with the single sheet numbers.
            if (sheet < 0 || sheet > kExportAllSheets) return Refused(L"表单序号" + std::to_wstring(sheet) + L"无效。");
            if (!WriteUnicodeText(Wide(path), RecordSheetText(*own, sheet)))
                return Refused(L"无法写入文件“" + Wide(path) + L"”。");
            CallRecords().Add(L"ExportSummaryItem\t" + Wide(path) + L"\t" + own->Key() + L"\t" +
                              std::to_wstring(sheet));
            return Outcome{0, L"导出成功。", {}};
        });
    }

    // The five sheet methods differ only in their name and sheet number. The number picks the
    // caption and the row count, so it must keep to the order of SheetCaption; the name is what a
    // test's failure and the call record go by.
    int __stdcall PrintWorkPeriodSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                       IErrorSink* sink) override {
        return PrintSheet(L"PrintWorkPeriodSheet", 0, record, monthLengths, sink);
    }
    int __stdcall PrintWageIncomeSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                       IErrorSink* sink) override {
        return PrintSheet(L"PrintWageIncomeSheet", 1, record, monthLengths, sink);
    }
    int __stdcall PrintExemptIncomeSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                         IErrorSink* sink) override {
        return PrintSheet(L"PrintExemptIncomeSheet", 2, record, monthLengths, sink);
    }
    int __stdcall PrintDeductionSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                      IErrorSink* sink) override {
        return PrintSheet(L"PrintDeductionSheet", 3, record, monthLengths, sink);
    }
    int __stdcall PrintSettlementSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                       IErrorSink* sink) override {
        return PrintSheet(L"PrintSettlementSheet", 4, record, monthLengths, sink);
    }

    // Stays outside Make on purpose of order: Make empties the last result's text before its work,
    // which would wipe what is being asked for.
    HRESULT __stdcall GetLastResult(IOperationResult** result) override { return result_.Answer(kManager, result); }

    HRESULT __stdcall NewDetailRow(IKESTRALOTaxDetailItem** row) override {
        return MakeNew<DetailRow>(L"NewDetailRow", row);
    }

    HRESULT __stdcall NewDetailRows(IKESTRALOTaxDetailItems** rows) override {
        return MakeNew<DetailRows>(L"NewDetailRows", rows);
    }

    HRESULT __stdcall GetSYJKBXManager(IWJRSYJKBXManager** manager) override {
        return HandSYJKBXManager(result_, manager);
    }
    HRESULT __stdcall GetSYYLBXManager(IWJRSYYLBXManager** manager) override {
        return HandSYYLBXManager(result_, manager);
    }

private:
    // The host's wait indication around long work.
    class WaitBracket {
    public:
        // The pointer is borrowed, so the sink must outlive the bracket. A null sink turns both
        // ends into nothing.
        explicit WaitBracket(IErrorSink* sink) : sink_(sink) {
            if (sink_) sink_->BeginWait();
        }
        ~WaitBracket() {
            if (sink_) sink_->EndWait();
        }
        // A copy would call EndWait a second time for a single BeginWait.
        WaitBracket(const WaitBracket&) = delete;
        WaitBracket& operator=(const WaitBracket&) = delete;

    private:
        IErrorSink* sink_;
    };

    // The call's own sink goes first. The result is null when neither is there, which WaitBracket
    // tests for.
    IErrorSink* SinkOr(IErrorSink* sink) const { return sink ? sink : sink_.Get(); }

    // An operation answering 0 or -1: its outcome becomes the last result, and
    // a failure's text and the notes go to the sink.
    template <class Work>
    int Run(const wchar_t* method, IErrorSink* sink, Work work) {
        Outcome outcome;
        if (MadeToFail(kManager, method))
            outcome = Refused(MadeFailureText(method));
        else
            outcome = Guarded<Outcome>(Refused(std::wstring(L"示例服务执行") + method + L"时出错。"), [&] {
                // StoreUnavailable is caught inside so that the store's own text is reported.
                // Other exceptions are left to Guarded, whose fallback names only the method.
                try {
                    return work();
                } catch (const StoreUnavailable&) {
                    return Refused(StoreError());
                }
            });
        // Reporting is guarded apart from the work, so trouble in a sink can't change the code
        // already decided. Notes go out on success too, and a failure's text follows them: two
        // notes with code -1 make three reports, with code 0 two.
        Guarded([&] {
            result_.Message(outcome.text);
            IErrorSink* target = SinkOr(sink);
            for (const std::wstring& note : outcome.notes) ReportToSink(target, note);
            if (outcome.code != 0) ReportToSink(target, outcome.text);
        });
        return outcome.code;
    }

    // An operation answering an HRESULT and one out value: E_FAIL and nothing
    // out on a failure, with its text as the last result.
    template <class Out, class Work>
    HRESULT Make(const wchar_t* method, Out* out, Work work) {
        // Cleared before anything can fail, so the early answers below also leave nothing out.
        ClearOut(out);
        if (!out) return E_POINTER;
        if (MadeToFail(kManager, method)) return Refuse(MadeFailureText(method), E_FAIL);
        // Empties the text of an earlier call, so that success doesn't show an old message. Work
        // that has something to say, such as BuildSummaryItem with S_FALSE, sets its text after
        // this. Nothing is sent to a sink on this path.
        result_.Message(L"");
        return Guarded<HRESULT>(E_FAIL, [&] {
            try {
                return work();
            } catch (const StoreUnavailable&) {
                return Refuse(StoreError(), E_FAIL);
            }
        });
    }

    // A new empty object of the stand-in's.
    template <class Object, class I>
    HRESULT MakeNew(const wchar_t* method, I** out) {
        return Make(method, out, [&] {
            *out = new Object;
            return S_OK;
        });
    }

    // A value the caller passed that is no valid value is E_INVALIDARG.
    HRESULT Refuse(const std::wstring& text, HRESULT answer = E_INVALIDARG) {
        // Storing the text may itself throw. Guarding it lets the caller still get the intended
        // HRESULT.
        Guarded([&] { result_.Message(text); });
        return answer;
    }

    // monthLengths must point to at least twelve ints: it is tested for null, but its length can't
    // be known here.
    int PrintSheet(const wchar_t* method, int sheet, IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                   IErrorSink* sink) {
        return Run(method, sink, [&] {
            const SummaryItem* own = StandInObjectOf<SummaryItem>(record);
            if (!own) return Refused(L"没有需要打印的年度申报记录。");
            if (!monthLengths) return Refused(L"没有给出各月天数。");
            std::wstring lengths;
            // Joins the twelve numbers with commas, so an array that begins 31, 28, 31 is recorded
            // as "31,28,31" and so on. The values are taken as they come, with no range check.
            for (int i = 0; i < 12; ++i) lengths += (i ? L"," : L"") + std::to_wstring(monthLengths[i]);
            // Five fields separated by tabs: the method, the record's key, its XM text, the number
            // of rows the sheet shows and the lengths. A test that splits the line depends on this
            // order.
            CallRecords().Add(std::wstring(method) + L"\t" + own->Key() + L"\t" + own->ValueText(L"XM") + L"\t" +
                              std::to_wstring(SheetRowCount(*own, sheet)) + L"\t" + lengths);
            return Outcome{0, std::wstring(L"已打印") + SheetCaption(sheet) + L"。", {}};
        });
    }

    // Holds the outcome of the latest call through Run or Make, and is overwritten by the next
    // one.
    LastResult result_;
    ComPtr<IErrorSink> sink_;
};

}  // namespace

IKESTRALOTaxManager* NewAnnualTaxManager() { return new AnnualTaxManager; }

}  // namespace standin
