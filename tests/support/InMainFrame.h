#pragma once
// Pages and dialogs shown as the host shows them: before each test the host
// library starts afresh with a stand-in main frame and a current function
// code; after it every form is freed and its last messages run.
#include <gtest/gtest.h>
#include <windows.h>

#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/TestMainFrame.h"

template <class Base = testing::Test>
class InMainFrame : public Base {
protected:
    explicit InMainFrame(const char* funcCode = "93100-04-01") : funcCode_(funcCode) {}
    void SetUp() override {
        Base::SetUp();
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetText("CurFuncCode", funcCode_);
    }
    void TearDown() override {
        App().FreeForms();
        PumpMessages();
        Base::TearDown();
    }
    TestMainFrame frame;

private:
    const char* funcCode_;
};
