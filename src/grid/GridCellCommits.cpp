#include "grid/GridCellCommits.h"

#include "frame/Logging.h"
#include "grid/SheetTexts.h"
#include "grid/VariantHolder.h"
#include "platform/ModuleError.h"

namespace {

constexpr wchar_t kNoChange[] = L"数值无修改";
constexpr wchar_t kNotARow[] = L"节点对象错误";

template <class I>
ComPtr<I> RowAs(IUnknown* row) {
    ComPtr<I> cast;
    if (row) row->QueryInterface(__uuidof(I), cast.PutVoid());
    return cast;
}

void SetText(IBusinessObject& record, const std::wstring& key, const std::wstring& text) {
    const VariantHolder value = VariantHolder::Text(text);
    record.SetValueByName(key.c_str(), &value.Get());
}

}  // namespace

CommitOutcome CommitServiceUnit(const SheetServices& services, IKESTRALOTaxSummaryItem& record, IUnknown* row,
                                int rowIndex, int column, const std::wstring& oldText, const std::wstring& newText) {
    static constexpr const wchar_t* kRecordFields[] = {L"JNWFWDW", L"JNWFWZW", L"JNWFWDD"};
    static constexpr const wchar_t* kUnitFields[] = {L"JNJWDWMC", L"ZW", L"ADDR"};
    if (oldText == newText) {
        LogError(kNoChange);
        return CommitOutcome::Unchanged;
    }
    if (!RowAs<IServiceUnitItem>(row) || column < unitcolumns::Name || column > unitcolumns::Place || rowIndex < 0) {
        LogError(kNotARow);
        return CommitOutcome::Unchanged;
    }
    ComPtr<INsrItem> person;
    if (record.GetNsrItem(person.Put()) != S_OK || !person) {
        services.ShowMessage(L"请先选择人员！");
        return CommitOutcome::Unchanged;
    }
    ComPtr<IKESTRALOTaxSummaryItem> work;
    if (!services.taxManager || FAILED(services.taxManager->NewSummaryItem(work.Put())) || !work ||
        FAILED(work->Assign(&record)))
        throw ModuleError(L"无法复制申报记录");
    const std::wstring text = Trimmed(newText);
    const std::wstring field = kRecordFields[column] + std::to_wstring(rowIndex + 1);
    if (work->HasField(field.c_str())) SetText(*work.Get(), field, text);
    ComPtr<IServiceUnitItems> units;
    ComPtr<IBusinessObject> unit;
    if (work->GetServiceUnits(units.Put()) == S_OK && units && SUCCEEDED(units->GetItem(rowIndex, unit.Put())) && unit)
        SetText(*unit.Get(), kUnitFields[column], text);
    if (FAILED(record.Assign(work.Get()))) throw ModuleError(L"无法保存申报记录");
    return CommitOutcome::Accepted;
}

CommitOutcome CommitPensionDetail(const SheetServices& services, ISYYLBXSummaryItem& summary, IUnknown* row,
                                  const TVSTColumnInfoEx& info, const std::wstring& oldText,
                                  const std::wstring& newText) {
    if (oldText == newText) {
        LogError(kNoChange);
        return CommitOutcome::Unchanged;
    }
    ComPtr<ISYYLBXDetailInfo> detail = RowAs<ISYYLBXDetailInfo>(row);
    if (!detail) {
        LogError(kNotARow);
        return CommitOutcome::Unchanged;
    }
    if (IsNumberValueType(info.ValueType) && !IsNumberText(newText)) {
        services.ShowMessage(NotANumberMessage(info));
        return CommitOutcome::Refused;
    }
    ComPtr<ISYYLBXDetailInfo> work;
    if (FAILED(summary.NewInsuranceDetail(work.Put())) || !work || FAILED(work->Assign(detail.Get())))
        throw ModuleError(L"无法复制保险明细");
    if (work->HasField(info.FieldKey.c_str())) SetText(*work.Get(), info.FieldKey, Trimmed(newText));
    if (FAILED(detail->Assign(work.Get()))) throw ModuleError(L"无法保存保险明细");
    return CommitOutcome::Accepted;
}
