#pragma once
// The host's code dictionary and its lists of codes and names. Codes and names
// are texts; a code list keeps its entries in a fixed order, the order of its
// list text. Conventions: BusinessObjects.h.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

// A list of codes and their names.
struct ICodeList : IUnknown {
    // S_OK with the code's name; S_FALSE with an empty text for a code the list
    // doesn't hold.
    virtual HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) = 0;
    // S_OK with the code of the name (compared exactly); S_FALSE with an empty
    // text for a name the list doesn't hold.
    virtual HRESULT __stdcall CodeOfName(const wchar_t* name, BSTR* code) = 0;
    // Every name in list order, separated by CR LF, no line end after the last:
    // a combo box's item text.
    virtual HRESULT __stdcall GetListText(BSTR* text) = 0;
    // The code's line in the list text (0 first); -1 for a code the list
    // doesn't hold.
    virtual int __stdcall IndexOfCode(const wchar_t* code) = 0;
};

// The declaration kinds (DeclareKindDict): entry 0 the annual declaration
// "年度申报", entry 1 the departure settlement "离职离境清算".
struct IDeclareKindList : ICodeList {
    virtual HRESULT __stdcall GetAnnualKindCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetDepartureKindCode(BSTR* code) = 0;
};

// The sheet row codes (ItemCodeDict): a detail row is the normal monthly wage
// row of its month or that month's annual one-time bonus row (or, in old
// data, another item).
struct IItemCodeList : ICodeList {
    virtual HRESULT __stdcall GetNormalWageRowCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetNormalWageRowName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetAnnualBonusRowCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetAnnualBonusRowName(BSTR* name) = 0;
};

// The employer's tax-burden methods (TaxBurdenDict). Codes are integers written
// in decimal (the settlement's SKFDFS).
struct ITaxBurdenList : ICodeList {
    // The method whose employer share is a tax amount (GZFDSE).
    virtual HRESULT __stdcall GetAmountBurdenCode(BSTR* code) = 0;
    // The method whose employer share is a ratio (GZFDBL).
    virtual HRESULT __stdcall GetRatioBurdenCode(BSTR* code) = 0;
    // The name of method 1 to 4 in list order (1 and 2 apply to every row, 3
    // and 4 to normal wage rows only); E_INVALIDARG and an empty text for
    // another number.
    virtual HRESULT __stdcall BurdenMethodText(int method, BSTR* text) = 0;
};

enum class CodeListKind : int {
    CertType = 1,      // identity document types: ICodeList
    ItemCode = 2,      // sheet row codes: IItemCodeList
    Country = 3,       // countries and regions: ICodeList
    Formula = 4,       // settlement formulas (codes are integers): ICodeList
    TaxBurden = 5,     // employer tax-burden methods: ITaxBurdenList
    DonationRatio = 6, // donation deduction ratios: ICodeList
    DeclareKind = 7,   // declaration kinds: IDeclareKindList
};

struct ICodeDict : IUnknown {
    // S_OK with the list (it answers the interface named beside its kind, and
    // ICodeList); E_INVALIDARG and nothing for another kind.
    virtual HRESULT __stdcall GetCodeList(CodeListKind kind, ICodeList** list) = 0;
};

__CRT_UUID_DECL(ICodeList, 0x4B20DCE6, 0x123E, 0x4A95, 0xB0, 0xF2, 0x85, 0x0E, 0x6C, 0x4E, 0xE9, 0x90)  // {4B20DCE6-123E-4A95-B0F2-850E6C4EE990}
__CRT_UUID_DECL(IDeclareKindList, 0x149DE54E, 0xB95B, 0x4ED8, 0x96, 0x37, 0xE8, 0xAF, 0xAB, 0x87, 0x37, 0x5D)  // {149DE54E-B95B-4ED8-9637-E8AFAB87375D}
__CRT_UUID_DECL(IItemCodeList, 0xCC682313, 0xF31E, 0x4100, 0x9B, 0x67, 0xC3, 0x02, 0x4D, 0xD4, 0x6A, 0x31)  // {CC682313-F31E-4100-9B67-C3024DD46A31}
__CRT_UUID_DECL(ITaxBurdenList, 0x7A409111, 0x5871, 0x46C6, 0x8B, 0x42, 0xC5, 0x93, 0x4D, 0x56, 0xA3, 0x1D)  // {7A409111-5871-46C6-8B42-C5934D56A31D}
__CRT_UUID_DECL(ICodeDict, 0x5E66734C, 0xD7F6, 0x412E, 0xBB, 0x11, 0x75, 0xA7, 0x36, 0xE7, 0x87, 0x33)  // {5E66734C-D7F6-412E-BB11-75A736E78733}
