// How the list grid's cost grows with its rows, measured beside the system's
// list view in virtual mode (LVS_OWNERDATA) with the same rows, columns, font,
// window width, row height and page of rows. Both read every cell through the
// same value object.
//
// Prints, for 1,000 and 100,000 rows: refresh and first paint, one page of
// scrolling and a repaint, per paint and per visible cell; a header-click sort
// (ours only) against a plain stable sort of the same values already read out;
// painting at 100,000 rows against 1,000; and the heap bytes per row of both.
// Every time is the minimum, median and maximum over the runs.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "controls/QuorPanel.h"
#include "frame/StartUp.h"
#include "grid/VSTGridViewer.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/ModuleError.h"

namespace {

// The column widths add up to 800 pixels, so all six columns lie inside this width.
constexpr int kWidth = 900;
constexpr int kHeight = 600;
// Only printed in the report's heading. The runs themselves take their number from Time's default,
// kBenchRuns, so the two must stay equal for the heading to be true.
constexpr int kRepeats = kBenchRuns;
// Page-downs timed one after another in a single descent. The smaller set has 1,000 rows, so each
// step moves a full page only while a page has at most 47 whole rows: 20 * 47 rows passed and 47
// shown make 987.
constexpr int kPages = 20;
constexpr double kSortTarget = 2.0;

// ---- rows and their values --------------------------------------------------------------------------------

// A small row object; the grid counts references to it, nothing frees it.
struct BenchRow final : IUnknown {
    // Answers for IUnknown alone; for other interfaces the out pointer is nulled, as COM requires
    // of a failed query.
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (id != __uuidof(IUnknown)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    // A plain count, not an interlocked one, so the rows belong to one thread. Reaching zero must
    // not delete: each row is an element inside a vector's buffer, not an allocation of its own.
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }

    // Starts at one, so balanced AddRef and Release calls never bring it to zero.
    ULONG references = 1;
    int id = 0;
    int month = 0;
    double amount = 0;
    double tax = 0;
    // Holds the two characters 员工, five digits and the terminator, eight in all.
    wchar_t name[12] = {};
};

// Values read by both controls, so that a paint's work can be checked.
std::size_t valuesRead = 0;

// Reads a BenchRow's fields as the screens' value objects read theirs:
// numbers as numbers, texts as new BSTRs.
class BenchValues final : public PropValueObjectBase {
public:
    // Every call counts, also one for a null row or an unknown key. The VARIANT is initialised,
    // not cleared, so a caller must pass one that owns nothing, or what it held would leak.
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override {
        ++valuesRead;
        VariantInit(value);
        // The cast is unchecked: each row handed to this object must be a BenchRow.
        const auto* r = static_cast<const BenchRow*>(row);
        if (!r || !key) {
            value->vt = VT_NULL;
        } else if (!std::wcscmp(key, L"ID")) {
            value->vt = VT_I4;
            value->lVal = r->id;
        } else if (!std::wcscmp(key, L"MONTH")) {
            value->vt = VT_I4;
            value->lVal = r->month;
        } else if (!std::wcscmp(key, L"AMOUNT")) {
            value->vt = VT_R8;
            value->dblVal = r->amount;
        } else if (!std::wcscmp(key, L"TAX")) {
            value->vt = VT_R8;
            value->dblVal = r->tax;
        } else if (!std::wcscmp(key, L"NAME")) {
            value->vt = VT_BSTR;
            // A new string on each read, owned by the caller, who has to clear the VARIANT.
            value->bstrVal = SysAllocString(r->name);
        } else {
            // Keys not listed above, the empty key of the last column among them, read as null and
            // not as an error.
            value->vt = VT_NULL;
        }
    }
    void __stdcall SetValue(RowRef, const wchar_t*, const VARIANT*) override {}
};

// One column as both controls show it; sortKind is used by our grid alone.
struct ColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    int width;
    std::uint8_t sortKind;
};
// The position in this array is the column index for both controls: CellText looks up a subitem's
// key by it, and kAmountColumn and kNameColumn must be changed with it when columns are moved.
const ColumnSpec kColumns[] = {{L"序号", L"ID", 80, sortkinds::Numeric},
                               {L"姓名", L"NAME", 140, sortkinds::TextIgnoringCase},
                               {L"所得月份", L"MONTH", 100, sortkinds::Numeric},
                               {L"收入额", L"AMOUNT", 140, sortkinds::Numeric},
                               {L"税额", L"TAX", 140, sortkinds::Numeric},
                               {L"备注", L"", 200, sortkinds::NotSortable}};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kAmountColumn = 3;
