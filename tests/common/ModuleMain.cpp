// The module's code is linked into this program: run its load and unload
// steps around the tests, as the library's own load and detach do.
#include <gtest/gtest.h>

#include "frame/StartUp.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ModuleInitialize();
    const int result = RUN_ALL_TESTS();
    ModuleFinalize(false);
    return result;
}
