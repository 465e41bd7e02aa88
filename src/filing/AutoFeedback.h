#pragma once
// The wait after a payment: a bar and a percentage that grow once a second
// for the host's configured number of seconds while the bureau works on the
// deduction, then the dialog closes by itself.
#include <string>

#include "platform/StdControls.h"
#include "platform/Timer.h"
#include "ui/DKDJCustomDlg.h"

// The count of the wait, apart from its window.
class FeedbackProgress {
public:
    explicit FeedbackProgress(int totalTicks) : total_(totalTicks) {}

    // What one tick shows with a bar frame `outerWidth` wide.
    struct Step {
        int barWidth = 0;
        int percent = 0;
        std::wstring text;
        // The wait is over: the dialog closes.
        bool done = false;
    };
    // A total of 0 or less is over at the first tick, full.
    Step Tick(int outerWidth);
    int Ticks() const { return count_; }

private:
    int count_ = 0;
    int total_;
};

class Tfrm_AutoFeedback : public Tfrm_DKDJCustomDlg {
public:
    static constexpr wchar_t kTitle[] = L"自动获取反馈";

    explicit Tfrm_AutoFeedback(Component* owner);

    Label* lbl1 = nullptr;
    Label* lbl2 = nullptr;
    Label* lbl3 = nullptr;
    TQuorPanel* pnl1 = nullptr;
    Image* imgProcessOuter = nullptr;
    Image* imgProcessInner = nullptr;
    Timer* tmr1 = nullptr;

    const FeedbackProgress& Progress() const { return progress_; }

protected:
    void CreateComponents() override;
    void FormCreate() override;
    virtual void tmr1Timer();

private:
    Label* MakeLabel(const wchar_t* name, const wchar_t* caption, int top, int pixels, Color color);

    FeedbackProgress progress_{0};
};

// Shows the wait modally and returns when it closed. Raises when the dialog
// can't be made or shown.
void ShowAutoFeedback();
