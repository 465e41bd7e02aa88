#include "host/servicelib/store/Payments.h"

#include <cmath>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"

namespace standin {
namespace {

const StorePartRegistration<Payments> registered(60);

// Where a batch came from, so that a fault found later names its line.
struct LoadedBatch {
    PaymentBatch* batch;
    const DataTable* table;
    int row;
};

std::wstring Money2(CY amount) { return values::MoneyFixed(amount, 2); }

// The tax period of a report: the year before for the annual kind, else from
// the start of the period's year to the end of its month.
void TaxPeriodOf(const DeclareReport& report, const std::wstring& annualKind, DATE& start, DATE& end) {
    int year = 0, month = 0;
    values::ParsePeriod(report.Period(), year, month);
    if (report.KindCode() == annualKind) {
        start = values::MakeDate(year - 1, 1, 1);
        end = values::MakeDate(year - 1, 12, 31);
    } else {
        start = values::MakeDate(year, 1, 1);
        end = values::MakeDate(year, month, values::DaysInMonth(year, month));
    }
}

// The usual deadline of a monthly filing: the 15th of the next month.
DATE DeadlineOf(const std::wstring& period) {
    int year = 0, month = 0;
    values::ParsePeriod(period, year, month);
    return month == 12 ? values::MakeDate(year + 1, 1, 15) : values::MakeDate(year, month + 1, 15);
}

CY Rate(CY tax, CY income) {
    if (income.int64 <= 0) return CY{};
    CY rate;
    rate.int64 = std::llround(static_cast<double>(tax.int64) / static_cast<double>(income.int64) * 100.0 * 100.0) * 100;
    return rate;
}

}  // namespace

void Payments::Load(const DataFile& file, Store& store) {
    reports_ = &store.Get<DeclareReports>();
    LoadAgreements(file);
    std::vector<LoadedBatch> loaded;
    auto batches = [&](const wchar_t* section, bool paid) {
        const DataTable& table = file.Require(section);
        const size_t before = (paid ? history_ : payable_).size();
        LoadBatches(table, paid);
        const auto& list = paid ? history_ : payable_;
        for (size_t i = before; i < list.size(); ++i)
            loaded.push_back({list[i].Get(), &table, static_cast<int>(i - before)});
    };
    batches(L"PayableBatches", false);
    batches(L"PaymentHistory", true);
    LoadItems(file);
    for (const LoadedBatch& entry : loaded) {
        const auto& items = entry.batch->Items().Items();
        if (items.empty()) entry.table->Fail(entry.row, L"批次 " + entry.batch->Key() + L" 没有征收品目");
        LONGLONG sum = 0;
        for (const ComPtr<ITaxPayG3ZSPMItem>& item : items)
            sum += StandInObjectOf<CollectionItem>(item.Get())->Data().Money(L"YBTSE").int64;
        if (sum != entry.batch->Data().Money(L"YBTSE").int64)
            entry.table->Fail(entry.row, L"批次 " + entry.batch->Key() + L" 的 YBTSE 不等于其征收品目 YBTSE 之和");
        DeclareReport* report = reports_->Find(entry.batch->ReportKey());
        report->Data().SetInteger(L"JKZT", entry.batch->State());
    }
    codes_ = &store.Get<CodeTables>();
}

void Payments::LoadAgreements(const DataFile& file) {
    const DataTable& table = file.Require(L"Agreements");
    table.RequireColumns({L"SFXYH", L"KHYH", L"ZHMC", L"JKZH", L"PPM", L"YXBZ"});
    for (int row = 0; row < table.RowCount(); ++row) {
        auto agreement = ComPtr<Agreement>::Attach(new Agreement);
        Fields& fields = agreement->Data();
        const std::wstring number = table.Required(row, L"SFXYH");
        if (FindAgreement(number)) table.Fail(row, L"SFXYH " + number + L" 重复");
        fields.SetText(L"SFXYH", number);
        for (const wchar_t* text : {L"KHYH", L"ZHMC", L"JKZH"}) fields.SetText(text, table.Required(row, text));
        fields.SetText(L"PPM", table.Text(row, L"PPM"));
        fields.SetInteger(L"YXBZ", table.Flag(row, L"YXBZ"));
        agreements_.push_back(agreement);
    }
}

void Payments::LoadBatches(const DataTable& table, bool paid) {
    if (paid)
        table.RequireColumns({L"PCKEY", L"SDYF", L"BBKEY", L"YBTSE", L"KKJE", L"SJSE", L"FKJE", L"JKQX", L"JKRQ",
                              L"JKZT", L"SFXYH", L"YJS"});
    else
        table.RequireColumns({L"PCKEY", L"SDYF", L"BBKEY", L"YBTSE", L"KKJE", L"JKQX", L"JKZT"});
    for (int row = 0; row < table.RowCount(); ++row) {
        auto batch = ComPtr<PaymentBatch>::Attach(new PaymentBatch);
        Fields& fields = batch->Data();
        const std::wstring key = table.Required(row, L"PCKEY");
        if (FindAny(key)) table.Fail(row, L"PCKEY " + key + L" 重复");
        const std::wstring period = table.Period(row, L"SDYF");
        const std::wstring reportKey = table.Required(row, L"BBKEY");
        const DeclareReport* report = reports_->Find(reportKey);
        if (!report) table.Fail(row, L"申报表 " + reportKey + L" 不在 [DeclareReports] 中");
        if (report->Period() != period) table.Fail(row, L"所得月份与申报表 " + reportKey + L" 的不同");
        if (HasBatchFor(reportKey)) table.Fail(row, L"申报表 " + reportKey + L" 已有缴款批次");
        const LONG state = table.Integer(row, L"JKZT");
        const bool fits = paid ? state == kPaymentDone || state == kPaymentUnconfirmed
                               : state == kPaymentNone || state == kPaymentFailed;
        if (!fits) table.Fail(row, paid ? L"JKZT 列应为 1 或 5" : L"JKZT 列应为 0 或 2");
        const DATE deadline = table.Date(row, L"JKQX");
        if (deadline == 0) table.Fail(row, L"JKQX 列不能为空");
        batch->SetKey(key);
        fields.SetText(L"SDYF", period);
        fields.SetText(L"BBKEY", reportKey);
        fields.SetMoney(L"YBTSE", table.Money(row, L"YBTSE"));
        fields.SetMoney(L"KKJE", table.Money(row, L"KKJE"));
        fields.SetDate(L"JKQX", deadline);
        fields.SetInteger(L"JKZT", state);
        if (paid) {
            const DATE day = table.Date(row, L"JKRQ");
            if (day == 0) table.Fail(row, L"JKRQ 列不能为空");
            const std::wstring number = table.Text(row, L"SFXYH");
            const Agreement* agreement = number.empty() ? nullptr : FindAgreement(number);
            if (!number.empty() && !agreement) table.Fail(row, L"三方协议 " + number + L" 不在 [Agreements] 中");
            fields.SetMoney(L"SJSE", table.Money(row, L"SJSE"));
            fields.SetMoney(L"FKJE", table.Money(row, L"FKJE"));
            fields.SetDate(L"JKRQ", day);
            batch->SetAgreement(agreement);
            batch->SetSettled(table.Flag(row, L"YJS"));
        }
        (paid ? history_ : payable_).push_back(batch);
    }
}

void Payments::LoadItems(const DataFile& file) {
    const DataTable& table = file.Require(L"CollectionItems");
    table.RequireColumns({L"PCKEY", L"ZSPM", L"SL", L"SKSSQ_Q", L"SKSSQ_Z", L"YBTSE", L"SJSE", L"JKQX"});
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::wstring key = table.Required(row, L"PCKEY");
        PaymentBatch* batch = FindAny(key);
        if (!batch) table.Fail(row, L"批次 " + key + L" 不在 [PayableBatches] 或 [PaymentHistory] 中");
        auto item = ComPtr<CollectionItem>::Attach(new CollectionItem);
        Fields& fields = item->Data();
        fields.SetText(L"ZSPM", table.Required(row, L"ZSPM"));
        for (const wchar_t* money : {L"SL", L"YBTSE", L"SJSE"}) fields.SetMoney(money, table.Money(row, money));
        for (const wchar_t* date : {L"SKSSQ_Q", L"SKSSQ_Z", L"JKQX"}) fields.SetDate(date, table.Date(row, date));
        batch->Items().Add(item.Get());
    }
}

