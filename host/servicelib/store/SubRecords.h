#pragma once
// The five sub-records of a detail row: the sheets' fields, kept by the
// contract's field tables and read through their typed getters. The fields the
// host computes (TaxComputation.h) are written by the stand-in itself; the
// module writes the others by key.
#include "contracts/AnnualTax.h"
#include "host/servicelib/data/BusinessObject.h"

namespace standin {

// A money field read by a typed getter: 0 when a test made the getter fail.
CY MoneyGetter(const Fields& fields, const wchar_t* interfaceName, const wchar_t* method, const wchar_t* key);

// The getters are one line each, named after their field: "GetJNGZTS" reads
// JNGZTS.
#define STANDIN_MONEY_GETTER(Interface, Key) \
    CY __stdcall Get##Key() override { return MoneyGetter(fields_, L"" #Interface, L"Get" #Key, L"" #Key); }

class GZTSInfo final : public FieldRecord<IGZTSInfo, IFieldRecord, IBusinessObject> {
public:
    GZTSInfo() : FieldRecordOf(kGZTSInfoFields) {}
    STANDIN_MONEY_GETTER(IGZTSInfo, JNGZTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, JNJZTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, JWGRXJTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, JWGXTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, JWGZTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, JWPXTS)
    STANDIN_MONEY_GETTER(IGZTSInfo, QTTS)
};

class SDQRSInfo final : public FieldRecord<ISDQRSInfo, IFieldRecord, IBusinessObject> {
public:
    SDQRSInfo() : FieldRecordOf(kSDQRSInfoFields) {}
    STANDIN_MONEY_GETTER(ISDQRSInfo, JNSD)
    STANDIN_MONEY_GETTER(ISDQRSInfo, JNSDJNZF)
    STANDIN_MONEY_GETTER(ISDQRSInfo, JNSDJWZF)
    STANDIN_MONEY_GETTER(ISDQRSInfo, JWSD)
    STANDIN_MONEY_GETTER(ISDQRSInfo, JWSDJNZF)
    STANDIN_MONEY_GETTER(ISDQRSInfo, JWSDJWZF)
};

class MSSDInfo final : public FieldRecord<IMSSDInfo, IFieldRecord, IBusinessObject> {
public:
    MSSDInfo() : FieldRecordOf(kMSSDInfoFields) { fields_.AddAlias(kMSSDEducationAlias, L"ZNJYFBT"); }
    STANDIN_MONEY_GETTER(IMSSDInfo, ZFBT)
    STANDIN_MONEY_GETTER(IMSSDInfo, HSBT)
    STANDIN_MONEY_GETTER(IMSSDInfo, XYF)
    STANDIN_MONEY_GETTER(IMSSDInfo, BQF)
    STANDIN_MONEY_GETTER(IMSSDInfo, CCBT)
    STANDIN_MONEY_GETTER(IMSSDInfo, TQF)
    STANDIN_MONEY_GETTER(IMSSDInfo, YYPXF)
    STANDIN_MONEY_GETTER(IMSSDInfo, ZNJYFBT)
    STANDIN_MONEY_GETTER(IMSSDInfo, QTFY)
    STANDIN_MONEY_GETTER(IMSSDInfo, MSSD)
};

class SQKCItemInfo final : public FieldRecord<ISQKCItemInfo, IFieldRecord, IBusinessObject> {
public:
    SQKCItemInfo() : FieldRecordOf(kSQKCItemInfoFields) {}
    STANDIN_MONEY_GETTER(ISQKCItemInfo, YLBX)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, YLOBX)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, SYBX)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, ZFGJJ)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, YXKCSF)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, QTNJ)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, QTSYJKBX)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, QTSYYLBX)
    STANDIN_MONEY_GETTER(ISQKCItemInfo, QTQTFY)
    HRESULT __stdcall GetBZ(BSTR* text) override;
    STANDIN_MONEY_GETTER(ISQKCItemInfo, SQKCXMHJ)
};

// SKFDFS holds a code of the tax-burden list, JZBL one of the donation-ratio
// list (or nothing); the setters refuse any other code with E_INVALIDARG.
class GRSDInfo final : public FieldRecord<IGRSDInfo, IFieldRecord, IBusinessObject> {
public:
    GRSDInfo() : FieldRecordOf(kGRSDInfoFields) {}
    STANDIN_MONEY_GETTER(IGRSDInfo, FYKCBZ)
    STANDIN_MONEY_GETTER(IGRSDInfo, GZFDBL)
    STANDIN_MONEY_GETTER(IGRSDInfo, GZFDSE)
    HRESULT __stdcall GetJZBL(BSTR* code) override;
    STANDIN_MONEY_GETTER(IGRSDInfo, SJJZE)
    int __stdcall GetSKFDFS() override;
    STANDIN_MONEY_GETTER(IGRSDInfo, SL)
    STANDIN_MONEY_GETTER(IGRSDInfo, SRE)
    STANDIN_MONEY_GETTER(IGRSDInfo, SRE_CJ)
    STANDIN_MONEY_GETTER(IGRSDInfo, SSKCS)
    STANDIN_MONEY_GETTER(IGRSDInfo, WDKJZE)
    STANDIN_MONEY_GETTER(IGRSDInfo, YBTSE)
    STANDIN_MONEY_GETTER(IGRSDInfo, YKJSE)
    STANDIN_MONEY_GETTER(IGRSDInfo, YNSE)
    STANDIN_MONEY_GETTER(IGRSDInfo, YNSSDE)
    STANDIN_MONEY_GETTER(IGRSDInfo, YZJSE)
    STANDIN_MONEY_GETTER(IGRSDInfo, ZYKCJZE)
    int __stdcall GetTaxBurdenKind() override;
    HRESULT __stdcall SetTaxBurdenKind(int kind) override;
    HRESULT __stdcall SetDonationRatio(const wchar_t* code) override;
};

#undef STANDIN_MONEY_GETTER

}  // namespace standin
