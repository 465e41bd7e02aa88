/*
 * Runs a modal wait whose timer moves a progress bar until the count is full. ShowAutoFeedback
 * runs the form through the dialog runner; CreateComponents builds the labels, the two bar images
 * and the one-second timer, and FormCreate takes the number of ticks from the host's parameters.
 * From then on tmr1Timer drives the dialog: it asks FeedbackProgress for the next step, shows it
 * and closes the form with Ok when the step is done.
 */
#include "filing/AutoFeedback.h"

#include "frame/GuardedScope.h"
#include "frame/ServiceAccess.h"
#include "platform/Application.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 527;
constexpr int kClientHeight = 202;
constexpr int kBarWidth = 367;
constexpr int kBarHeight = 19;
constexpr Color kBlue = 0xD77800;

}  // namespace

FeedbackProgress::Step FeedbackProgress::Tick(int outerWidth) {
    Step step;
    if (total_ <= 0) {
        step.barWidth = outerWidth;
        step.percent = 100;
    } else {
        // The product is made in 64 bits so that a large count can't overflow int. With total_ 10
        // and a 367-pixel frame, count_ 3 gives 1101 / 10 = 110 pixels and 30 percent.
        step.barWidth = static_cast<int>(static_cast<long long>(count_) * outerWidth / total_);
        step.percent = static_cast<int>(static_cast<long long>(count_) * 100 / total_);
    }
    step.text = L"请稍后（" + std::to_wstring(step.percent) + L"%）";
    step.done = step.percent > 99;
    // Counted after the step is made, so the first tick shows 0 percent and a total of 10 is done
    // at the eleventh tick.
    ++count_;
    return step;
}

Tfrm_AutoFeedback::Tfrm_AutoFeedback(Component* owner) : Tfrm_DKDJCustomDlg(owner) {}

Label* Tfrm_AutoFeedback::MakeLabel(const wchar_t* name, const wchar_t* caption, int top, int pixels, Color color) {
    auto* label = Make<Label>();
    label->SetName(name);
    label->SetCaption(caption);
    label->SetBounds(40, top, kClientWidth - 80, pixels + 8);
    Font font;
    font.SetName(L"微软雅黑");
    font.SetHeight(-pixels);
    font.SetColor(color);
    label->SetFont(font);
    label->SetTransparent(true);
    // pnl1 has to exist before this is called: CreateComponents makes the panel first and the
    // labels after it.
    label->SetParent(pnl1);
    return label;
}

void Tfrm_AutoFeedback::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(kTitle);
    lblSysTitle->SetCaption(L"提示");
    for (TPNGImageButtonEx* button : {sbtn_restore, sbtn_Max, sbtn_Close}) button->SetVisible(false);
    pnl_bottom->SetHeight(0);

    pnl1 = Make<TQuorPanel>();
    pnl1->SetName(L"pnl1");
    pnl1->SetAlign(Align::Client);
    pnl1->SetColor(colors::White);
    pnl1->SetBorderColor(colors::White);
    pnl1->SetParent(pnlDlgClient);
    lbl1 = MakeLabel(L"lbl1", L"局端服务器处理结果如下：", 22, 14, colors::Black);
    lbl2 = MakeLabel(L"lbl2", L"", 52, 14, colors::Black);
    lbl3 = MakeLabel(L"lbl3", L"请稍后（0%）", 118, 12, kBlue);

    imgProcessOuter = Make<Image>();
    imgProcessOuter->SetName(L"imgProcessOuter");
    imgProcessOuter->SetBounds(40, 92, kBarWidth, kBarHeight);
    imgProcessOuter->SetStretch(true);
    imgProcessOuter->GetPicture().LoadFromResource(ModuleInstance(), L"PayProgressOuter", L"PNG");
    imgProcessOuter->SetParent(pnl1);
    imgProcessInner = Make<Image>();
    imgProcessInner->SetName(L"imgProcessInner");
    imgProcessInner->SetBounds(40, 92, 0, kBarHeight);
    imgProcessInner->SetStretch(true);
    imgProcessInner->GetPicture().LoadFromResource(ModuleInstance(), L"PayProgressInner", L"PNG");
    imgProcessInner->SetParent(pnl1);

    tmr1 = Make<Timer>();
    tmr1->SetName(L"tmr1");
    tmr1->SetInterval(1000);
    tmr1->OnTimer = [this](Timer*) { tmr1Timer(); };
}

void Tfrm_AutoFeedback::FormCreate() {
    Tfrm_DKDJCustomDlg::FormCreate();
    lbl2->SetCaption(L"您的缴款请求已接收成功，正在为你获取缴款结果。");
    GuardedScope(L"Tfrm_AutoFeedback.FormCreate", [this] {
        // Without host parameters progress_ keeps its total of 0, and the first tick then closes
        // the form.
        if (const ComPtr<ISysParams> params = SysParams()) progress_ = FeedbackProgress(params->GetFeedbackTicks());
    });
}

void Tfrm_AutoFeedback::tmr1Timer() {
    GuardedScope(L"Tfrm_AutoFeedback.tmr1Timer", [this] {
        const FeedbackProgress::Step step = progress_.Tick(imgProcessOuter->Width());
        imgProcessInner->SetWidth(step.barWidth);
        lbl3->SetCaption(step.text);
        // The bar is painted while the dialog counts.
        ProcessMessages();
        if (!step.done) return;
        // Stopped before closing, so that no further tick counts on a finished wait.
        tmr1->SetEnabled(false);
        SetModalResult(modal::Ok);
        Close();
    });
}

void ShowAutoFeedback() { RunDialog(DialogSteps<Tfrm_AutoFeedback>{}); }
