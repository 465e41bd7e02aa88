#include "grid/SheetCommit.h"

#include "frame/Logging.h"
#include "grid/SheetRows.h"
#include "grid/SheetTexts.h"
#include "grid/VariantHolder.h"
#include "platform/BstrText.h"
#include "platform/ModuleError.h"

namespace {

constexpr wchar_t kNoChange[] = L"数据无修改";
constexpr wchar_t kNotADetailRow[] = L"节点对象错误";
constexpr wchar_t kChoosePerson[] = L"请先选择人员！";
constexpr wchar_t kNoWageMonth[] = L"对应的全年奖金发放月份无工资信息！";
constexpr wchar_t kBonusIncomeDown[] = L"【工资薪金所得确认书】的【全年一次性奖金】收入额不能改小。";

// The settlement's employer share: one column, two fields by the method.
constexpr wchar_t kShareKey[] = L"GZFD";
constexpr wchar_t kShareAmountKey[] = L"GZFDSE";
constexpr wchar_t kShareRatioKey[] = L"GZFDBL";
constexpr wchar_t kEducationKey[] = L"ZNJYFBT";
constexpr wchar_t kBonusIncomeKey[] = L"JNSDJNZF";
constexpr wchar_t kIncomeKey[] = L"SRE";

std::wstring Bracketed(const std::wstring& text) { return L"【" + text + L"】"; }

bool AmountAbove0(IKESTRALOTaxDetailItem* row) { return row && row->GetRowAmount().int64 > 0; }

std::wstring YearOf(DATE day) {
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(day, &time)) return {};
    return std::to_wstring(time.wYear);
}

}  // namespace

std::wstring ShareFieldKey(const SheetCodes& codes, const std::wstring& method) {
    if (method == codes.amountBurden) return kShareAmountKey;
    if (method == codes.ratioBurden) return kShareRatioKey;
    return {};
}

std::wstring NotANumberMessage(const TVSTColumnInfoEx& info) {
    return Bracketed(ColumnMessageName(info)) + L"必须填写数字！";
}

std::wstring MonthInMessage(const std::wstring& incomeMonth) {
    long long month = 0;
    if (incomeMonth.size() != 6 || !ParseIntegerText(incomeMonth.substr(4, 2), month)) return incomeMonth;
    return std::to_wstring(month) + L"月";
}

SheetCellCommit::SheetCellCommit(SheetServices services, SheetCodes codes, ComPtr<IKESTRALOTaxSummaryItem> record,
                                 const TVSTColumnInfoExs& infos)
    : services_(std::move(services)), codes_(std::move(codes)), record_(std::move(record)), infos_(infos) {}

ComPtr<IKESTRALOTaxDetailItem> SheetCellCommit::Precheck(IUnknown* row, const std::wstring& oldText,
                                                         const std::wstring& newText, CommitOutcome& outcome) {
    outcome = CommitOutcome::Unchanged;
    if (EqualNoCase(oldText, newText)) {
        LogError(kNoChange);
        return {};
    }
    ComPtr<IKESTRALOTaxDetailItem> detail = AsDetailRow(row);
    if (!detail || !record_) {
        LogError(kNotADetailRow);
        return {};
    }
    ComPtr<INsrItem> person;
    if (record_->GetNsrItem(person.Put()) != S_OK || !person) {
        services_.ShowMessage(kChoosePerson);
        return {};
    }
    return detail;
}

ComPtr<IKESTRALOTaxDetailItem> SheetCellCommit::WorkCopy(IKESTRALOTaxDetailItem& row) {
    ComPtr<IKESTRALOTaxDetailItem> work;
    if (!services_.taxManager || FAILED(services_.taxManager->NewDetailRow(work.Put())) || !work)
        throw ModuleError(L"无法创建明细行");
    if (FAILED(work->Assign(&row))) throw ModuleError(L"无法复制明细行");
    return work;
}

ComPtr<IKESTRALOTaxDetailItem> SheetCellCommit::ReferenceRow(IKESTRALOTaxDetailItem& row, bool bonus) {
    ComPtr<IKESTRALOTaxDetailItem> reference;
    const HRESULT answer =
        bonus ? record_->GetBonusReferenceRow(reference.Put()) : record_->GetReferenceRow(&row, reference.Put());
    if (answer != S_OK) reference = nullptr;
    return reference;
}