constexpr int kNameColumn = 1;

// Makes the same rows on every run of the program, because the generator starts from a fixed seed
// and its unsigned arithmetic wraps by definition. The first step gives 3554416254, hence month
// 201907, amount 4162.54 and name 员工84438.
std::vector<BenchRow> MakeRows(int count) {
    std::vector<BenchRow> rows(static_cast<std::size_t>(count));
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        BenchRow& row = rows[static_cast<std::size_t>(i)];
        row.id = i + 1;
        // The remainder is 0 to 11, so the months run from 201901 to 201912.
        row.month = 201901 + static_cast<int>(seed % 12);
        // From 0.00 to 9999.99 in steps of a hundredth. Amounts can repeat, and so can names, so a
        // sort meets ties.
        row.amount = static_cast<double>(seed % 1000000) / 100.0;
        row.tax = row.amount * 0.03;
        // The lowest eight bits are dropped because the low bits of such a generator repeat after
        // few steps.
        std::swprintf(row.name, 12, L"员工%05u", (seed >> 8) % 100000);
    }
    return rows;
}

// ---- measuring ---------------------------------------------------------------------------------------------

// Bytes in use on every heap of the process.
std::size_t HeapBytesInUse() {
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(64, heaps), 64);
    std::size_t total = 0;
    for (DWORD i = 0; i < count; ++i) {
        // The lock keeps other threads from changing the heap during the walk. A heap that can't
        // be locked is left out of the total.
        if (!HeapLock(heaps[i])) continue;
        // Zeroed because a null lpData tells HeapWalk to start at the heap's first entry.
        PROCESS_HEAP_ENTRY entry{};
        // Only the data size of allocated blocks is added; free ranges and the heap's own overhead
        // per block are left out.
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

// What one paint shows: the rows' area under the header and the columns in it.
struct Page {
    // The height of one row in pixels. It divides in FullRows and PaintedRows, so a default Page,
    // with zero here, must not be asked for either.
    int rowHeight = 0;
    int rowsHeight = 0;
    int columns = 0;

    // Rows that fit completely: 590 pixels with rows of 20 give 29 whole rows, while PaintedRows
    // rounds up to 30.
    int FullRows() const { return rowsHeight / rowHeight; }
    // A row cut off at the bottom is painted too.
    int PaintedRows() const { return (rowsHeight + rowHeight - 1) / rowHeight; }
    // Counts as if rows filled the whole area, and includes the column without a key.
    int Cells() const { return PaintedRows() * columns; }
    bool operator==(const Page& other) const {
        return rowHeight == other.rowHeight && rowsHeight == other.rowsHeight && columns == other.columns;
    }
};

// Columns whose left edge lies inside a client width.
int ColumnsWithin(int clientWidth) {
    // The left edges are 0, 80, 220, 320, 460 and 600, so a width of 600 gives five columns and
    // 601 gives six. The count holds for a view not scrolled sideways.
    int left = 0, count = 0;
    for (const ColumnSpec& spec : kColumns) {
        if (left < clientWidth) ++count;
        left += spec.width;
    }
    return count;
}

// ---- our grid ------------------------------------------------------------------------------------------------

class OurGrid {
public:
    // Builds, shows and paints the empty grid, so that no timed run pays for making windows. The
    // rows are kept by reference and must outlive this object.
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
        ProcessMessages();
        PaintNow(form_.Handle());
    }
    // The viewer goes before the form whose panel it was built on; resetting it here keeps that
    // order even if the members are rearranged.
    ~OurGrid() { grid_.reset(); }

    // Replaces all rows between BeginUpdate and EndUpdate and leaves the painting to the caller.
    void Fill() {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        grid_->Rows.reserve(rows_.size());
        // The benchmark doesn't change the rows' values, but counting references writes to them,
        // so the const has to go.
        for (const BenchRow& row : rows_) grid_->Rows.emplace_back(const_cast<BenchRow*>(&row));
        grid_->Refresh();
        grid_->EndUpdate();
    }
    // Also paints, so that drawing the emptied grid is not charged to the fill that is timed next.
    void Empty() {
        grid_->BeginUpdate();
        grid_->Rows.clear();
        // Clearing alone would keep the buffer of the earlier fill; the next fill would then skip
        // its allocation, and BytesPerRow would miss those bytes.
        grid_->Rows.shrink_to_fit();
        grid_->Refresh();
        grid_->EndUpdate();
        Paint();
    }
    void FillAndPaint() {
        Fill();
        Paint();
    }
    void Paint() { PaintNow(form_.Handle()); }
    void Repaint() {
        // PaintNow draws only what is invalid, so without this a repaint would have nothing to do.
        InvalidateRect(Tree().Handle(), nullptr, FALSE);
        Paint();
    }
    // Painted at once, so the first timed page-down starts at the first row with no drawing left
    // over.
    void Top() {
        grid_->Frame().RangeBar1->SetPosition(0);
        Paint();
    }
    // One page of whole rows, as the list view scrolls.
    void PageDown() {
        // The bar's position is in pixels: 29 whole rows of 20 pixels move it by 580. A row cut
        // off at the bottom thus becomes the first of the next page.
        RangeBar& bar = *grid_->Frame().RangeBar1;
        bar.SetPosition(bar.Position() + CurrentPage().FullRows() * Tree().DefaultNodeHeight());
        Paint();
    }
    // The click alone: its paint comes after.
    void ClickHeader(int column) {
        const HWND tree = Tree().Handle();
        // The point is 20 pixels right of the column's left edge, moved by the horizontal scroll,
        // and 5 pixels down in the header at the top of the client area. The narrowest column is
        // 80 wide, so it lies well inside.
        const int x = Tree().Header().ColumnLeftOnClient(column, Tree().OffsetX()) + 20;
        // SendMessageW returns only after the tree has handled the message, so the work done in
        // handling the click falls inside the timed run.
        SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        SendMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    }
    // The rows in the tree's order.
    std::vector<const BenchRow*> Order() {
        // Reads the root's children only, taking each node's data to be the BenchRow that Fill
        // handed over.
        std::vector<const BenchRow*> order;
        for (unsigned i = 0; i < Tree().RootNodeCount(); ++i)
            order.push_back(static_cast<const BenchRow*>(Tree().NodeData(Tree().RootChild(i))));
        return order;
    }
    Page CurrentPage() {
        // The header lies within the tree's client area, so its height is taken off to leave the
        // rows' area.
        const RECT client = Tree().ClientRect();
        return {Tree().DefaultNodeHeight(), static_cast<int>(client.bottom) - Tree().Header().VisibleHeight(),
                ColumnsWithin(client.right)};
    }

private:
    VirtualTree& Tree() { return *grid_->Frame().vstMain; }

    const std::vector<BenchRow>& rows_;
    Form form_;
    TQuorPanel* panel_ = nullptr;
    std::unique_ptr<TVSTGridViewer> grid_;
};

