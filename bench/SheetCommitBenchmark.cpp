// One accepted cell commit of the wage income sheet against one plain
// repaint of the same sheet, on the stand-in's sample record of John Smith
// (twelve months and a bonus row), in one run.
//
// The commit is what the clerk waits for after Enter: the checks against the
// monthly declarations, the store into the work copy, the host's recompute,
// the row taking the copy, the total row summed again and the sheet painted
// anew. The editor is opened and the new amount typed before the clock
// starts. The repaint paints the whole sheet once, nothing changed. Prints
// min, median and max of the runs and the ratio of the medians beside the
// target.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchTiming.h"
#include "controls/QuorPanel.h"
#include "demo/SampleRecord.h"
#include "demo/StandInLibrary.h"
#include "entry/KESTJNGZEdit.h"
#include "frame/ServiceLoader.h"
#include "frame/StartUp.h"
#include "grid/SheetPropertyEditLink.h"
#include "platform/Form.h"
#include "platform/ModuleError.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 520;
constexpr int kRuns = 25;
constexpr double kTarget = 2.0;
constexpr int kColumn = Tfrm_KESTJNGZEdit::colChinaPaidInChina;

class WageSheet {
public:
    explicit WageSheet(ComPtr<IKESTRALOTaxSummaryItem> record) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, kWidth, kHeight);
        form_.Create();
        auto* panel = form_.Make<TQuorPanel>();
        panel->SetAlign(Align::Client);
        panel->SetParent(&form_);
        sheet_ = Tfrm_DetailEdit::Create<Tfrm_KESTJNGZEdit>(panel, std::move(record), sheettags::WageIncome,
                                                            [this](int) { ++changes_; }, 0);
        form_.ShowForm();
        ProcessMessages();
        PaintNow(form_.Handle());
    }
    ~WageSheet() {
        sheet_.reset();
        form_.BeforeDestruction();
    }

    // The editor open on January's amount paid in China, a higher amount
    // typed: the monthly declaration lets it through.
    void TypeIntoJanuary(long amount) {
        VirtualTree& tree = Tree();
        tree.EditNode(tree.RootChild(0), kColumn);
        ProcessMessages();
        auto* link = dynamic_cast<vsteditor::TPropertyEditLink*>(tree.EditLink());
        if (!link || !link->Editor()) throw ModuleError(L"no editor opened");
        SetWindowTextW(link->Editor()->Handle(), std::to_wstring(amount).c_str());
    }
    void Commit() {
        if (!Tree().EndEditNode()) throw ModuleError(L"the amount was refused");
        PaintNow(Tree().Handle());
    }
    void Repaint() {
        RedrawWindow(Tree().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
    }
    int Changes() const { return changes_; }
    std::wstring JanuaryText() {
        std::wstring text;
        Tree().OnGetText(Tree(), Tree().RootChild(0), kColumn, TextType::Normal, text);
        return text;
    }

private:
    VirtualTree& Tree() { return *sheet_->VSTDetailInfo; }

    Form form_;
    std::unique_ptr<Tfrm_DetailEdit> sheet_;
    int changes_ = 0;
};

int Run() {
    if (!LoadServiceLibrary(StandInLibraryPath())) throw ModuleError(L"no service library");
    const StandIn standIn(StandInLibraryPath());
    // The log is no part of what is measured.
    standIn.SetTraceEnabled(false);
    const SheetServices services = SheetServices::FromHost();
    ComPtr<IKESTRALOTaxSummaryItem> record = SampleRecord(*services.taxManager.Get(), L"R001");
    if (!record) throw ModuleError(L"the sample record is missing");

    WageSheet sheet(record);
    long amount = 42000;
    const Stats commit = Time([&] { sheet.TypeIntoJanuary(++amount); }, [&] { sheet.Commit(); }, kRuns);
    const Stats repaint = Time([&] { sheet.Repaint(); }, kRuns);
    if (sheet.Changes() != kRuns || sheet.JanuaryText() != std::to_wstring(amount) + L".00")
        throw ModuleError(L"not every commit was taken");

    const double ratio = commit.median / repaint.median;
    std::printf("The wage income sheet, one accepted cell commit against one repaint (%dx%d; ms as min, median, max "
                "of %d runs)\n",
                kWidth, kHeight, kRuns);
    std::printf("%-28s %9.2f %9.2f %9.2f\n", "commit (check to repaint)", commit.min, commit.median, commit.max);
    std::printf("%-28s %9.2f %9.2f %9.2f\n", "repaint", repaint.min, repaint.median, repaint.max);
    std::printf("ratio %5.2f   target: at most %.1f times the repaint: %s\n", ratio, kTarget,
                ratio <= kTarget ? "met" : "NOT MET");
    return 0;
}

}  // namespace

int main() {
    return RunBenchmark(Run);
}
