// The annual records list page on 20,000 records of the stand-in, beside the
// bare list grid over the same records with the same columns, size and look.
// The stand-in keeps each record whole (twelve monthly rows of five
// sub-records each, some 90 KB a record): 20,000 of them take 1.8 GB, and a
// 32-bit process holds no more.
//
// Prints, as min, median and max of the runs: the page's show to its first
// paint (the query of every record, the grid refilled and painted) against
// the bare grid's fill and first paint; and the page's 查询 (the query, the
// grid refilled, the paint) against the bare grid's refill and paint. The
// ratios of the medians stand beside the target.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "demo/StandInLibrary.h"
#include "controls/QuorPanel.h"
#include "entry/HostCalls.h"
#include "entry/KESTRALOView.h"
#include "frame/ServiceAccess.h"
#include "frame/ServiceLoader.h"
#include "frame/StartUp.h"
#include "grid/VSTGridViewer.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ModuleError.h"
#include "ui/MainThreadForms.h"

namespace {

constexpr int kRecords = 20000;
constexpr int kWidth = 1000;
constexpr int kHeight = 640;
constexpr double kTarget = 1.5;

// Persons enough for `kRecords` records, and a record made for each from
// the year's wage data.
ComPtr<IKESTRALOTaxSummaryItems> MakeRecords(const StandIn& standIn) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager) throw ModuleError(L"no annual tax manager");
    ComPtr<IKESTRALOTaxSummaryItems> all;
    manager->QuerySummaryItems(all.Put(), nullptr, 0, nullptr);
    standIn.GeneratePersons(kRecords - all->GetCount());
    ComPtr<INsrItems> missing;
    if (manager->GetNsrWithoutAnnualData(missing.Put(), HostCurrentPeriod().c_str(), nullptr) != 0)
        throw ModuleError(L"the persons without a record can't be had");
    ComPtr<IKESTRALOTaxSummaryItems> made;
    if (manager->GenerateAnnualData(missing.Get(), made.Put(), nullptr) != 0)
        throw ModuleError(L"the records can't be generated");
    all = nullptr;
    manager->QuerySummaryItems(all.Put(), nullptr, 0, nullptr);
    return all;
}

// The list grid alone, as the page builds it, over rows handed to it.
class BareGrid {
public:
    BareGrid() : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, kWidth, kHeight);
        form_.Create();
        panel_ = form_.Make<TQuorPanel>();
        panel_->SetAlign(Align::Client);
        panel_->SetColor(colors::White);
        panel_->SetParent(&form_);
        grid_ = std::make_unique<TVSTGridViewer>(panel_);
        grid_->SetValueObject(NewBusinessValueObject());
        grid_->Options().SetCheckSupport(true);
        grid_->Options().SetShowSelectAll(true);
        grid_->SetStyle(2);
        grid_->Frame().vstFooter->SetVisible(false);
        const struct {
            const wchar_t* caption;
            const wchar_t* key;
            int width;
        } columns[] = {{L"", L"", 30},           {L"序号", L"SDYF", 60},       {L"申报种类", L"SBLB", 100},
                       {L"申报年度", L"SBND", 120}, {L"姓名", L"XM", 120},        {L"证照类型", L"ZZLX", 85},
                       {L"证照号码", L"ZZHM", 140}, {L"国籍（地区）", L"GJ", 140}, {L"来华时间", L"LHSJ", 120}};
        for (const auto& spec : columns) {
            TVSTColumn& column = grid_->Columns.Add();
            column.SetCaption(spec.caption);
            column.SetFieldName(spec.key);
            column.SetWidth(spec.width);
        }
        grid_->BuildColumns();
    }
    ~BareGrid() { grid_.reset(); }

    void Fill(IKESTRALOTaxSummaryItems& records) {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        for (LONG i = 0, count = records.GetCount(); i < count; ++i) {
            ComPtr<IBusinessObject> record;
            records.GetItem(i, record.Put());
            grid_->Rows.emplace_back(record.Get());
        }
        grid_->Refresh();
        grid_->EndUpdate();
    }
    void Show() { form_.ShowForm(); }
    void Hide() { form_.Hide(); }
    void Paint() { PaintNow(form_.Handle()); }

private:
    Form form_;
    TQuorPanel* panel_ = nullptr;
    std::unique_ptr<TVSTGridViewer> grid_;
};

struct Figures {
    Stats page;
    Stats bare;
    double Ratio() const { return page.median / bare.median; }
};

void Print(const char* what, const Figures& figures) {
    std::printf("%-28s page %9.1f %9.1f %9.1f   bare grid %9.1f %9.1f %9.1f   ratio %5.2f   %s\n", what,
                figures.page.min, figures.page.median, figures.page.max, figures.bare.min, figures.bare.median,
                figures.bare.max, figures.Ratio(), figures.Ratio() <= kTarget ? "within target" : "ABOVE TARGET");
}

int Run() {
    if (!LoadServiceLibrary(StandInLibraryPath())) throw ModuleError(L"no service library");
    const StandIn standIn(StandInLibraryPath());
    // The log is no part of what is measured.
    standIn.SetTraceEnabled(false);
    const ComPtr<IKESTRALOTaxSummaryItems> records = MakeRecords(standIn);
    // The check of the year's data stops at its first host call: no
    // question and no dialog interrupts the runs.
    standIn.FailOn(L"QueryDeclareInfos");

    // Both are made anew for each show, untimed, and make their windows
    // when they are shown.
    Figures show, query;
    std::unique_ptr<BareGrid> bare;
    show.bare = Time([&] { bare = std::make_unique<BareGrid>(); },
                     [&] {
                         bare->Fill(*records.Get());
                         bare->Show();
                         bare->Paint();
                     });
    query.bare = Time([] {},
                      [&] {
                          bare->Fill(*records.Get());
                          bare->Paint();
                      });
    bare.reset();
    Tfrm_KESTRALOView* page = nullptr;
    show.page = Time(
        [&] {
            if (page) FreeFormOnMainThread(page);
            ProcessMessages();
            page = NewForm<Tfrm_KESTRALOView>(&App());
            page->SetBounds(0, 0, kWidth, kHeight);
        },
        [&] {
            page->ShowForm();
            PaintNow(page->Handle());
        });
    ProcessMessages();
    query.page = Time([] {},
                      [&] {
                          page->btnQry->Click();
                          PaintNow(page->Handle());
                      });
    FreeFormOnMainThread(page);

    std::printf("The annual records list page against the bare list grid, %ld records (%dx%d; ms as min, median, "
                "max of %d runs)\n",
                static_cast<long>(records->GetCount()), kWidth, kHeight, kBenchRuns);
    Print("show to first paint", show);
    Print("query that refills the grid", query);
    std::printf("target: each at most %.1f times the bare grid: %s\n", kTarget,
                show.Ratio() <= kTarget && query.Ratio() <= kTarget ? "met" : "NOT MET");
    return 0;
}

}  // namespace

int main() {
    return RunBenchmark(Run);
}