// ---- the system's list view in virtual mode -----------------------------------------------------------------------

class ListViewGrid {
public:
    // Rows as high as `page`'s and a rows' area as tall: the same page.
    ListViewGrid(const std::vector<BenchRow>& rows, const Page& page) : rows_(rows) {
        // Each instance registers the class again. From the second on the call fails because the
        // name is taken, and the first registration, with the same HostProc, serves all of them.
        WNDCLASSW wc{};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BenchListViewHost";
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClassW(&wc);
        // `this` travels as the creation parameter, from which HostProc learns its object.
        host_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, wc.hInstance, this);
        // LVS_SHAREIMAGELISTS leaves the image list in our ownership; without it the list view
        // would destroy it too.
        list_ = CreateWindowExW(
            0, WC_LISTVIEWW, L"",
            WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 0, 0,
            kWidth, kHeight, host_, nullptr, wc.hInstance, nullptr);
        SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        LOGFONTW font{};
        // A negative height asks for characters 12 pixels high, not for a cell of that height.
        font.lfHeight = -12;
        font.lfCharSet = GB2312_CHARSET;
        wcscpy(font.lfFaceName, L"宋体");
        font_.Reset(CreateFontIndirectW(&font));
        // Set before Match, since the font has a part in the row height measured there.
        SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
        for (int i = 0; i < kColumnCount; ++i) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(kColumns[i].caption);
            column.cx = kColumns[i].width;
            SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
        }
        // Must stand before Match, which gives the list items, and the list may then ask for their
        // texts.
        values_ = ComPtr<IPropValueObject>(new BenchValues);
        Match(page);
        ProcessMessages();
    }
    ~ListViewGrid() {
        // Destroying the host destroys the list view with it; only after that can the image list
        // it draws with go.
        DestroyWindow(host_);
        if (images_) ImageList_Destroy(images_);
    }

    void FillAndPaint() {
        // In virtual mode the list is told only a count. It keeps no rows, and asks for each text
        // through LVN_GETDISPINFOW when it needs it.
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
        // FALSE asks for the first row to be wholly visible, which scrolls the list back to its
        // top.
        SendMessageW(list_, LVM_ENSUREVISIBLE, 0, FALSE);
        PaintNow(host_);
    }
    void PageDown() {
        // The distance is relative and in pixels. Report view scrolls by whole rows, so it is a
        // multiple of the row height.
        SendMessageW(list_, LVM_SCROLL, 0, CurrentPage().FullRows() * rowHeight_);
        PaintNow(host_);
    }
    Page CurrentPage() const {
        RECT client;
        GetClientRect(list_, &client);
        return {rowHeight_, static_cast<int>(client.bottom) - HeaderHeight(), ColumnsWithin(client.right)};
    }

