// Dialogs run the way a screen runs them: made, filled, shown modally while a
// clerk types and clicks, read, freed.
#include "ui/DialogRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "controls/ButtonStage.h"
#include "controls/VELEdit.h"
#include "controls/VELSpeedButton.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"
#include "platform/ModuleWindow.h"
#include "support/InMainFrame.h"
#include "support/TestMainFrame.h"
#include "support/Waiting.h"
#include "ui/DKDJCustomDlg.h"
#include "ui/EditStage.h"

namespace {

// A name to fill in and a button that closes the dialog with OK.
template <class Base>
class NameDialog : public Base {
public:
    using Base::Base;
    TVELEdit* edtName = nullptr;
    TVELSpeedButton* btnOk = nullptr;

protected:
    void FormCreate() override {
        Base::FormCreate();
        edtName = this->template Make<TVELEdit>();
        edtName->SetBounds(20, 20, 160, 22);
        edtName->SetParent(this->pnl_client);
        btnOk = this->template Make<TVELSpeedButton>();
        btnOk->SetBounds(20, 10, 78, 24);
        btnOk->SetCaption(L"确定");
        btnOk->SetParent(this->pnl_bottom);
        btnOk->OnClick = [this](Control*) { this->SetModalResult(modal::Ok); };
    }
};

// Base dialogs stay until their opener frees them; the module's own free
// themselves when they close.
using OpenerFreed = NameDialog<Tfrm_CustomDlgNew>;
using SelfFreed = NameDialog<Tfrm_DKDJCustomDlg>;

// The clerk types a name and clicks OK, once the dialog's modal loop runs.
template <class T>
void TypeNameAndConfirm(T& dialog, const std::wstring& name) {
    PostToModule([&dialog, name] {
        TypeText(dialog.edtName->Handle(), name);
        button_stage::ClickOn(*dialog.btnOk);
    });
}

struct Outcome {
    int result = -1;
    std::wstring name;
    bool read = false;
    bool visibleWhenRead = false;
};

class DialogRunner : public InMainFrame<> {
protected:
    template <class T>
    Outcome RunNameDialog(const std::function<void(T&)>& clerk) {
        Outcome outcome;
        DialogSteps<T> steps;
        steps.prepare = [&](T& dialog) {
            dialog.lblSysTitle->SetCaption(L"姓名");
            clerk(dialog);
        };
        steps.read = [&](T& dialog, int result) {
            outcome.read = true;
            outcome.name = dialog.edtName->Text();
            outcome.visibleWhenRead = IsWindowVisible(dialog.Handle()) != 0;
            EXPECT_EQ(outcome.result, -1);
            outcome.result = result;
        };
        const int result = RunDialog(steps);
        EXPECT_EQ(result, outcome.read ? outcome.result : modal::Cancel);
        outcome.result = result;
        return outcome;
    }
};

}  // namespace

TEST_F(DialogRunner, TheClerksEntryIsReadThenTheDialogIsFreedWhicheverWayItClosed) {
    const auto confirm = [](auto& dialog) { TypeNameAndConfirm(dialog, L"张三"); };
    const auto closeByTitle = [](auto& dialog) {
        PostToModule([&dialog] {
            TypeText(dialog.edtName->Handle(), L"张三");
            dialog.sbtn_Close->Click();
        });
    };
    const Outcome outcomes[] = {
        RunNameDialog<OpenerFreed>(confirm),
        RunNameDialog<OpenerFreed>(closeByTitle),
        RunNameDialog<SelfFreed>(confirm),
        RunNameDialog<SelfFreed>(closeByTitle),
    };
    const int expected[] = {modal::Ok, modal::Cancel, modal::Ok, modal::Cancel};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(outcomes[i].read) << i;
        EXPECT_EQ(outcomes[i].result, expected[i]) << i;
        EXPECT_EQ(outcomes[i].name, L"张三") << i;
        EXPECT_FALSE(outcomes[i].visibleWhenRead) << i;
    }
    EXPECT_TRUE(App().Components().empty());
    // The free a self-freeing dialog posted when it closed finds nothing left.
    PumpMessages();
    EXPECT_TRUE(App().Components().empty());
}

TEST_F(DialogRunner, FromAWorkerThreadEveryStepRunsOnTheMainThread) {
    const DWORD mainThread = GetCurrentThreadId();
    std::atomic<DWORD> preparedOn{0};
    std::atomic<DWORD> readOn{0};
    std::atomic<DWORD> windowOn{0};
    std::atomic<int> result{-1};
    std::wstring name;
    std::thread worker([&] {
        DialogSteps<SelfFreed> steps;
        steps.prepare = [&](SelfFreed& dialog) {
            preparedOn = GetCurrentThreadId();
            windowOn = GetWindowThreadProcessId(dialog.Handle(), nullptr);
            TypeNameAndConfirm(dialog, L"李四");
        };
        steps.read = [&](SelfFreed& dialog, int) {
            readOn = GetCurrentThreadId();
            name = dialog.edtName->Text();
        };
        result = RunDialog(steps);
    });
    ASSERT_TRUE(PumpUntil([&] { return result.load() != -1; }));
    worker.join();
    EXPECT_EQ(result.load(), modal::Ok);
    EXPECT_EQ(name, L"李四");
    EXPECT_EQ(preparedOn.load(), mainThread);
    EXPECT_EQ(readOn.load(), mainThread);
    EXPECT_EQ(windowOn.load(), mainThread);
    EXPECT_TRUE(App().Components().empty());
}

TEST_F(DialogRunner, AStepThatFailsFreesTheDialogAndPassesTheFailureOn) {
    HWND window = nullptr;
    DialogSteps<OpenerFreed> failsToPrepare;
    failsToPrepare.prepare = [&](OpenerFreed& dialog) {
        window = dialog.Handle();
        throw ModuleError(L"准备失败");
    };
    DialogSteps<OpenerFreed> failsToRead;
    failsToRead.prepare = [&](OpenerFreed& dialog) {
        window = dialog.Handle();
        TypeNameAndConfirm(dialog, L"王五");
    };
    failsToRead.read = [](OpenerFreed&, int) { throw ModuleError(L"读取失败"); };
    const std::pair<const DialogSteps<OpenerFreed>*, const wchar_t*> cases[] = {
        {&failsToPrepare, L"准备失败"},
        {&failsToRead, L"读取失败"},
    };
    for (const auto& [steps, message] : cases) {
        window = nullptr;
        try {
            RunDialog(*steps);
            ADD_FAILURE() << "no failure passed on";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.Message(), message);
        }
        EXPECT_TRUE(App().Components().empty());
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(DialogRunner, ADialogFreedWhileItShowsIsNeitherReadNorFreedAgain) {
    bool read = false;
    DialogSteps<OpenerFreed> steps;
    steps.prepare = [](OpenerFreed& dialog) {
        // The module unloading under an open dialog frees every form.
        PostToModule([] { App().FreeForms(); });
    };
    steps.read = [&](OpenerFreed&, int) { read = true; };
    EXPECT_EQ(RunDialog(steps), modal::Cancel);
    EXPECT_FALSE(read);
    EXPECT_TRUE(App().Components().empty());
}