CommitOutcome SheetCellCommit::CommitText(IUnknown* rowUnknown, int column, const std::wstring& oldText,
                                          const std::wstring& newText) {
    CommitOutcome outcome;
    ComPtr<IKESTRALOTaxDetailItem> row = Precheck(rowUnknown, oldText, newText, outcome);
    if (!row) return outcome;
    const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column);
    if (!info) {
        LogError(kNotADetailRow);
        return CommitOutcome::Unchanged;
    }
    // The host would keep the old value of a number field given a text that
    // is no number, and the edit would look accepted.
    if (IsNumberValueType(info->ValueType) && !IsNumberText(newText)) {
        services_.ShowMessage(NotANumberMessage(*info));
        return CommitOutcome::Refused;
    }
    const bool bonus = RowCodeOf(*row.Get()) == codes_.bonusRow;
    // The host is asked for the row's reference before the work copy is
    // made, whichever part of the row the value lands in.
    const ComPtr<IKESTRALOTaxDetailItem> reference = ReferenceRow(*row.Get(), bonus);
    ComPtr<IKESTRALOTaxDetailItem> work = WorkCopy(*row.Get());
    const Stored stored = Store(*row.Get(), *work.Get(), reference.Get(), *info, newText);
    if (!stored.ok) return CommitOutcome::Refused;
    if (!ApplyFormula(*work.Get(), bonus)) return CommitOutcome::Refused;
    if (!Calculate(*work.Get(), info->FieldKey, stored.storedKey, false)) return CommitOutcome::Refused;
    return Accept(*row.Get(), *work.Get());
}

SheetCellCommit::Stored SheetCellCommit::Store(IKESTRALOTaxDetailItem& row, IKESTRALOTaxDetailItem& work,
                                               IKESTRALOTaxDetailItem* reference, const TVSTColumnInfoEx& info,
                                               const std::wstring& text) {
    const std::wstring code = RowCodeOf(row);
    const bool bonus = code == codes_.bonusRow, normal = code == codes_.normalRow;
    std::wstring key = info.FieldKey;
    ComPtr<IGRSDInfo> settlement;
    if (key == kShareKey && normal && work.GetGRSDInfo(settlement.Put()) == S_OK && settlement) {
        const std::wstring field = ShareFieldKey(codes_, std::to_wstring(settlement->GetTaxBurdenKind()));
        if (!field.empty()) key = field;
    }
    for (RowPart part : kRowParts) {
        ComPtr<IFieldRecord> record = PartOf(work, part);
        if (!record || !record->HasField(key.c_str())) continue;
        std::wstring storedKey = key;
        if (part == RowPart::ExemptIncome && AmountAbove0(reference) && key == kEducationKey)
            storedKey = kMSSDEducationAlias;
        const std::wstring refusal = ReferenceRefusal(part, reference, info, storedKey, text, bonus, normal);
        if (!refusal.empty()) {
            services_.ShowMessage(refusal);
            return {};
        }
        const VariantHolder value = VariantHolder::Text(text);
        if (FAILED(record->SetValueByName(storedKey.c_str(), &value.Get()))) {
            services_.ShowMessage(Bracketed(ColumnMessageName(info)) + L"的值不正确！");
            return {};
        }
        return Stored{true, storedKey};
    }
    // Stored nowhere is no accepted edit.
    services_.ShowMessage(Bracketed(ColumnMessageName(info)) + L"不能在本行填写！");
    return {};
}

std::wstring SheetCellCommit::ReferenceRefusal(RowPart part, IKESTRALOTaxDetailItem* reference,
                                               const TVSTColumnInfoEx& info,
                                               const std::wstring& key, const std::wstring& text, bool bonus,
                                               bool normal) {
    if (!AmountAbove0(reference)) return {};
    const std::wstring caption = ColumnMessageName(info);
    const std::wstring month = MonthInMessage(IncomeMonthOf(*reference));
    const auto referenceValue = [&] {
        ComPtr<IFieldRecord> same = PartOf(*reference, part);
        return same && same->HasField(key.c_str()) ? FieldText(*same.Get(), key) : std::wstring();
    };
    switch (part) {
        case RowPart::WageIncome:
            if (!bonus) {
                if (CompareValueByType(info.ValueType, referenceValue(), text) == 1)
                    return L"【工资薪金所得确认书】" + month + L"申报的" + Bracketed(caption) + L"不能小于" +
                           Bracketed(codes_.normalRowName) + L"申报的" + Bracketed(caption);
            } else if (key == kBonusIncomeKey &&
                       CompareValueByType(info.ValueType, RowFieldText(*reference, kIncomeKey), text) == 1) {
                return kBonusIncomeDown;
            }
            return {};
        case RowPart::ExemptIncome:
        case RowPart::Deductions: {
            if (CompareValueByType(info.ValueType, referenceValue(), text) != -1) return {};
            const bool exempt = part == RowPart::ExemptIncome;
            const std::wstring sheet = exempt ? L"免税所得确认书" : L"税前扣除项目所得确认书";
            const std::wstring rowName = exempt || normal ? codes_.normalRowName : codes_.bonusRowName;
            return Bracketed(sheet) + month + L"申报的" + Bracketed(caption) + L"不能大于" + Bracketed(rowName) +
                   L"申报的" + Bracketed(caption) + L"。";
        }
        default: return {};
    }
}