private:
    // A list view's rows are as high as its font or its small images, the
    // taller: an image list of no images sets the height.
    void Match(const Page& page) {
        // Two items, because MeasuredRowHeight takes the distance between the first and the
        // second.
        SendMessageW(list_, LVM_SETITEMCOUNT, 2, 0);
        // Tries image heights downwards until the rows are no taller than the page's. If a row
        // came out a pixel taller than its image, a target of 20 would give 21 with the first
        // image and 20 with one of 19, ending the loop. If the font alone makes rows taller, no
        // height fits, and the report shows that the pages differ.
        for (int imageHeight = page.rowHeight; imageHeight > 0; --imageHeight) {
            HIMAGELIST images = ImageList_Create(1, imageHeight, ILC_COLOR32, 0, 1);
            SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
            // The old image list is destroyed only after the new one has taken its place, so the
            // list view never refers to a destroyed one.
            if (images_) ImageList_Destroy(images_);
            images_ = images;
            rowHeight_ = MeasuredRowHeight();
            if (rowHeight_ <= page.rowHeight) break;
        }
        RECT window, client;
        GetWindowRect(list_, &window);
        GetClientRect(list_, &client);
        // What the window's borders, and a horizontal scroll bar if there is one, take from its
        // height. Added back below, it leaves a client area of exactly the header and the page's
        // rows.
        const int frame = (window.bottom - window.top) - client.bottom;
        SetWindowPos(list_, nullptr, 0, 0, kWidth, HeaderHeight() + page.rowsHeight + frame,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Back to no rows, so the measuring starts from an empty list.
        SendMessageW(list_, LVM_SETITEMCOUNT, 0, 0);
    }
    int MeasuredRowHeight() const {
        RECT first{}, second{};
        // On the way in, `left` tells LVM_GETITEMRECT which rectangle of the item is wanted.
        first.left = second.left = LVIR_BOUNDS;
        SendMessageW(list_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        SendMessageW(list_, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        return static_cast<int>(second.top - first.top);
    }
    int HeaderHeight() const {
        RECT header;
        // The rectangle is in screen coordinates, which doesn't matter, as only the difference is
        // used.
        GetWindowRect(reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0)), &header);
        return static_cast<int>(header.bottom - header.top);
    }

    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // Messages can arrive before WM_NCCREATE; until the pointer is stored here `self` is null,
        // and they take the default path.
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
        // The default also answers WM_NOTIFYFORMAT. For this Unicode window it chooses Unicode
        // notifications, which is why the wide LVN_GETDISPINFOW is the one handled above.
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    // Answers one request for a cell's text, reading the value through the same kind of value
    // object as our grid. Requests for other things than text, or for rows outside the set, are
    // left unanswered.
    void CellText(LVITEMW& item) {
        if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows_.size()) return;
        // The cell is blank unless a text is copied below. A column without a key returns early,
        // so it adds nothing to valuesRead.
        item.pszText[0] = 0;
        const wchar_t* key = kColumns[item.iSubItem].key;
        if (!*key) return;
        VariantHolder value;
        values_->GetValue(const_cast<BenchRow*>(&rows_[static_cast<std::size_t>(item.iItem)]), key, value.Put());
        const std::wstring text = VariantToText(value.Get());
        // Cuts a text that is too long for the list view's buffer and still terminates it.
        lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
    }

    const std::vector<BenchRow>& rows_;
    HWND host_ = nullptr;
    HWND list_ = nullptr;
    // Outlives the list view, which draws with it until it is destroyed.
    OwnedFont font_;
    HIMAGELIST images_ = nullptr;
    // Set by Match, and needed by CurrentPage and PageDown.
    int rowHeight_ = 0;
    ComPtr<IPropValueObject> values_;
};

