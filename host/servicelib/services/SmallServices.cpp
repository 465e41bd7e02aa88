#include "host/servicelib/services/SmallServices.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/OperationResult.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/EmployerSettings.h"

namespace standin {
namespace {

const EmployerSettings& Settings() { return CurrentStore().Get<EmployerSettings>(); }
const Agent& TheAgent() { return CurrentStore().Get<Agent>(); }

class CurrentPeriod final : public ComObject<ICurrentPeriod> {
public:
    HRESULT __stdcall GetCurrentPeriod(BSTR* period) override {
        return AnswerText(L"ICurrentPeriod", L"GetCurrentPeriod", period, [] { return Settings().CurrentPeriod(); });
    }

    // From January of the year before the current period up to the current
    // period: every month a record or a payment of the sample may belong to.
    HRESULT __stdcall GetMonthList(const wchar_t* format, IUnknown*, BSTR* lines) override {
        return AnswerText(L"ICurrentPeriod", L"GetMonthList", lines, [&] {
            const int lastYear = Settings().CurrentYear(), lastMonth = Settings().CurrentMonth();
            const std::wstring pattern = Wide(format);
            std::wstring text;
            for (int year = lastYear - 1; year <= lastYear; ++year)
                for (int month = 1; month <= (year == lastYear ? lastMonth : 12); ++month) {
                    const std::wstring line = values::PeriodInFormat(year, month, pattern);
                    text += (text.empty() ? L"" : L"\r\n") + line;
                }
            return text;
        });
    }
};

class SysParams final : public ComObject<ISysParams> {
public:
    BOOL __stdcall GetChannelVisible() override {
        return AnswerValue<BOOL>(L"ISysParams", L"GetChannelVisible", FALSE,
                                 [] { return CurrentBehaviour().ChannelVisible() ? TRUE : FALSE; });
    }
    BOOL __stdcall SYYLBXColumnVisible() override {
        return AnswerValue<BOOL>(L"ISysParams", L"SYYLBXColumnVisible", FALSE,
                                 [] { return Settings().PensionColumnVisible() ? TRUE : FALSE; });
    }
    int __stdcall GetSendCountdown() override {
        return AnswerValue(L"ISysParams", L"GetSendCountdown", 0, [] { return Settings().SendCountdown(); });
    }
    int __stdcall GetPaymentMode() override {
        return AnswerValue(L"ISysParams", L"GetPaymentMode", 0, [] { return Settings().PaymentMode(); });
    }
    int __stdcall GetFeedbackTicks() override {
        return AnswerValue(L"ISysParams", L"GetFeedbackTicks", 0, [] { return Settings().FeedbackTicks(); });
    }
};

class SendTimeStore final : public ComObject<ISendTimeStore> {
public:
    HRESULT __stdcall SetLastSendTime(DATE time) override {
        if (MadeToFail(L"ISendTimeStore", L"SetLastSendTime")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            CallRecords().Add(L"SetLastSendTime\t" + values::DateTimeText(time));
            return S_OK;
        });
    }
};

class KjywrInfo final : public ComObject<IKjywrInfo> {
public:
    int __stdcall AnnuityAllowed() override {
        return AnswerValue(L"IKjywrInfo", L"AnnuityAllowed", 0, [] { return TheAgent().AnnuityAllowed(); });
    }
    int __stdcall GetDeptMode() override {
        return AnswerValue(L"IKjywrInfo", L"GetDeptMode", 0, [] { return TheAgent().DeptMode(); });
    }
    BOOL __stdcall IsDeptDeclareOn() override {
        return AnswerValue<BOOL>(L"IKjywrInfo", L"IsDeptDeclareOn", FALSE,
                                 [] { return TheAgent().DeptDeclareOn() ? TRUE : FALSE; });
    }
    HRESULT __stdcall GetDeptName(BSTR* name) override {
        return AnswerText(L"IKjywrInfo", L"GetDeptName", name, [] { return TheAgent().DeptName(); });
    }
    HRESULT __stdcall GetMatchKey(BSTR* key) override {
        return AnswerText(L"IKjywrInfo", L"GetMatchKey", key, [] { return TheAgent().MatchKey(); });
    }
};

class AppInfo final : public ComObject<IAppInfo> {};

// Runs nothing: it records what it was asked. A made failure answers false
// with its reason under "ExecuteMsg", as the host does.
class FuncExecutor final : public ComObject<IFuncExecutor> {
public:
    BOOL __stdcall ExecuteFunction(HWND, const wchar_t* funcCode, BSTR* paramText) override {
        return Guarded<BOOL>(FALSE, [&] {
            const std::wstring given = paramText && *paramText ? std::wstring(*paramText, SysStringLen(*paramText))
                                                               : std::wstring();
            if (MadeToFail(L"IFuncExecutor", L"ExecuteFunction")) {
                if (paramText) {
                    SysFreeString(*paramText);
                    *paramText = nullptr;
                    PutText(paramText, L"ExecuteMsg=" + MadeFailureText(L"ExecuteFunction") + L";");
                }
                return FALSE;
            }
            CallRecords().Add(L"ExecuteFunction\t" + Wide(funcCode) + L"\t" + given);
            return TRUE;
        });
    }
};

class MenuManager final : public ComObject<IMenuManager> {
public:
    HRESULT __stdcall GetTargetFuncCode(BSTR* code) override {
        return AnswerText(L"IMenuManager", L"GetTargetFuncCode", code, [] { return Settings().TargetFuncCode(); });
    }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"IMenuManager", result);
    }

private:
    LastResult result_;
};

class DKDJManager final : public ComObject<IDKDJManager> {
public:
    int __stdcall PreparePeriod(const wchar_t* period, const wchar_t* funcCode, IErrorSink*, int) override {
        return Guarded(-1, [&] {
            if (MadeToFail(L"IDKDJManager", L"PreparePeriod")) {
                result_.Message(MadeFailureText(L"PreparePeriod"));
                return -1;
            }
            int year = 0, month = 0;
            if (!values::ParsePeriod(Wide(period), year, month)) {
                result_.Message(L"所属期“" + Wide(period) + L"”无效");
                return -1;
            }
            CallRecords().Add(L"PreparePeriod\t" + Wide(period) + L"\t" + Wide(funcCode));
            result_.Message(L"");
            return 0;
        });
    }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"IDKDJManager", result);
    }

private:
    LastResult result_;
};

}  // namespace

ICurrentPeriod* NewCurrentPeriod() { return new CurrentPeriod; }
ISysParams* NewSysParams() { return new SysParams; }
ISendTimeStore* NewSendTimeStore() { return new SendTimeStore; }
IKjywrInfo* NewKjywrInfo() { return new KjywrInfo; }
IAppInfo* NewAppInfo() { return new AppInfo; }
IFuncExecutor* NewFuncExecutor() { return new FuncExecutor; }
IMenuManager* NewMenuManager() { return new MenuManager; }
IDKDJManager* NewDKDJManager() { return new DKDJManager; }

}  // namespace standin
