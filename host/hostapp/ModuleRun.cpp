#include "host/hostapp/ModuleRun.h"

#include <cstring>
#include <vector>

#include "contracts/ModuleExports.h"
#include "host/hostapp/MainFrame.h"

namespace {

constexpr size_t kParamBufferSize = 4096;
constexpr char kChannelParams[] = "Channel=Demo;";
constexpr DWORD kPumpMilliseconds = 300;

class LoadedModule {
public:
    explicit LoadedModule(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {}
    ~LoadedModule() {
        if (module_) FreeLibrary(module_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    explicit operator bool() const { return module_ != nullptr; }
    template <class Proc>
    Proc Entry(const char* name) const {
        return reinterpret_cast<Proc>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_;
};

// The module rewrites the text in place and may point the caller's pointer
// elsewhere; the answer is whatever the pointer names afterwards.
std::optional<std::string> AskChannel(ShowKESTRALOChannelProc show, HWND appWindow) {
    if (!show) return std::nullopt;
    std::vector<char> buffer(kParamBufferSize, '\0');
    std::memcpy(buffer.data(), kChannelParams, sizeof kChannelParams);
    char* text = buffer.data();
    show(appWindow, kChannelHostValue, &text);
    if (!text) return std::string();
    if (text >= buffer.data() && text < buffer.data() + buffer.size())
        return std::string(text, strnlen(text, static_cast<size_t>(buffer.data() + buffer.size() - text)));
    return std::string(text);
}

}  // namespace

std::optional<ModuleRunResult> RunModule(const std::wstring& modulePath, HWND appWindow, DWORD& loadError) {
    ModuleRunResult result;
    {
        LoadedModule module(modulePath);
        if (!module) {
            loadError = GetLastError();
            return std::nullopt;
        }
        if (auto init = module.Entry<InitSubAppProc>("InitSubApp")) result.initSubApp = init(0, 0);
        result.channelText = AskChannel(module.Entry<ShowKESTRALOChannelProc>("ShowKESTRALOChannel"), appWindow);
        if (auto freeProc = module.Entry<FreeDLLProcProc>("FreeDLLProc")) result.freeDllProc = freeProc(0, 0);
        PumpMessagesFor(kPumpMilliseconds);
    }
    return result;
}