// ---- painting and scrolling -----------------------------------------------------------------------------------------

struct PaintFigures {
    Page page;
    Stats firstPaint;
    Stats scroll;
    Stats repaint;
    // Calls of GetValue during one repaint, which shows whether both controls do comparable work.
    std::size_t readsPerRepaint = 0;
};

// Works with either control, as both offer the same methods. The order matters: the repaints need
// the rows the first step leaves, and the scrolling starts from the top. It ends with the grid
// filled and scrolled down.
template <class Grid>
PaintFigures MeasurePainting(Grid& grid) {
    PaintFigures f;
    // Each fill starts from an empty grid; only the fill and its paint count.
    f.firstPaint = Time([&] { grid.Empty(); }, [&] { grid.FillAndPaint(); });
    // Read once the grid is filled, when a scroll bar the rows may bring has already taken its
    // width.
    f.page = grid.CurrentPage();
    f.repaint = Time([&] { grid.Repaint(); });
    // The counter is never reset, so the difference around one extra, untimed repaint is taken.
    const std::size_t before = valuesRead;
    grid.Repaint();
    f.readsPerRepaint = valuesRead - before;
    grid.Top();
    // No step goes back between runs: each one continues where the last stopped. With 20 times,
    // the median is the eleventh in order, the upper of the two middle ones.
    f.scroll = Time([&] { grid.PageDown(); }, kPages);
    return f;
}