const Agreement* Payments::FindAgreement(std::wstring_view number) const {
    for (const ComPtr<Agreement>& agreement : agreements_)
        if (agreement->Number() == number) return agreement.Get();
    return nullptr;
}

std::vector<PaymentBatch*> Payments::Payable() const {
    std::vector<PaymentBatch*> open;
    for (const ComPtr<PaymentBatch>& batch : payable_) {
        const DeclareReport* report = reports_->Find(batch->ReportKey());
        if (report && report->Declared() && !report->VoidPending()) open.push_back(batch.Get());
    }
    return open;
}

PaymentBatch* Payments::FindPayable(std::wstring_view key) const {
    for (const ComPtr<PaymentBatch>& batch : payable_)
        if (batch->Key() == key) return batch.Get();
    return nullptr;
}

PaymentBatch* Payments::FindHistory(std::wstring_view key) const {
    for (const ComPtr<PaymentBatch>& batch : history_)
        if (batch->Key() == key) return batch.Get();
    return nullptr;
}

PaymentBatch* Payments::FindAny(std::wstring_view key) const {
    PaymentBatch* batch = FindPayable(key);
    return batch ? batch : FindHistory(key);
}

bool Payments::HasBatchFor(std::wstring_view reportKey) const {
    for (const auto* list : {&payable_, &history_})
        for (const ComPtr<PaymentBatch>& batch : *list)
            if (batch->ReportKey() == reportKey) return true;
    return false;
}

