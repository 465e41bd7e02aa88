#pragma once
// A gallery program's whole life: the module started, the pictures taken,
// and the module finished even when taking them threw; the run's answer, or
// 1 when it failed, is the program's exit code.
#include <cstdio>
#include <cwchar>

#include "frame/StartUp.h"
#include "platform/ModuleError.h"

inline int RunGallery(int (*run)(int, wchar_t**), int argc, wchar_t** argv) {
    ModuleInitialize();
    int result = 1;
    try {
        result = run(argc, argv);
    } catch (...) {
        std::fwprintf(stdout, L"the gallery failed: %ls\n", CurrentExceptionMessage().c_str());
    }
    ModuleFinalize(false);
    return result;
}