// The grid's heap beyond the rows, which exist before and after.
template <class Grid>
double BytesPerRow(Grid& grid, std::size_t rows) {
    // Starting empty keeps an earlier fill out of the first reading.
    grid.Empty();
    const std::size_t before = HeapBytesInUse();
    grid.FillAndPaint();
    // Scrolling one page also counts what a grid allocates only when it shows further rows.
    grid.PageDown();
    const std::size_t after = HeapBytesInUse();
    // Converted before subtracting, because the heap may have shrunk and an unsigned difference
    // would wrap. A growth of 6,400,000 bytes over 100,000 rows is 64 a row.
    return (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(rows);
}

// ---- sorting ----------------------------------------------------------------------------------------------------------

// A header-click sort against the floor of any comparison sort: a plain
// stable sort of the same values, read out beforehand.
struct SortFigures {
    Stats grid;
    Stats floor;
    // True when the grid's rows, read in order, carry the same values as the sorted floor.
    bool sameOrder = false;
};

// The unnamed second parameter only selects the overload by its type. These are tied to the amount
// and the name, so sorting by another column needs a SortValue of its own.
double SortValue(const BenchRow& row, double) { return row.amount; }
std::wstring SortValue(const BenchRow& row, const std::wstring&) { return row.name; }

double FromVariant(const VARIANT& value, double) { return VariantToDouble(value); }
std::wstring FromVariant(const VARIANT& value, const std::wstring&) { return VariantToText(value); }

// Values read through the value object, as the grid reads them.
template <class Value>
std::vector<Value> ReadOut(const std::vector<BenchRow>& rows, const wchar_t* key) {
    // Used directly from the stack; no reference to it is handed out.
    BenchValues values;
    std::vector<Value> out;
    out.reserve(rows.size());
    for (const BenchRow& row : rows) {
        VariantHolder value;
        values.GetValue(const_cast<BenchRow*>(&row), key, value.Put());
        out.push_back(FromVariant(value.Get(), Value()));
    }
    return out;
}

// Each run starts from freshly loaded rows in their own order, so the click
// sorts ascending from the same start as the floor, nodes made afresh.
template <class Value>
SortFigures MeasureSort(OurGrid& grid, const std::vector<BenchRow>& rows, int column) {
    // `Value` has to fit the column: double goes with kAmountColumn and std::wstring with
    // kNameColumn, since SortValue reads those two fields whatever the column.
    SortFigures f;
    f.grid = Time([&] { grid.FillAndPaint(); }, [&] { grid.ClickHeader(column); });
    // Draws what the last click left invalid, outside the click's time.
    grid.Paint();
    // Declared outside the runs: each one refills it untimed and then sorts it, and the last
    // leaves it sorted for the comparison below.
    std::vector<Value> values;
    f.floor = Time([&] { values = ReadOut<Value>(rows, kColumns[column].key); },
                   [&] { std::stable_sort(values.begin(), values.end()); });
    const std::vector<const BenchRow*> order = grid.Order();
    // The sizes are compared first, so the loop can index both. Values are compared, not rows, so
    // equal amounts or names may stand in either order. The names hold no letters with case, so
    // the grid's sort ignoring case can agree with the plain comparison.
    f.sameOrder = order.size() == values.size();
    for (std::size_t i = 0; f.sameOrder && i < order.size(); ++i)
        f.sameOrder = SortValue(*order[i], Value()) == values[i];
    return f;
}

// ---- the report ---------------------------------------------------------------------------------------------------------

struct SizeFigures {
    const char* name = "";
    PaintFigures ours;
    PaintFigures theirs;
    SortFigures numbers;
    SortFigures texts;
};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintPage(const SizeFigures& size) {
    const Page& ours = size.ours.page;
    const Page& theirs = size.theirs.page;
    std::printf("%8s rows  rows of %d pixels, a page of %d whole rows, %d painted, %d visible cells; list view %d, "
                "%d, %d, %d: %s\n",
                size.name, ours.rowHeight, ours.FullRows(), ours.PaintedRows(), ours.Cells(), theirs.rowHeight,
                theirs.FullRows(), theirs.PaintedRows(), theirs.Cells(), ours == theirs ? "the same" : "NOT THE SAME");
    std::printf("%8s rows  values read per repaint: ours %u, list view %u\n", size.name,
                static_cast<unsigned>(size.ours.readsPerRepaint), static_cast<unsigned>(size.theirs.readsPerRepaint));
}

void PrintTimes(const SizeFigures& size, const char* what, const Stats& ours, const Stats& theirs) {
    // Milliseconds to microseconds, shared among the page's cells: 3 ms over 180 cells are 16.7
    // us. Each control is divided by its own count, should the pages differ.
    const double oursCell = ours.median * 1000.0 / size.ours.page.Cells();
    const double theirCell = theirs.median * 1000.0 / size.theirs.page.Cells();
    // A ratio above 1 means that our grid is the slower one.
    std::printf("%8s rows  %-21s %7.2f %7.2f %7.2f   %7.2f %7.2f %7.2f   %5.2f   %6.1f %6.1f\n", size.name, what,
                ours.min, ours.median, ours.max, theirs.min, theirs.median, theirs.max, ours.median / theirs.median,
                oursCell, theirCell);
}

void PrintSort(const SizeFigures& size, const char* what, const SortFigures& sort) {
    std::printf("%8s rows  %-8s grid %7.2f %7.2f %7.2f   floor %7.2f %7.2f %7.2f   ratio %5.2f   %s\n", size.name,
                what, sort.grid.min, sort.grid.median, sort.grid.max, sort.floor.min, sort.floor.median,
                sort.floor.max, sort.grid.median / sort.floor.median,
                sort.sameOrder ? "same order" : "ANOTHER ORDER");
}

double SortRatio(const SortFigures& sort) { return sort.grid.median / sort.floor.median; }

// Prints the figures first and the verdicts after them. The order of `sizes` counts: the small set
// must come first.
void Report(const SizeFigures (&sizes)[2], double oursPerRow, double theirsPerRow) {
    std::printf("List grid against the list view in virtual mode (%dx%d, %d columns; ms as min, median, max of %d "
                "runs, of %d for the page)\n",
                kWidth, kHeight, kColumnCount, kRepeats, kPages);
    for (const SizeFigures& size : sizes) PrintPage(size);
    std::printf("%8s       %-21s %-23s   %-23s   %-5s   %s\n", "", "", "ours: min, median, max", "list view",
                "ratio", "us per cell: ours, list view");
    for (const SizeFigures& size : sizes) {
        PrintTimes(size, "refresh + first paint", size.ours.firstPaint, size.theirs.firstPaint);
        PrintTimes(size, "one page of scrolling", size.ours.scroll, size.theirs.scroll);
        PrintTimes(size, "repaint", size.ours.repaint, size.theirs.repaint);
    }
    std::printf("header-click sort, ascending from the rows' own order, the click without its paint, against the "
                "floor: a stable sort of the same values already read out (numbers, wide texts)\n");
    for (const SizeFigures& size : sizes) {
        PrintSort(size, "numbers", size.numbers);
        PrintSort(size, "texts", size.texts);
    }
    const auto& [small, large] = sizes;
    // The median at 100,000 rows over that at 1,000: 3.0 ms against 2.4 ms is 1.25, within the
    // limit of 1.5.
    const double paintGrowth = large.ours.repaint.median / small.ours.repaint.median;
    const double pageGrowth = large.ours.scroll.median / small.ours.scroll.median;
    std::printf("painting, 100,000 against 1,000 rows: repaint ratio %.2f, page ratio %.2f (list view %.2f, %.2f)\n",
                paintGrowth, pageGrowth, large.theirs.repaint.median / small.theirs.repaint.median,
                large.theirs.scroll.median / small.theirs.scroll.median);
    std::printf("heap bytes per row beyond the row object: ours %.1f, list view %.1f\n", oursPerRow, theirsPerRow);

    // Stays true only if all six comparisons hold, three figures at each of the two sizes, each by
    // its median.
    bool atMostTheirs = true;
    for (const SizeFigures& size : sizes)
        atMostTheirs = atMostTheirs && size.ours.firstPaint.median <= size.theirs.firstPaint.median &&
                       size.ours.scroll.median <= size.theirs.scroll.median &&
                       size.ours.repaint.median <= size.theirs.repaint.median;
    std::printf("target: painting does not grow with the rows (ratio <= 1.5): %s\n",
                Verdict(paintGrowth <= 1.5 && pageGrowth <= 1.5));
    std::printf("target: each of our figures at most the list view's: %s\n", Verdict(atMostTheirs));
    std::printf("target: at most 64 bytes per row: %s\n", Verdict(oursPerRow <= 64));
    // Judged at 100,000 rows only. A fast sort that yields another order counts as missed.
    std::printf("target: a header-click sort of 100,000 rows at most %.0f times the floor: %s (numbers %.2f, texts "
                "%.2f)\n",
                kSortTarget,
                Verdict(SortRatio(large.numbers) <= kSortTarget && SortRatio(large.texts) <= kSortTarget &&
                        large.numbers.sameOrder && large.texts.sameOrder),
                SortRatio(large.numbers), SortRatio(large.texts));
}

// ---- the run -----------------------------------------------------------------------------------------------------------

int Run() {
    // Made once and not resized afterwards, because the grids keep references to the vectors and
    // pointers to their elements.
    const std::vector<BenchRow> small = MakeRows(1000);
    const std::vector<BenchRow> large = MakeRows(100000);
    const std::vector<BenchRow>* sets[2] = {&small, &large};
    SizeFigures sizes[2];
    sizes[0].name = "1,000";
    sizes[1].name = "100,000";
    for (int i = 0; i < 2; ++i) {
        const std::vector<BenchRow>& rows = *sets[i];
        Page page;
        {
            // The inner scope destroys our grid and its window before the list view is made, so
            // each is measured without the other. Only the page's measures carry over.
            OurGrid grid(rows);
            sizes[i].ours = MeasurePainting(grid);
            page = sizes[i].ours.page;
            sizes[i].numbers = MeasureSort<double>(grid, rows, kAmountColumn);
            sizes[i].texts = MeasureSort<std::wstring>(grid, rows, kNameColumn);
        }
        ListViewGrid list(rows, page);
        sizes[i].theirs = MeasurePainting(list);
    }
    double oursPerRow, theirsPerRow;
    {
        // A fresh grid, so nothing left from the timed runs enters the count.
        OurGrid grid(large);
        oursPerRow = BytesPerRow(grid, large.size());
    }
    {
        // Supplies the page to match. It stays alive throughout the list view's count, so its own
        // memory is in both readings and cancels out.
        OurGrid probe(large);
        probe.FillAndPaint();
        ListViewGrid list(large, probe.CurrentPage());
        theirsPerRow = BytesPerRow(list, large.size());
    }
    Report(sizes, oursPerRow, theirsPerRow);
    // Missed targets are only printed. The exit code tells whether the benchmark ran, not how it
    // fared.
    return 0;
}

}  // namespace

int main() {
    // Registers the list view's window class, without which ListViewGrid could not create its
    // control.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    return RunBenchmark(Run);
}
