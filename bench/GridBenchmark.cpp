// How the list grid's cost grows with its rows, measured beside the system's
// list view in virtual mode (LVS_OWNERDATA) with the same rows, columns, font
// and window size. Both read every cell through the same value object.
//
// Prints, for 1,000 and 100,000 rows: refresh and first paint, one page of
// scrolling, a header-click sort (ours only); then painting at 100,000 rows
// against 1,000, and the grid's heap bytes per row beyond the row objects.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controls/QuorPanel.h"
#include "frame/StartUp.h"
#include "grid/VSTGridViewer.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/ModuleError.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr int kRepeats = 9;
constexpr int kPages = 20;

// ---- rows and their values --------------------------------------------------------------------------------

// A small row object; the grid counts references to it, nothing frees it.
struct BenchRow final : IUnknown {
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (id != __uuidof(IUnknown)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }

    ULONG references = 1;
    int id = 0;
    int month = 0;
    double amount = 0;
    double tax = 0;
    wchar_t name[12] = {};
};

// Reads a BenchRow's fields as the screens' value objects read theirs:
// numbers as numbers, texts as new BSTRs.
class BenchValues final : public PropValueObjectBase {
public:
    void __stdcall GetValue(RowRef row, const char* key, VARIANT* value) override {
        VariantInit(value);
        const auto* r = static_cast<const BenchRow*>(row);
        if (!r || !key) {
            value->vt = VT_NULL;
        } else if (!std::strcmp(key, "ID")) {
            value->vt = VT_I4;
            value->lVal = r->id;
        } else if (!std::strcmp(key, "MONTH")) {
            value->vt = VT_I4;
            value->lVal = r->month;
        } else if (!std::strcmp(key, "AMOUNT")) {
            value->vt = VT_R8;
            value->dblVal = r->amount;
        } else if (!std::strcmp(key, "TAX")) {
            value->vt = VT_R8;
            value->dblVal = r->tax;
        } else if (!std::strcmp(key, "NAME")) {
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(r->name);
        } else {
            value->vt = VT_NULL;
        }
    }
    void __stdcall SetValue(RowRef, const char*, const VARIANT*) override {}
};

struct ColumnSpec {
    const wchar_t* caption;
    const char* key;
    int width;
    std::uint8_t sortKind;
};
const ColumnSpec kColumns[] = {{L"序号", "ID", 80, sortkinds::Numeric},
                               {L"姓名", "NAME", 140, sortkinds::TextIgnoringCase},
                               {L"所得月份", "MONTH", 100, sortkinds::Numeric},
                               {L"收入额", "AMOUNT", 140, sortkinds::Numeric},
                               {L"税额", "TAX", 140, sortkinds::Numeric},
                               {L"备注", "", 200, sortkinds::NotSortable}};

std::vector<BenchRow> MakeRows(int count) {
    std::vector<BenchRow> rows(static_cast<std::size_t>(count));
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        BenchRow& row = rows[static_cast<std::size_t>(i)];
        row.id = i + 1;
        row.month = 201901 + static_cast<int>(seed % 12);
        row.amount = static_cast<double>(seed % 1000000) / 100.0;
        row.tax = row.amount * 0.03;
        std::swprintf(row.name, 12, L"员工%05u", (seed >> 8) % 100000);
    }
    return rows;
}

// ---- measuring ---------------------------------------------------------------------------------------------

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

template <class Work>
double Median(Work work, int repeats = kRepeats) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        Pump();
        const double start = Now();
        work();
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Bytes in use on every heap of the process.
std::size_t HeapBytesInUse() {
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(64, heaps), 64);
    std::size_t total = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

// ---- our grid ------------------------------------------------------------------------------------------------

