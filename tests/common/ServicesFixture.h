#pragma once
// Tests of code that talks to the service library: the stand-in is loaded the
// way the module loads it, and controlled through the same file.
#include <gtest/gtest.h>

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
