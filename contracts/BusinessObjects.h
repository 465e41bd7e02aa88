#pragma once
// The host's records and lists. Every record is an IBusinessObject whose fields
// are read and written by name; every list is an IItems of records. Names in
// are zero-terminated UTF-16; values travel as VARIANTs, a value read out is a
// VARIANT the caller clears. An interface handed out through an out parameter
// carries a reference the caller releases.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

struct IBusinessObject : IUnknown {
    virtual HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) = 0;
    virtual HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) = 0;
    virtual BOOL __stdcall HasField(const wchar_t* name) = 0;
    // Copies every field of `source` into this record.
    virtual HRESULT __stdcall Assign(IBusinessObject* source) = 0;
};

struct IItems : IUnknown {
    virtual LONG __stdcall GetCount() = 0;
    virtual HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) = 0;
    virtual HRESULT __stdcall AddItem(IBusinessObject* item) = 0;
    virtual HRESULT __stdcall ClearItems() = 0;
};

// What a check found wrong with one record.
struct ICheckErrorInfo : IUnknown {
    virtual HRESULT __stdcall GetErrorText(BSTR* text) = 0;
};

// A record that went through the host's checks answers this beside
// IBusinessObject.
struct ITaxItemBase : IUnknown {
    // S_OK with the record's error information; S_FALSE and nothing when the
    // check left none.
    virtual HRESULT __stdcall GetErrorInfo(ICheckErrorInfo** info) = 0;
};

// The outcome of the last operation of a host manager (its GetLastResult).
struct IOperationResult : IUnknown {
    // 2: the text is the path of a report file the caller shows and then
    // deletes; any other kind: the text is a message for the user.
    virtual int __stdcall GetResultKind() = 0;
    // The result's text, a BSTR the caller frees; empty when there is nothing
    // to tell.
    virtual HRESULT __stdcall GetResultText(BSTR* text) = 0;
};

__CRT_UUID_DECL(IBusinessObject, 0xC80B4E05, 0x2C6D, 0x4774, 0x83, 0x3C, 0x0C, 0x77, 0x2D, 0x81, 0x2D, 0x67)  // {C80B4E05-2C6D-4774-833C-0C772D812D67}
__CRT_UUID_DECL(IItems, 0xFBE1A728, 0x0FD1, 0x4049, 0x92, 0x54, 0xA7, 0xAA, 0xE7, 0x79, 0xE9, 0x4F)  // {FBE1A728-0FD1-4049-9254-A7AAE779E94F}
__CRT_UUID_DECL(ICheckErrorInfo, 0xE5878C4F, 0x5D49, 0x4364, 0xAD, 0x09, 0x15, 0x5D, 0x04, 0x45, 0x01, 0x5E)  // {E5878C4F-5D49-4364-AD09-155D0445015E}
__CRT_UUID_DECL(ITaxItemBase, 0x0B1083CE, 0xD306, 0x4BB6, 0x92, 0x76, 0x0E, 0x3B, 0xE7, 0x23, 0x33, 0x02)  // {0B1083CE-D306-4BB6-9276-0E3BE7233302}
__CRT_UUID_DECL(IOperationResult, 0xE9DF8FB1, 0xCCE1, 0x4992, 0x82, 0x3F, 0x54, 0x97, 0x0A, 0x07, 0x5A, 0xA5)  // {E9DF8FB1-CCE1-4992-823F-54970A075AA5}