bool SheetCellCommit::ApplyFormula(IKESTRALOTaxDetailItem& work, bool bonus) {
    ComPtr<IKESTRALOTaxDetailItem> linked;
    if (bonus) {
        ComPtr<IKESTRALOTaxDetailItems> rows;
        if (record_->GetDetailItems(rows.Put()) != S_OK || !rows ||
            rows->FindDetailItem(IncomeMonthOf(work).c_str(), codes_.normalRow.c_str(), linked.Put()) != S_OK ||
            !linked) {
            services_.ShowMessage(kNoWageMonth);
            return false;
        }
    }
    return work.ApplyFormula(nullptr, linked.Get()) == 0;
}

bool SheetCellCommit::Calculate(IKESTRALOTaxDetailItem& work, const std::wstring& columnKey,
                                const std::wstring& storedKey, bool alwaysShow) {
    BstrOut key, message;
    const int answer = record_->CalculateTax(&work, key.Put(), message.Put());
    if (answer == kCalculateRefused) {
        services_.ShowMessage(message.Text());
        return false;
    }
    if (answer == kCalculateWithMessage &&
        (alwaysShow || EqualNoCase(key.Text(), columnKey) || EqualNoCase(key.Text(), storedKey)))
        services_.ShowMessage(message.Text());
    return true;
}

CommitOutcome SheetCellCommit::Accept(IKESTRALOTaxDetailItem& row, IKESTRALOTaxDetailItem& work) {
    if (FAILED(row.Assign(&work))) throw ModuleError(L"无法保存明细行");
    return CommitOutcome::Accepted;
}

std::wstring SheetCellCommit::ChoiceCode(ICodeList* list, const std::wstring& chosen) {
    if (!list) return {};
    BstrOut code;
    if (list->CodeOfName(chosen.c_str(), code.Put()) != S_OK) return {};
    return code.Text();
}

CommitOutcome SheetCellCommit::CommitChoice(IUnknown* rowUnknown, int column, const std::wstring& oldText,
                                            const std::wstring& chosen) {
    CommitOutcome outcome;
    ComPtr<IKESTRALOTaxDetailItem> row = Precheck(rowUnknown, oldText, chosen, outcome);
    if (!row) return outcome;
    ComPtr<IKESTRALOTaxDetailItem> work = WorkCopy(*row.Get());
    ComPtr<IGRSDInfo> settlement;
    if (column != settlementcolumns::BonusMonth &&
        (work->GetGRSDInfo(settlement.Put()) != S_OK || !settlement)) {
        LogError(kNotADetailRow);
        return CommitOutcome::Unchanged;
    }
    std::wstring code;
    switch (column) {
        case settlementcolumns::TaxBurden: {
            long long method = 0;
            code = ChoiceCode(services_.taxBurdens.Get(), chosen);
            if (ParseIntegerText(code, method)) settlement->SetTaxBurdenKind(static_cast<int>(method));
            else code.clear();
            break;
        }
        case settlementcolumns::BonusMonth:
            code = YearOf(record_->GetPeriodStart()) + chosen;
            work->SetBonusMonth(code.c_str());
            break;
        case settlementcolumns::DonationRatio:
            code = ChoiceCode(services_.donationRatios.Get(), chosen);
            if (!code.empty()) settlement->SetDonationRatio(code.c_str());
            break;
        default: break;
    }
    if (code.empty()) {
        LogError(L"[SheetCellCommit.CommitChoice]无此选项：" + chosen);
        return CommitOutcome::Unchanged;
    }
    const bool bonus = RowCodeOf(*row.Get()) == codes_.bonusRow;
    if (!ApplyFormula(*work.Get(), bonus)) return CommitOutcome::Refused;
    const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column);
    const std::wstring key = info ? info->FieldKey : std::wstring();
    if (!Calculate(*work.Get(), key, key, true)) return CommitOutcome::Refused;
    return Accept(*row.Get(), *work.Get());
}
