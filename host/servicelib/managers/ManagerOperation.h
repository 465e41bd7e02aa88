#pragma once
// How a manager's operation that answers 0 or -1 runs: the failure a test
// asked for, a refusal with the text the user reads, and nothing raised ever
// reaching the module. An operation checks everything before it changes the
// sample, so a refusal leaves the sample as it was.
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/ComPtr.h"

#include "host/servicelib/OperationResult.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/store/Store.h"

namespace standin {

// Raised inside an operation: it answers -1 with this text as its last result.
class Refused {
public:
    explicit Refused(std::wstring text) : text_(std::move(text)) {}
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

// `work` answers the operation's code and sets the last result on success.
template <class Work>
int RunOperation(LastResult& result, const wchar_t* interfaceName, const wchar_t* method, Work work) noexcept {
    return Guarded(-1, [&] {
        if (MadeToFail(interfaceName, method)) {
            result.Message(MadeFailureText(method));
            return -1;
        }
        try {
            return work();
        } catch (const Refused& refused) {
            result.Message(refused.Text());
        } catch (const StoreUnavailable&) {
            result.Message(StoreError());
        } catch (const std::exception&) {
            result.Message(std::wstring(L"示例服务执行") + method + L"时出错");
        }
        return -1;
    });
}

// "所属期“x”无效" unless `text` is a period "yyyymm".
void RequirePeriod(const std::wstring& text);
// The computer's date and time.
DATE LocalNow();
// "yyyy年MM月"; the text itself when it is no period.
std::wstring MonthText(const std::wstring& period);

// Lines with CR LF between them, as a result's text holds them.
std::wstring JoinLines(const std::vector<std::wstring>& lines);

// The keys of records (what the call records name them by), comma-separated.
template <class T>
std::wstring JoinKeys(const std::vector<T*>& records) {
    std::wstring keys;
    for (const T* record : records) keys += (keys.empty() ? L"" : L",") + record->Key();
    return keys;
}

// The records of a list the module hands in, as the library's own objects of
// class T; `refusal` when one of them is none.
template <class T>
std::vector<T*> OwnRecords(IItems& items, const std::wstring& refusal) {
    std::vector<T*> records;
    for (LONG i = 0; i < items.GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        if (FAILED(items.GetItem(i, item.Put()))) throw Refused(refusal);
        T* record = StandInObjectOf<T>(item.Get());
        if (!record) throw Refused(refusal);
        records.push_back(record);
    }
    return records;
}

}  // namespace standin
