// The contracts between module and host: every header compiles on its own (the
// build adds one file per header), and the identifiers and field tables hold
// what both sides rely on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/BusinessObjects.h"
#include "contracts/CodeLists.h"
#include "contracts/Declaration.h"
#include "contracts/HostServices.h"
#include "contracts/Insurance.h"
#include "contracts/TaxPayment.h"

namespace {

std::wstring IdText(REFGUID id) {
    wchar_t text[40] = {};
    StringFromGUID2(id, text, 40);
    return text;
}

template <class... I>
std::vector<std::wstring> Identifiers() {
    return {IdText(__uuidof(I))...};
}

struct Table {
    const char* name;
    const FieldInfo* fields;
    int count;
    bool alphabetical;  // the host keeps the getters of these in key order
};

template <unsigned N>
Table Of(const char* name, const FieldInfo (&fields)[N], bool alphabetical = false) {
    return {name, fields, FieldCount(fields), alphabetical};
}

}  // namespace

TEST(Contracts, NoTwoInterfacesShareAnIdentifier) {
    const std::vector<std::wstring> ids = Identifiers<
        IServiceFactory, IFactoryServices, IServiceClassRegistry, IDebugger, IErrorSink, IResultViewer, IUIService,
        IBaseFuncs, IFuncExecutor, IKjywrInfo, IAppInfo, ISendTimeStore, ICurrentPeriod, ISysParams, IMenuManager,
        IDKDJManager, IOnlineHelpMgr, IGlobalAccess, IBusinessObject, IFieldRecord, IItems, ICheckErrorInfo,
        ITaxItemBase, IOperationResult, ICodeList, IDeclareKindList, IItemCodeList, ITaxBurdenList, ICodeDict,
        INsrItem, INsrItems, ITaxNsrManager, IGZTSInfo, ISDQRSInfo, IMSSDInfo, ISQKCItemInfo, IGRSDInfo,
        IKESTRALOTaxDetailItem, IKESTRALOTaxDetailItems, IServiceUnitItem, IServiceUnitItems,
        IKESTRALOTaxSummaryItem, IKESTRALOTaxSummaryItems, IKESTRALOQueryCondition, IKESTRALOTaxManager,
        ISYJKBXDetailInfo, ISYJKBXDetailInfos, ISYJKBXSummaryItem, IWJRSYJKBXManager, ISYYLBXDetailInfo,
        ISYYLBXDetailInfos, ISYYLBXSummaryItem, IWJRSYYLBXManager, IKESTRALODeclareInfo, IKESTRALODeclareInfos,
        IKESTRALODeclareManager, ITaxPayG3ZSPMItem, ITaxPayG3ZSPMItems, ITaxPayG3XYItem, ITaxPayG3XYItems,
        ITaxPayG3PCItem, ITaxPayG3PCItems, ITaxPayG3PCQueryCondition, IExportRequest, IKESTRALOTaxPayManager>();
    std::set<std::wstring> seen;
    for (const std::wstring& id : ids) EXPECT_TRUE(seen.insert(id).second) << "used twice: " << std::string(id.begin(), id.end());
}

TEST(Contracts, FieldTablesHaveUniqueKeysInTheHostsOrder) {
    const Table tables[] = {
        Of("person", kNsrItemFields),          Of("working period", kGZTSInfoFields, true),
        Of("wage income", kSDQRSInfoFields, true), Of("exempt income", kMSSDInfoFields),
        Of("deductions", kSQKCItemInfoFields), Of("settlement", kGRSDInfoFields, true),
        Of("detail row", kDetailItemFields),   Of("service unit", kServiceUnitFields),
        Of("record", kSummaryItemFields),      Of("health policy", kSYJKBXDetailFields),
        Of("pension deduction", kSYYLBXDetailFields), Of("collection item", kZSPMItemFields),
        Of("agreement", kAgreementFields),     Of("batch", kBatchFields),
    };
    for (const Table& table : tables) {
        std::set<std::wstring> keys;
        for (int i = 0; i < table.count; ++i) {
            const std::wstring key = table.fields[i].key;
            EXPECT_TRUE(keys.insert(key).second) << table.name << ": " << std::string(key.begin(), key.end());
            EXPECT_FALSE(std::wstring(table.fields[i].name).empty()) << table.name;
            if (table.alphabetical && i > 0) {
                EXPECT_LT(std::wstring(table.fields[i - 1].key), key) << table.name;
            }
        }
    }
    // The sheets' columns read these, with these types.
    EXPECT_EQ(FieldCount(kGZTSInfoFields), 7);
    EXPECT_EQ(FieldCount(kSDQRSInfoFields), 6);
    EXPECT_EQ(FieldCount(kMSSDInfoFields), 10);
    EXPECT_EQ(FieldCount(kSQKCItemInfoFields), 11);
    EXPECT_EQ(FieldCount(kGRSDInfoFields), 17);
    for (const FieldInfo& field : kGRSDInfoFields) {
        const std::wstring key = field.key;
        const FieldType expected = key == L"JZBL" ? FieldType::Text
                                   : key == L"SKFDFS" ? FieldType::Integer
                                                      : FieldType::Currency;
        EXPECT_EQ(field.type, expected) << std::string(key.begin(), key.end());
    }
    EXPECT_EQ(kSQKCItemInfoFields[9].type, FieldType::Text);  // BZ, the remark
}
