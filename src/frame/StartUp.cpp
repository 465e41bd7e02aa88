#include "frame/StartUp.h"

#include "platform/AnsiText.h"
#include "frame/DateText.h"
#include "frame/FileText.h"
#include "frame/GuardedScope.h"
#include "frame/HostBridge.h"
#include "frame/Logging.h"
#include "platform/ModuleError.h"
#include "frame/ModuleSettings.h"
#include "frame/ParamText.h"
#include "frame/ServiceAccess.h"
#include "frame/ServiceConfig.h"
#include "frame/ServiceLoader.h"
#include "platform/Application.h"
#include "platform/GdiPlus.h"
#include "platform/Guarded.h"
#include "platform/HintWindow.h"
#include "platform/Menu.h"
#include "platform/ModuleWindow.h"
#include "platform/WinControl.h"

namespace {

constexpr wchar_t kServiceSubApp[] = L"93";
constexpr wchar_t kProduct[] = L"代扣代缴";

ServiceMechanismState mechanism;

void ShowHostMessage(const std::wstring& text) { InfoMsgBox(ToAnsi(text).c_str(), 0); }

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool HandConfigToFactory(const std::wstring& folder, const std::string& configText) {
    ComPtr<IServiceFactory> factory = GetServiceFactory();
    // The factory reads a zero-terminated text: it ends at its first zero byte.
    if (factory->LoadServiceConfig(folder.c_str(), configText.c_str(), nullptr)) return true;
    LogError(std::wstring(L"服务工厂加载") + kProduct + L"配置信息失败");
    BSTR error = nullptr;
    factory->GetLastErrorText(&error);
    const std::wstring text = error ? std::wstring(error, SysStringLen(error)) : std::wstring();
    SysFreeString(error);
    ShowHostMessage(text);
    return false;
}

// Takes back, when the start-up fails on any path, what this start-up got
// hold of: the service library it loaded, or the entry points it copied from
// another module's mailbox. Either, left behind, would make the next start-up
// skip the configuration that this one never handed over.
class StartUpAttempt {
public:
    StartUpAttempt() : ownedBefore_(OwnsServiceLibrary()), hadFactoryBefore_(HasServiceFactory()) {}
    ~StartUpAttempt() {
        if (succeeded_) return;
        const bool loadedHere = !ownedBefore_ && OwnsServiceLibrary();
        const bool copiedHere = !hadFactoryBefore_ && HasServiceFactory();
        if (!loadedHere && !copiedHere) return;
        // A module that doesn't own the library only forgets its copies here.
        Guarded(L"InitSubApp", [] {
            ClearServiceCaches();
            UnloadServiceLibrary();
        });
    }
    StartUpAttempt(const StartUpAttempt&) = delete;
    StartUpAttempt& operator=(const StartUpAttempt&) = delete;
    void Succeeded() { succeeded_ = true; }

private:
    bool ownedBefore_;
    bool hadFactoryBefore_;
    bool succeeded_ = false;
};

// An unexpected failure of the service start-up is a message record, written
// only while the host traces; what the user must know of was shown above.
void TraceRecord(const std::wstring& text) { LogMessage(text); }

}  // namespace

ServiceMechanismState& ServiceMechanism() { return mechanism; }

bool InitServiceLib() {
    LogScope scope(L"InitServiceLib");
    return Guarded(L"InitServiceLib", false, [] {
        if (HasServiceFactory()) return true;
        const std::wstring folder = HostSubAppPath(kServiceSubApp);
        const std::wstring configPath = folder + L"ServiceConfig.app";
        if (!FileExists(configPath)) {
            ShowHostMessage(std::wstring(L"初始化服务组件出错，请检查") + kProduct + L"安装环境是否完整。");
            LogError(configPath + L"文件不存在");
            return false;
        }
        std::string configText;
        if (DecryptServiceConfig(LoadStringFromFile(configPath), ConfigurationKey(), configText) != config_result::Ok) {
            LogError(configPath + L"解析失败");
            ShowHostMessage(std::wstring(L"初始化服务组件出错，解析") + kProduct + L"服务配置文件出错。");
            return false;
        }
        bool failureShown = false;
        if (!LoadServiceLibrary(folder + L"ServiceLibrary.dll", &failureShown)) {
            // The loader has told the user already: one message is enough.
            if (failureShown) return false;
            LogError(HostSubAppPath(kServiceSubApp) + L"ServiceLibrary.dll" + L"dll路径有误或者文件不存在");
            ShowHostMessage(std::wstring(L"初始化服务组件失败，请检查") + kProduct + L"是否正确安装！");
            return false;
        }
        return HandConfigToFactory(folder, configText);
    }, TraceRecord);
}

bool RunInitSubApp() {
    // Made first, so that it goes last: the failure and the leave record are
    // written while the library the log goes through is still loaded.
    StartUpAttempt attempt;
    const bool ready = GuardedScope(L"InitSubApp", false, [] {
        if (!InitServiceLib()) return false;
        GetServiceFactory()->SetBusinessCode(L"GRSDS");
        std::wstring text;
        ExecuteHostFunction(kServiceSubApp, L"93100-04-09-00-00", text);
        return true;
    });
    if (ready) attempt.Succeeded();
    return ready;
}

std::wstring ChannelParamText(const std::wstring& text) {
    const bool visible = SysParams()->GetChannelVisible();
    return SetParamValue(text, L"ChannelCanVisible", visible ? L"1" : L"0");
}

void ModuleInitialize() {
    App().SetMainThreadId(GetCurrentThreadId());
    SetErrorSink([](const std::wstring& text) { LogError(text); });
    AttachServiceLibrary();
    InitModuleFormatSettings();
}

void ModuleUnload() {
    // Each step on its own: one that fails must not leave the later ones
    // undone, or the host frees the library under windows, classes and
    // threads that still point into it.
    constexpr const wchar_t* routine = L"FreeDLLProc";
    const auto step = [routine](auto&& work) { Guarded(routine, work); };
    // Pages first: their destroy handlers still talk to the host and log
    // through the service library.
    App().FreeForms(routine);
    step(DestroyModuleWindow);
    step(PopupMenu::UnregisterMenuWindowClass);
    step(DestroyHintWindow);
    step(UnregisterKestralWindowClasses);
    step(ShutdownGdiPlus);
    step([] { ClearServiceCaches(); });
    step(UnloadServiceLibrary);
}

void ModuleDetach() {
    // Whatever the host left open without FreeDLLProc is forgotten, not
    // freed: freeing it would destroy windows and call the host.
    App().AbandonOwnedComponents();
    if (mechanism.appHandleSaved) App().SetHandle(mechanism.savedAppHandle);
    mechanism = ServiceMechanismState{};
    ClearModuleFormatSettings();
    ClearServiceCaches(true);
}

void ModuleFinalize(bool processEnding) {
    if (!processEnding) ModuleUnload();
    ModuleDetach();
}
