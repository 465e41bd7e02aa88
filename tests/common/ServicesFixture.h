#pragma once
// Tests of code that talks to the service library: the stand-in is loaded the
// way the module loads it, and controlled through the same file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ServiceLoader.h"
#include "support/TestSupport.h"

class WithServices : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadServiceLibrary(BinDir() + L"ServiceLibrary.dll"));
        services.ClearRecords();
    }
    StandInServices services{BinDir() + L"ServiceLibrary.dll"};
};

// The message service's records of one kind ("ShowMsg", "ConfirmMsg",
// "ShowAskThree"), without the kind.
inline std::vector<std::wstring> ToldOfKind(const StandInServices& services, const std::wstring& kind) {
    std::vector<std::wstring> found;
    for (const std::wstring& call : WithPrefix(services.Calls(), kind + L"\t"))
        found.push_back(call.substr(kind.size() + 1));
    return found;
}

// The plain messages' texts.
inline std::vector<std::wstring> MessageTexts(const StandInServices& services) {
    std::vector<std::wstring> texts;
    for (const std::wstring& shown : ToldOfKind(services, L"ShowMsg"))
        texts.push_back(shown.substr(0, shown.rfind(L'\t')));
    return texts;
}
