#pragma once
// The stand-in service library as the module meets it: loaded from the build's
// folder, its factory taken by name, its services created by identifier. Each
// test starts from a fresh load of the sample employer.
#include <gtest/gtest.h>

#include "SampleFile.h"

#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"
#include "support/TestSupport.h"

inline std::wstring Taken(BSTR text) {
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

// The text an operation answers through its out BSTR, with its HRESULT.
struct TextAnswer {
    HRESULT result;
    std::wstring text;
};

template <class Call>
TextAnswer AskText(Call call) {
    BSTR text = nullptr;
    const HRESULT result = call(&text);
    return {result, Taken(text)};
}

class StandIn : public testing::Test {
protected:
    StandIn() : library_(LoadLibraryW((BinDir() + L"ServiceLibrary.dll").c_str())) {}
    ~StandIn() override { FreeLibrary(library_); }

    void SetUp() override {
        services.Reset();
        auto entry = reinterpret_cast<ServiceFactoryProc>(GetProcAddress(library_, "ServiceFactory"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(SUCCEEDED(entry(factory.Put())) && factory);
    }
    void TearDown() override { services.Reset(); }

    // A new instance of a creatable service, or nothing when the factory
    // refuses.
    template <class I>
    ComPtr<I> Create() {
        wchar_t id[40] = {};
        StringFromGUID2(__uuidof(I), id, 40);
        ComPtr<IUnknown> made;
        if (!factory->CreateService(id, __uuidof(I), made.Put()) || !made) return {};
        return made.As<I>();
    }

    template <class I>
    ComPtr<I> Global(HRESULT (__stdcall IGlobalAccess::*getter)(I**)) {
        ComPtr<IGlobalAccess> access = Create<IGlobalAccess>();
        ComPtr<I> service;
        if (access) (access.Get()->*getter)(service.Put());
        return service;
    }

    std::wstring FactoryError() { return AskText([&](BSTR* t) { return factory->GetLastErrorText(t); }).text; }

    // A fault put into a copy of the sample: the text it is replaced with, the
    // text of the refusal, and the section whose changed line that text names
    // (nothing: the line is not checked).
    struct SampleFault {
        std::string from, to;
        const wchar_t* expected;
        const wchar_t* section = nullptr;
    };
    // Each fault stops the whole load with a text that names the file, the
    // fault and its line; `refused(fault)` then checks that nothing is served,
    // before the sample is loaded again.
    template <class Refused>
    void ExpectEachFaultStopsTheLoad(const std::vector<SampleFault>& faults, Refused refused) {
        TempDir folder;
        const std::wstring path = folder.Path() + L"Broken.txt";
        const std::string sample = SampleBytes();
        for (const SampleFault& fault : faults) {
            WriteBytes(path, WithFault(sample, fault.from, fault.to));
            EXPECT_FALSE(services.LoadData(path)) << fault.to;
            const std::wstring error = FactoryError();
            EXPECT_NE(error.find(L"“Broken.txt”"), std::wstring::npos) << error;
            EXPECT_NE(error.find(fault.expected), std::wstring::npos) << error;
            if (fault.section) {
                const std::wstring named =
                    L"第" + std::to_wstring(LineOf(sample, fault.from)) + L"行（[" + fault.section + L"]）";
                EXPECT_NE(error.find(named), std::wstring::npos) << error << L" / " << named;
            }
            refused(fault, error);
            ASSERT_TRUE(services.LoadData(L""));
        }
    }

    // The call records that start with one of `prefixes`.
    std::vector<std::wstring> Calls(std::initializer_list<const wchar_t*> prefixes) const {
        std::vector<std::wstring> found;
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : prefixes)
                if (call.rfind(prefix, 0) == 0) {
                    found.push_back(call);
                    break;
                }
        return found;
    }

    StandInServices services{BinDir() + L"ServiceLibrary.dll"};
    ComPtr<IServiceFactory> factory;

private:
    HMODULE library_;
};