class OurGrid {
public:
    explicit OurGrid(const std::vector<BenchRow>& rows) : rows_(rows), form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, kWidth, kHeight);
        form_.Create();
        panel_ = form_.Make<TQuorPanel>();
        panel_->SetAlign(Align::Client);
        panel_->SetParent(&form_);
        grid_ = std::make_unique<TVSTGridViewer>(panel_);
        grid_->SetValueObject(ComPtr<IPropValueObject>(new BenchValues));
        for (const ColumnSpec& spec : kColumns) {
            TVSTColumn& column = grid_->Columns.Add();
            column.SetCaption(spec.caption);
            column.SetFieldName(spec.key);
            column.SetWidth(spec.width);
            column.SetSortKind(spec.sortKind);
        }
        grid_->BuildColumns();
        form_.ShowForm();
        Pump();
        PaintNow(form_.Handle());
    }
    ~OurGrid() { grid_.reset(); }

    void Fill() {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        grid_->Rows.reserve(rows_.size());
        for (const BenchRow& row : rows_) grid_->Rows.emplace_back(const_cast<BenchRow*>(&row));
        grid_->Refresh();
        grid_->EndUpdate();
    }
    void Empty() {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        grid_->Rows.shrink_to_fit();
        grid_->Refresh();
        grid_->EndUpdate();
        PaintNow(form_.Handle());
    }
    void FillAndPaint() {
        Fill();
        PaintNow(form_.Handle());
    }
    void Repaint() {
        InvalidateRect(Tree().Handle(), nullptr, FALSE);
        PaintNow(form_.Handle());
    }
    void Top() {
        grid_->Frame().RangeBar1->SetPosition(0);
        PaintNow(form_.Handle());
    }
    void PageDown() {
        RangeBar& bar = *grid_->Frame().RangeBar1;
        bar.SetPosition(bar.Position() + bar.Window());
        PaintNow(form_.Handle());
    }
    void ClickHeader(int column) {
        const HWND tree = Tree().Handle();
        const int x = Tree().Header().ColumnLeftOnClient(column, Tree().OffsetX()) + 20;
        SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        SendMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
        PaintNow(form_.Handle());
    }
    VirtualTree& Tree() { return *grid_->Frame().vstMain; }

private:
    const std::vector<BenchRow>& rows_;
    Form form_;
    TQuorPanel* panel_ = nullptr;
    std::unique_ptr<TVSTGridViewer> grid_;
};

// ---- the system's list view in virtual mode -----------------------------------------------------------------------

class ListViewGrid {
public:
    explicit ListViewGrid(const std::vector<BenchRow>& rows) : rows_(rows) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BenchListViewHost";
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClassW(&wc);
        host_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, wc.hInstance, this);
        list_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0, kWidth,
                                kHeight, host_, nullptr, wc.hInstance, nullptr);
        SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        LOGFONTW font{};
        font.lfHeight = -12;
        font.lfCharSet = GB2312_CHARSET;
        wcscpy(font.lfFaceName, L"宋体");
        font_.Reset(CreateFontIndirectW(&font));
        SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
        for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(kColumns[i].caption);
            column.cx = kColumns[i].width;
            SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
        }
        values_ = ComPtr<IPropValueObject>(new BenchValues);
        Pump();
    }
    ~ListViewGrid() {
        DestroyWindow(host_);
    }

    void FillAndPaint() {
        SendMessageW(list_, LVM_SETITEMCOUNT, rows_.size(), 0);
        PaintNow(host_);
    }
    void Empty() {
        SendMessageW(list_, LVM_SETITEMCOUNT, 0, 0);
        PaintNow(host_);
    }
    void Repaint() {
        InvalidateRect(list_, nullptr, FALSE);
        PaintNow(host_);
    }
    void Top() {
        SendMessageW(list_, LVM_ENSUREVISIBLE, 0, FALSE);
        PaintNow(host_);
    }
    void PageDown() {
        RECT client;
        GetClientRect(list_, &client);
        SendMessageW(list_, LVM_SCROLL, 0, client.bottom);
        PaintNow(host_);
    }

private:
    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<ListViewGrid*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NOTIFY && self) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == LVN_GETDISPINFOW) {
                self->CellText(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item);
                return 0;
            }
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void CellText(LVITEMW& item) {
        if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows_.size()) return;
        item.pszText[0] = 0;
        const char* key = kColumns[item.iSubItem].key;
        if (!*key) return;
        VariantHolder value;
        values_->GetValue(const_cast<BenchRow*>(&rows_[static_cast<std::size_t>(item.iItem)]), key, value.Put());
        const std::wstring text = VariantToText(value.Get());
        lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
    }

    const std::vector<BenchRow>& rows_;
    HWND host_ = nullptr;
    HWND list_ = nullptr;
    // Outlives the list view, which draws with it until it is destroyed.
    OwnedFont font_;
    ComPtr<IPropValueObject> values_;
};

// ---- the run -----------------------------------------------------------------------------------------------------

struct Figures {
    double firstPaint = 0;
    double page = 0;
    double repaint = 0;
    double sort = 0;
    double textSort = 0;
};

template <class Grid>
Figures Measure(Grid& grid) {
    Figures f;
    // Each fill starts from an empty grid; only the fill and its paint count.
    std::vector<double> fills;
    for (int i = 0; i < kRepeats; ++i) {
        grid.Empty();
        const double start = Now();
        grid.FillAndPaint();
        fills.push_back(Now() - start);
    }
    std::sort(fills.begin(), fills.end());
    f.firstPaint = fills[fills.size() / 2];
    f.repaint = Median([&] { grid.Repaint(); });
    grid.Top();
    std::vector<double> pages;
    for (int i = 0; i < kPages; ++i) {
        const double start = Now();
        grid.PageDown();
        pages.push_back(Now() - start);
    }
    std::sort(pages.begin(), pages.end());
    f.page = pages[pages.size() / 2];
    return f;
}