void Payments::Pay(PaymentBatch& batch, const Agreement& agreement, DATE day) {
    Fields& fields = batch.Data();
    const CY deducted = fields.Money(L"KKJE");
    fields.SetMoney(L"SJSE", deducted);
    fields.SetMoney(L"FKJE", CY{});
    fields.SetDate(L"JKRQ", day);
    fields.SetInteger(L"JKZT", kPaymentUnconfirmed);
    for (const ComPtr<ITaxPayG3ZSPMItem>& item : batch.Items().Items())
        if (CollectionItem* own = StandInObjectOf<CollectionItem>(item.Get()))
            own->Data().SetMoney(L"SJSE", own->Data().Money(L"YBTSE"));
    batch.SetAgreement(&agreement);
    batch.SetSettled(false);
    for (auto at = payable_.begin(); at != payable_.end(); ++at)
        if (at->Get() == &batch) {
            history_.push_back(*at);
            payable_.erase(at);
            break;
        }
    if (DeclareReport* report = reports_->Find(batch.ReportKey()))
        reports_->SetPayment(*report, kPaymentUnconfirmed, L"已发起扣款" + Money2(deducted) + L"元，等待税局扣款反馈");
}

void Payments::Confirm(PaymentBatch& batch) {
    Fields& fields = batch.Data();
    fields.SetMoney(L"FKJE", fields.Money(L"SJSE"));
    fields.SetInteger(L"JKZT", kPaymentDone);
    batch.SetSettled(true);
    if (DeclareReport* report = reports_->Find(batch.ReportKey()))
        reports_->SetPayment(*report, kPaymentDone, L"扣款成功，实缴税额" + Money2(fields.Money(L"SJSE")) + L"元");
}

void Payments::OpenBatchFor(const DeclareReport& report) {
    const CY tax = report.Data().Money(L"YBTSE");
    if (tax.int64 <= 0 || HasBatchFor(report.Key())) return;
    const CodeEntry* annual = codes_->Get(CodeListKind::DeclareKind).ByRole(L"annual");
    DATE start = 0, end = 0;
    TaxPeriodOf(report, annual ? annual->code : L"", start, end);
    const DATE deadline = DeadlineOf(report.Period());
    auto item = ComPtr<CollectionItem>::Attach(new CollectionItem);
    Fields& itemFields = item->Data();
    itemFields.SetText(L"ZSPM", L"工资薪金所得");
    itemFields.SetMoney(L"SL", Rate(tax, report.Data().Money(L"SRZE")));
    itemFields.SetDate(L"SKSSQ_Q", start);
    itemFields.SetDate(L"SKSSQ_Z", end);
    itemFields.SetMoney(L"YBTSE", tax);
    itemFields.SetDate(L"JKQX", deadline);
    auto batch = ComPtr<PaymentBatch>::Attach(new PaymentBatch);
    Fields& fields = batch->Data();
    batch->SetKey(L"PC-" + report.Key());
    fields.SetText(L"SDYF", report.Period());
    fields.SetText(L"BBKEY", report.Key());
    fields.SetMoney(L"YBTSE", tax);
    fields.SetMoney(L"KKJE", tax);
    fields.SetDate(L"JKQX", deadline);
    fields.SetInteger(L"JKZT", kPaymentNone);
    batch->Items().Add(item.Get());
    payable_.push_back(batch);
}

}  // namespace standin
