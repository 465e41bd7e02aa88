#pragma once
// How the entry screens talk to the host's objects: texts handed out as BSTRs
// taken over and freed, failures turned into ModuleErrors that name the
// operation, list items read as the interface the screen needs, and the
// message service's plain messages and questions.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/BusinessObjects.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"
#include "platform/ModuleError.h"

// The text, and the BSTR freed (nothing is an empty text).
std::wstring TakenText(BSTR text);

// Raises a ModuleError "<operation> failed (0x........)" for a failed answer.
void CheckHost(HRESULT answer, const wchar_t* operation);

// A text getter of a host object (HRESULT Get...(BSTR*)); a failed call raises.
template <class I>
std::wstring HostTextOf(I& object, HRESULT (__stdcall I::*getter)(BSTR*), const wchar_t* operation) {
    BSTR text = nullptr;
    const HRESULT answer = (object.*getter)(&text);
    std::wstring result = TakenText(text);
    CheckHost(answer, operation);
    return result;
}

// Item `index` of a host list as `I`; raises when the list refuses or the
// item is no `I`.
template <class I>
ComPtr<I> ItemAs(IItems& list, LONG index) {
    ComPtr<IBusinessObject> item;
    CheckHost(list.GetItem(index, item.Put()), L"GetItem");
    ComPtr<I> typed = item.template As<I>();
    if (!typed) throw ModuleError(L"列表中的对象不是所需的类型。");
    return typed;
}

// A code list's name of a code and code of a name; what the list doesn't
// hold gives the empty text the list hands out. A failed call raises.
std::wstring NameInList(ICodeList& list, const std::wstring& code);
std::wstring CodeInList(ICodeList& list, const std::wstring& name);

// The row as an annual record; nothing when it is none.
ComPtr<IKESTRALOTaxSummaryItem> AnnualRecordOf(IUnknown* row);
// The record's person; nothing while it has none.
ComPtr<INsrItem> PersonOf(IKESTRALOTaxSummaryItem& record);
// The name of the record's declaration kind in the kind list.
std::wstring KindNameOf(IKESTRALOTaxSummaryItem& record);

// The error sink host operations report into (nothing when the service
// hands none); raises when the message service can't be had.
ComPtr<IErrorSink> HostErrorSink();
// The host's current tax period, "yyyymm"; raises when it can't be had.
std::wstring HostCurrentPeriod();
// A plain message of the host's message service; raises when the service
// can't be had.
void ShowHostMessage(const std::wstring& text);
// The host's OK/Cancel question; true for OK.
bool ConfirmHost(const std::wstring& text);
// The text of a manager's last result; empty when it has none.
std::wstring ResultText(IOperationResult* result);