// A number column, then a text column, each clicked three times (ascending,
// descending, ascending).
void MeasureSorts(OurGrid& grid, Figures& figures) {
    grid.Top();
    for (int column : {3, 1}) {
        std::vector<double> sorts;
        for (int k = 0; k < 3; ++k) {
            const double start = Now();
            grid.ClickHeader(column);
            sorts.push_back(Now() - start);
        }
        std::sort(sorts.begin(), sorts.end());
        (column == 3 ? figures.sort : figures.textSort) = sorts[sorts.size() / 2];
    }
}

// The grid's heap beyond the rows, which exist before and after.
double BytesPerRow(const std::vector<BenchRow>& rows) {
    OurGrid grid(rows);
    grid.Empty();
    const std::size_t before = HeapBytesInUse();
    grid.FillAndPaint();
    grid.PageDown();
    const std::size_t after = HeapBytesInUse();
    return (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(rows.size());
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void Report(const Figures (&ours)[2], const Figures (&theirs)[2], double bytesPerRow) {
    const char* names[2] = {"1,000", "100,000"};
    std::printf("List grid against the list view in virtual mode (%dx%d, %d columns; medians, ms)\n", kWidth,
                kHeight, static_cast<int>(std::size(kColumns)));
    for (int i = 0; i < 2; ++i) {
        std::printf("%8s rows  refresh + first paint: ours %8.2f  list view %8.2f  ratio %5.2f\n", names[i],
                    ours[i].firstPaint, theirs[i].firstPaint, ours[i].firstPaint / theirs[i].firstPaint);
        std::printf("%8s rows  one page of scrolling: ours %8.2f  list view %8.2f  ratio %5.2f\n", names[i],
                    ours[i].page, theirs[i].page, ours[i].page / theirs[i].page);
        std::printf("%8s rows  repaint:               ours %8.2f  list view %8.2f  ratio %5.2f\n", names[i],
                    ours[i].repaint, theirs[i].repaint, ours[i].repaint / theirs[i].repaint);
        std::printf("%8s rows  header-click sort:     ours %8.2f  numbers, %8.2f texts (ours only)\n", names[i],
                    ours[i].sort, ours[i].textSort);
    }
    const double paintGrowth = ours[1].repaint / ours[0].repaint;
    const double pageGrowth = ours[1].page / ours[0].page;
    std::printf("painting, 100,000 against 1,000 rows: repaint ratio %.2f, page ratio %.2f (list view %.2f, %.2f)\n",
                paintGrowth, pageGrowth, theirs[1].repaint / theirs[0].repaint, theirs[1].page / theirs[0].page);
    std::printf("grid memory per row beyond the row object: %.1f bytes\n", bytesPerRow);

    bool atMostTheirs = true;
    for (int i = 0; i < 2; ++i)
        atMostTheirs = atMostTheirs && ours[i].firstPaint <= theirs[i].firstPaint && ours[i].page <= theirs[i].page &&
                       ours[i].repaint <= theirs[i].repaint;
    std::printf("target: painting does not grow with the rows (ratio <= 1.5): %s\n",
                Verdict(paintGrowth <= 1.5 && pageGrowth <= 1.5));
    std::printf("target: each of our figures at most the list view's: %s\n", Verdict(atMostTheirs));
    std::printf("target: at most 64 bytes per row: %s\n", Verdict(bytesPerRow <= 64));
}

int Run() {
    const std::vector<BenchRow> small = MakeRows(1000);
    const std::vector<BenchRow> large = MakeRows(100000);

    Figures ours[2], theirs[2];
    const std::vector<BenchRow>* sets[2] = {&small, &large};
    for (int i = 0; i < 2; ++i) {
        {
            OurGrid grid(*sets[i]);
            ours[i] = Measure(grid);
            MeasureSorts(grid, ours[i]);
        }
        ListViewGrid list(*sets[i]);
        theirs[i] = Measure(list);
    }

    Report(ours, theirs, BytesPerRow(large));
    return 0;
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    ModuleInitialize();
    int result = 1;
    try {
        result = Run();
    } catch (...) {
        std::printf("the benchmark failed: %ls\n", CurrentExceptionMessage().c_str());
    }
    ModuleFinalize(false);
    return result;
}
