#pragma once
// The host's records, lists and results, and the conventions every host
// manager keeps.
//
// - Every record is an IBusinessObject whose fields are read and written by
//   name; every list is an IItems of records.
// - Names and other wide texts in are zero-terminated UTF-16; wide texts out
//   are BSTRs the caller frees; values travel as VARIANTs, a value read out is
//   a VARIANT the caller clears. Money is CY (fixed point, four decimals),
//   dates are DATE (0 = no date).
// - An interface handed out through an out parameter carries a reference the
//   caller releases. A getter of an interface answers S_OK with it, or S_FALSE
//   and nothing where the Part says "none".
// - A manager's operation that answers an int answers 0 on success and -1 on
//   failure (or the codes its header names); a BOOL answers TRUE on success.
//   After any operation its GetLastResult gives the outcome whose text the
//   screens show.
// - A list argument marked "in/out" takes the caller's own list, which the
//   host refills in place (the caller's reference stays as it was), or nothing,
//   and then a new list is handed out with a reference.
// - Operations that take an IErrorSink (IUIService::GetErrorSink) report their
//   messages into it; nothing there is an empty sink.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

struct IBusinessObject : IUnknown {
    // S_OK with the field's value as a text variant (VT_BSTR): every field reads
    // as text, integers in decimal, amounts with two to four decimals and no
    // separators, dates "yyyy-mm-dd" (empty for no date). E_INVALIDARG for a
    // name the record doesn't have.
    virtual HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) = 0;
    // Takes a text or a number. S_OK when stored; E_INVALIDARG for a name the
    // record doesn't have; DISP_E_TYPEMISMATCH for a value that is no value of
    // the field's type (the field keeps its old value). An empty text stores 0
    // or no date.
    virtual HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) = 0;
    virtual BOOL __stdcall HasField(const wchar_t* name) = 0;
    // Copies every field of `source` into this record, and what the record holds
    // besides (sub-records, lists), as deep copies.
    virtual HRESULT __stdcall Assign(IBusinessObject* source) = 0;
};

// Field types a record lists (IFieldRecord::GetFieldType); the sheets' sums
// add up Integer, Float and Currency fields and leave the others alone.
enum class FieldType : int { Integer = 0, Text = 1, Float = 2, Currency = 3, Date = 4 };

// One line of a record's field table: its key, its name as the screens caption
// it, and its type. The tables live beside the records' interfaces, so module
// and host read the same keys.
struct FieldInfo {
    const wchar_t* key;
    const wchar_t* name;
    FieldType type;
};

template <unsigned N>
constexpr int FieldCount(const FieldInfo (&)[N]) {
    return static_cast<int>(N);
}

// A record that lists its fields, in the order of its field table.
struct IFieldRecord : IBusinessObject {
    virtual LONG __stdcall GetFieldCount() = 0;
    // E_INVALIDARG and an empty text for an index out of range.
    virtual HRESULT __stdcall GetFieldName(LONG index, BSTR* name) = 0;
    // A FieldType code; -1 for an index out of range.
    virtual int __stdcall GetFieldType(LONG index) = 0;
};

struct IItems : IUnknown {
    virtual LONG __stdcall GetCount() = 0;
    // E_INVALIDARG and nothing for an index out of range.
    virtual HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) = 0;
    // Appends `item`, keeping a reference; a record may be in several lists.
    // E_NOINTERFACE when it is no record of the list's kind.
    virtual HRESULT __stdcall AddItem(IBusinessObject* item) = 0;
    virtual HRESULT __stdcall ClearItems() = 0;
    // The position of `item` (the same object), -1 when the list doesn't hold it.
    virtual LONG __stdcall IndexOf(IBusinessObject* item) = 0;
    // Removes the item at `index`; E_INVALIDARG for an index out of range.
    virtual HRESULT __stdcall DeleteItem(LONG index) = 0;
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

// Result kinds of IOperationResult.
constexpr int kResultMessage = 0;     // the text is a message for the user
constexpr int kResultReportFile = 2;  // the text is the path of a report file

// The outcome of the last operation of a host manager (its GetLastResult).
// Every manager hands out one, never nothing; a new operation starts a new one,
// so a result the caller holds doesn't change under it.
struct IOperationResult : IUnknown {
    // kResultReportFile: the text is the path of a report file the caller shows
    // and then deletes; any other kind: the text is a message for the user.
    virtual int __stdcall GetResultKind() = 0;
    // The result's text, a BSTR the caller frees; empty when there is nothing
    // to tell.
    virtual HRESULT __stdcall GetResultText(BSTR* text) = 0;
    // The caller puts its own lines in front of the host's before showing them.
    virtual HRESULT __stdcall SetResultText(const wchar_t* text) = 0;
    virtual HRESULT __stdcall SetResultKindAndText(int kind, const wchar_t* text) = 0;
};

__CRT_UUID_DECL(IBusinessObject, 0xC80B4E05, 0x2C6D, 0x4774, 0x83, 0x3C, 0x0C, 0x77, 0x2D, 0x81, 0x2D, 0x67)  // {C80B4E05-2C6D-4774-833C-0C772D812D67}
__CRT_UUID_DECL(IFieldRecord, 0xE90C82C6, 0xDE17, 0x43A8, 0xB1, 0xA6, 0x92, 0x15, 0x09, 0xC9, 0x89, 0xF4)  // {E90C82C6-DE17-43A8-B1A6-921509C989F4}
__CRT_UUID_DECL(IItems, 0xFBE1A728, 0x0FD1, 0x4049, 0x92, 0x54, 0xA7, 0xAA, 0xE7, 0x79, 0xE9, 0x4F)  // {FBE1A728-0FD1-4049-9254-A7AAE779E94F}
__CRT_UUID_DECL(ICheckErrorInfo, 0xE5878C4F, 0x5D49, 0x4364, 0xAD, 0x09, 0x15, 0x5D, 0x04, 0x45, 0x01, 0x5E)  // {E5878C4F-5D49-4364-AD09-155D0445015E}
__CRT_UUID_DECL(ITaxItemBase, 0x0B1083CE, 0xD306, 0x4BB6, 0x92, 0x76, 0x0E, 0x3B, 0xE7, 0x23, 0x33, 0x02)  // {0B1083CE-D306-4BB6-9276-0E3BE7233302}
__CRT_UUID_DECL(IOperationResult, 0xE9DF8FB1, 0xCCE1, 0x4992, 0x82, 0x3F, 0x54, 0x97, 0x0A, 0x07, 0x5A, 0xA5)  // {E9DF8FB1-CCE1-4992-823F-54970A075AA5}
