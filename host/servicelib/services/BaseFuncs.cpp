#include "host/servicelib/services/BaseFuncs.h"

#include <atomic>
#include <cwctype>
#include <vector>

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

bool SamePlainText(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

std::vector<std::wstring> Items(std::wstring_view text) {
    std::vector<std::wstring> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L';', start);
        if (end == std::wstring_view::npos) end = text.size();
        if (end > start) items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::wstring NameOf(const std::wstring& item) { return item.substr(0, item.find(L'=')); }

// Shared by every instance: the module asks a new one each time.
std::atomic<unsigned> tempCounter{0};

class BaseFuncs final : public ComObject<IBaseFuncs> {
public:
    HRESULT __stdcall FormatPeriod(const wchar_t* period, const wchar_t* format, BSTR* text) override {
        return Answer(L"FormatPeriod", text, [&](std::wstring& out) {
            int year = 0, month = 0;
            if (!values::ParsePeriod(Wide(period), year, month)) return S_FALSE;
            out = values::PeriodInFormat(year, month, Wide(format));
            return S_OK;
        });
    }

    BOOL __stdcall CheckSavePath(const wchar_t* path) override {
        if (MadeToFail(L"IBaseFuncs", L"CheckSavePath")) return FALSE;
        return Guarded<BOOL>(FALSE, [&] {
            const std::wstring target = Wide(path);
            const std::wstring reason = SavePathFault(target);
            CallRecords().Add(L"CheckSavePath\t" + target + (reason.empty() ? L"\t1" : L"\t0\t" + reason));
            return reason.empty() ? TRUE : FALSE;
        });
    }

    BOOL __stdcall IsFileInUse(const wchar_t* path) override {
        if (MadeToFail(L"IBaseFuncs", L"IsFileInUse")) return FALSE;
        return Guarded<BOOL>(FALSE, [&] {
            if (!path || !*path) return FALSE;
            HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                CloseHandle(file);
                return FALSE;
            }
            return GetLastError() == ERROR_SHARING_VIOLATION ? TRUE : FALSE;
        });
    }

    HRESULT __stdcall PeriodFirstDay(const wchar_t* period, DATE* day) override {
        return Day(L"PeriodFirstDay", period, day, false);
    }

    HRESULT __stdcall PeriodLastDay(const wchar_t* period, DATE* day) override {
        return Day(L"PeriodLastDay", period, day, true);
    }

    HRESULT __stdcall PreviousYear(const wchar_t* period, BSTR* previous) override {
        return Answer(L"PreviousYear", previous, [&](std::wstring& out) {
            const std::wstring text = Wide(period);
            int year = 0, month = 0;
            LONG plainYear = 0;
            if (values::ParsePeriod(text, year, month)) {
                out = values::PeriodText(year - 1, month);
                return S_OK;
            }
            if (text.size() == 4 && values::ParseInteger(text, plainYear) && plainYear > 1900) {
                out = std::to_wstring(plainYear - 1);
                return S_OK;
            }
            return S_FALSE;
        });
    }

    HRESULT __stdcall FormatMoney(CY amount, int decimals, BSTR* text) override {
        return Answer(L"FormatMoney", text, [&](std::wstring& out) {
            out = values::MoneyFixed(amount, decimals);
            return S_OK;
        });
    }

    HRESULT __stdcall GetTempFileName(const wchar_t* extension, BSTR* path) override {
        return Answer(L"GetTempFileName", path, [&](std::wstring& out) {
            wchar_t folder[MAX_PATH + 1] = {};
            if (!GetTempPathW(MAX_PATH, folder)) return E_FAIL;
            for (unsigned attempt = 0; attempt < 1000; ++attempt) {
                const std::wstring candidate = folder + std::wstring(L"kst") +
                                               std::to_wstring(GetCurrentProcessId()) + L"_" +
                                               std::to_wstring(++tempCounter) + Wide(extension);
                if (GetFileAttributesW(candidate.c_str()) == INVALID_FILE_ATTRIBUTES) {
                    out = candidate;
                    return S_OK;
                }
            }
            return E_FAIL;
        });
    }

    HRESULT __stdcall PeriodFromText(const wchar_t* text, BSTR* period) override {
        return Answer(L"PeriodFromText", period, [&](std::wstring& out) {
            const std::wstring given = values::Trimmed(Wide(text));
            int year = 0, month = 0;
            // "yyyy年MM月": six digits and the two marks.
            if (given.size() != 8 || given[4] != L'年' || given[7] != L'月') return S_FALSE;
            const std::wstring digits = given.substr(0, 4) + given.substr(5, 2);
            if (!values::ParsePeriod(digits, year, month)) return S_FALSE;
            out = digits;
            return S_OK;
        });
    }

    HRESULT __stdcall GetParamText(const wchar_t* paramText, const wchar_t* name, BSTR* value) override {
        return Answer(L"GetParamText", value, [&](std::wstring& out) {
            for (const std::wstring& item : Items(Wide(paramText))) {
                const size_t equals = item.find(L'=');
                if (equals != std::wstring::npos && SamePlainText(NameOf(item), Wide(name))) {
                    out = item.substr(equals + 1);
                    return S_OK;
                }
            }
            return S_FALSE;
        });
    }

    HRESULT __stdcall SetParamText(const wchar_t* paramText, const wchar_t* name, const wchar_t* value,
                                   BSTR* result) override {
        return Answer(L"SetParamText", result, [&](std::wstring& out) {
            const std::wstring key = Wide(name), given = Wide(value);
            bool found = false;
            for (const std::wstring& item : Items(Wide(paramText))) {
                if (SamePlainText(NameOf(item), key)) {
                    found = true;
                    if (!given.empty()) out += key + L"=" + given + L";";
                } else {
                    out += item + L";";
                }
            }
            if (!found && !given.empty()) out += key + L"=" + given + L";";
            return S_OK;
        });
    }

private:
    // Runs `work` for an out text: the text is always set (empty on failure).
    template <class Work>
    HRESULT Answer(const wchar_t* method, BSTR* out, Work work) {
        ClearOut(out);
        if (!out) return E_POINTER;
        if (MadeToFail(L"IBaseFuncs", method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            std::wstring text;
            HRESULT answer = work(text);
            if (FAILED(answer)) text.clear();
            const HRESULT put = PutText(out, text);
            return FAILED(put) ? put : answer;
        });
    }

    HRESULT Day(const wchar_t* method, const wchar_t* period, DATE* day, bool last) {
        if (!day) return E_POINTER;
        *day = 0;
        if (MadeToFail(L"IBaseFuncs", method)) return E_FAIL;
        int year = 0, month = 0;
        if (!values::ParsePeriod(Wide(period), year, month)) return E_INVALIDARG;
        *day = values::MakeDate(year, month, last ? values::DaysInMonth(year, month) : 1);
        return S_OK;
    }

    static std::wstring SavePathFault(const std::wstring& path) {
        if (path.empty()) return L"请选择保存路径。";
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return L"保存路径是一个文件夹：" + path;
        const size_t slash = path.find_last_of(L"\\/");
        const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
        if (!folder.empty()) {
            const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
            if (folderAttributes == INVALID_FILE_ATTRIBUTES || !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
                return L"保存路径不存在：" + folder;
        }
        return {};
    }
};

}  // namespace

IBaseFuncs* NewBaseFuncs() { return new BaseFuncs; }

}  // namespace standin
