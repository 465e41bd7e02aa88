// The main and the footer tree's sides of the list grid.
#include <algorithm>
#include <cmath>
#include <cwctype>

#include "grid/PropertyEditLink.h"
#include "grid/SortKeys.h"
#include "grid/VSTGridViewer.h"
#include "platform/AnsiText.h"

namespace {

constexpr Color kOddRowColor = 0xF2F2F2;
constexpr Color kReadOnlyCellColor = 0xF9F9F9;

// The later screens' text font: 9 point "微软雅黑", black.
const Font& StyleTwoFont() {
    static const Font font = [] {
        Font f;
        f.SetCharset(ANSI_CHARSET);
        f.SetHeight(-13);
        f.SetName(L"微软雅黑");
        f.SetSize(9);
        f.SetColor(colors::Black);
        return f;
    }();
    return font;
}

// Through the DC's own brush: a cell is painted often, a brush made per
// cell would cost more than the fill.
void FillWith(Canvas& canvas, const RECT& rect, Color color) {
    SetDCBrushColor(canvas.Handle(), ColorToRGB(color));
    FillRect(canvas.Handle(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

bool IsYes(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text == L"1" || text == L"true" || text == L"是";
}

std::wstring TrimUpper(const std::wstring& key) {
    const auto first = key.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos) return {};
    std::wstring trimmed = key.substr(first, key.find_last_not_of(L" \t\r\n") - first + 1);
    for (wchar_t& c : trimmed)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return trimmed;
}

}  // namespace

TVSTMainViewer::TVSTMainViewer(TVSTGridViewer& grid, VirtualTree& tree) : grid_(grid), tree_(tree) { HookTree(); }

void TVSTMainViewer::HookTree() {
    const TVSTEvents& events = grid_.Events();
    tree_.OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType type, std::wstring& text) {
        GetText(node, column, type, text);
    };
    tree_.OnInitNode = [this, &events](VirtualTree& tree, TreeNode* parent, TreeNode* node,
                                       InitialNodeStates& states) {
        if (events.OnInitNode) events.OnInitNode(tree, parent, node, states);
        else InitNode(parent, node, states);
    };
    tree_.OnInitChildren = [this, &events](VirtualTree&, TreeNode* node, unsigned& count) {
        if (events.OnInitChildren) events.OnInitChildren(grid_.ParentRowOf(node), grid_.RowOf(node), count);
    };
    tree_.OnChecked = [this, &events](VirtualTree& tree, TreeNode* node) {
        if (events.OnChecked) events.OnChecked(tree, node);
        else NodeChecked(node);
    };
    tree_.OnChange = [this](VirtualTree&, TreeNode* node) {
        if (grid_.Options().ChecksFollowSelection()) SelectionChanged(node);
    };
    tree_.OnHeaderClick = [this](VirtualTree&, int column, MouseButton button, ShiftState, int, int) {
        if (grid_.Options().SortEnabled()) HeaderClick(column, button);
    };
    tree_.OnCompareNodes = [this](VirtualTree&, TreeNode* a, TreeNode* b, int column, int& result) {
        result = grid_.Options().SortEnabled() ? CompareNodes(a, b, column) : 0;
    };
    tree_.OnClick = [this](Control*) { Clicked(); };
    tree_.OnDblClick = [this](Control*) { DblClicked(); };
    tree_.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
        BeforeCellPaint(canvas, node, column, cell);
    };
    tree_.OnAdvancedHeaderDraw = [this](VirtualTree&, HeaderPaintInfo& info) { HeaderDraw(info); };
    tree_.OnPaintText = [this, &events](VirtualTree& tree, Canvas& canvas, TreeNode* node, int column,
                                        TextType type) {
        if (events.OnPaintText) events.OnPaintText(tree, canvas, node, column, type);
        else PaintText(canvas, node, column);
    };
    tree_.OnKeyDown = [this](Control*, WORD& key, ShiftState shift) { KeyDown(key, shift); };
    tree_.OnMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { MouseUp(); };
    tree_.OnMouseMove = [this](Control*, ShiftState, int x, int) { MouseMove(x); };
    tree_.OnCreateEditor = [this](VirtualTree&, TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
        CreateEditor(node, column, link);
    };
}

// ---- rows and texts ----------------------------------------------------------------------------------------

void TVSTMainViewer::InitNode(TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
    GridRow row;
    if (!parent && node->Index() < grid_.Rows.size()) row = grid_.Rows[node->Index()];
    if (const auto& initData = grid_.Events().OnInitNodeData) {
        bool hasChildren = false;
        initData(grid_.RowOf(parent), row, tree_.GetNodeLevel(node), node->Index(), hasChildren);
        states.hasChildren = hasChildren;
    }
    tree_.SetNodeData(node, row.Get());
    tree_.SetCheckType(node, grid_.Options().CheckSupport() ? CheckType::CheckBox : CheckType::None);
}

void TVSTMainViewer::GetText(TreeNode* node, int column, TextType type, std::wstring& text) {
    const TVSTEvents& events = grid_.Events();
    if (events.OnGetText)
        events.OnGetText(tree_, node, column, type, text);
    else if (events.OnGetCellText)
        events.OnGetCellText(grid_.ParentRowOf(node), grid_.RowOf(node), tree_.GetNodeLevel(node), column, text);
    else
        text = CellText(node, column);
}

std::wstring TVSTMainViewer::CellText(TreeNode* node, int column) {
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    if (!definition || definition->FieldName().empty()) return {};
    IUnknown* row = grid_.RowOf(node);
    if (!row) return {};
    std::wstring text;
    try {
        VariantHolder value;
        grid_.ValueObject().GetValue(row, definition->FieldName().c_str(), value.Put());
        text = VariantToText(value.Get());
    } catch (...) {
        // Asked while painting: a value the row can't give shows as nothing,
        // rather than breaking off the paint of every cell after it.
        text.clear();
    }
    if (definition->displayKind == displaykinds::YesNo) text = IsYes(text) ? L"是" : L"否";
    return text;
}

const GridRows& TVSTMainViewer::SelectedRows() {
    if (!selected_) selected_ = std::make_unique<GridRows>();
    selected_->clear();
    for (TreeNode* node = tree_.GetFirstSelected(); node; node = tree_.GetNextSelected(node))
        if (IUnknown* row = grid_.RowOf(node)) selected_->emplace_back(row);
    return *selected_;
}

// ---- painting ---------------------------------------------------------------------------------------------------

void TVSTMainViewer::BeforeCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    Color fill;
    if (style == 2) {
        if (grid_.editFlag) fill = definition && definition->editable ? colors::White : kReadOnlyCellColor;
        else fill = node->Index() % 2 ? kOddRowColor : colors::White;
    } else {
        if (!definition) return;
        fill = definition->color;
    }
    FillWith(canvas, cell, fill);
}

void TVSTMainViewer::HeaderDraw(HeaderPaintInfo& info) {
    Canvas& canvas = *info.canvas;
    FillWith(canvas, info.rect, grid_.Colors().HeaderColor());
    RECT edge = info.rect;
    DrawEdge(canvas.Handle(), &edge, BDR_RAISEDINNER, BF_RIGHT | BF_BOTTOM);
}

void TVSTMainViewer::PaintText(Canvas& canvas, TreeNode* node, int column) {
    if (style == 2) {
        canvas.SetFont(StyleTwoFont());
    } else if (TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
               definition && definition->HasFont()) {
        canvas.SetFont(definition->GetFont());
    }
    if (node->Selected()) canvas.GetFont().SetColor(colors::White);
}

// ---- sorting ----------------------------------------------------------------------------------------------------

void TVSTMainViewer::HeaderClick(int column, MouseButton button) {
    if (button != MouseButton::Left) return;
    if (grid_.Options().CheckSupport() && column == 0) return;
    TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    if (!definition || definition->SortKind() >= sortkinds::NotSortable) return;
    TreeHeader& header = tree_.Header();
    if (header.sortColumn != column) {
        header.sortColumn = column;
        header.sortDirection = SortDirection::Ascending;
    } else {
        header.sortDirection =
            header.sortDirection == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
    }
    const bool ascending = header.sortDirection == SortDirection::Ascending;
    SortRows(column, *definition, header.sortDirection);
    if (grid_.Events().OnSortChanged) grid_.Events().OnSortChanged(*definition, ascending);
    sortKey = definition->FieldName();
    sortAscending = ascending;
}

// Numbers and texts sort by keys read once per row (SortKeys.h). A row whose
// value can't be read or converted, or is no number (NaN), compares equal to
// anything, an order no key stands for: then, as for the screen's own
// comparisons, the tree's merge sort compares the values already read.
void TVSTMainViewer::SortRows(int column, const TVSTColumn& definition, SortDirection direction) {
    sortCache_.clear();
    try {
        bool sorted = false;
        if (!definition.FieldName().empty() && definition.SortKind() <= sortkinds::TextIgnoringCase)
            tree_.ArrangeTopLevel([&](std::vector<TreeNode*>& nodes) {
                sorted = SortByKeys(nodes, definition, direction == SortDirection::Ascending);
            });
        if (!sorted) {
            if (sortCache_.empty()) sortCache_.reserve(tree_.RootNodeCount());
            tree_.SortTree(column, direction);
        }
    } catch (...) {
        sortCache_.clear();
        throw;
    }
    sortCache_.clear();
}

// False, with the values read left for the comparisons, when a key can't
// stand for a row.
bool TVSTMainViewer::SortByKeys(std::vector<TreeNode*>& nodes, const TVSTColumn& column, bool ascending) {
    const auto n = static_cast<unsigned>(nodes.size());
    const bool numeric = column.SortKind() == sortkinds::Numeric;
    // Through one scratch value into flat arrays: a cached value per row
    // costs more to make and free than the sort.
    std::vector<double> numbers(numeric ? n : 0);
    std::vector<std::string> texts(numeric ? 0 : n);
    std::vector<char> read(n);
    bool keyed = true;
    CachedValue scratch;
    for (unsigned i = 0; i < n; ++i) {
        ReadSortValue(nodes[i], column, scratch);
        read[i] = scratch.ok;
        if (numeric) numbers[i] = scratch.number;
        else texts[i] = std::move(scratch.sortKey);
        keyed = keyed && scratch.ok && !(numeric && std::isnan(scratch.number));
    }
    if (!keyed) {
        sortCache_.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            CachedValue& cached = sortCache_[nodes[i]];
            cached.ok = read[i];
            if (numeric) cached.number = numbers[i];
            else cached.sortKey = std::move(texts[i]);
        }
        return false;
    }
    const std::vector<unsigned> order = numeric ? StableOrder(numbers, ascending) : StableOrder(texts, ascending);
    std::vector<TreeNode*> sorted(n);
    for (unsigned i = 0; i < n; ++i) sorted[i] = nodes[order[i]];
    nodes.swap(sorted);
    return true;
}

void TVSTMainViewer::ReadSortValue(TreeNode* node, const TVSTColumn& column, CachedValue& cached) {
    cached.ok = false;
    IUnknown* row = grid_.RowOf(node);
    if (!row) return;
    try {
        VariantHolder raw;
        grid_.ValueObject().GetValue(row, column.FieldName().c_str(), raw.Put());
        switch (column.SortKind()) {
            case sortkinds::Numeric: cached.ok = NumberSortKey(raw.Get(), cached.number); break;
            case sortkinds::TextIgnoringCase: cached.ok = TextSortKey(raw.Get(), cached.sortKey); break;
            default:
                cached.value = std::move(raw);
                cached.ok = true;
                break;
        }
    } catch (...) {
        cached.ok = false;
    }
}

const TVSTMainViewer::CachedValue* TVSTMainViewer::SortValue(TreeNode* node, const TVSTColumn& column) {
    auto [at, added] = sortCache_.try_emplace(node);
    CachedValue& cached = at->second;
    if (added) ReadSortValue(node, column, cached);
    return cached.ok ? &cached : nullptr;
}

int TVSTMainViewer::CompareNodes(TreeNode* node1, TreeNode* node2, int column) {
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    if (!definition || definition->FieldName().empty()) return 0;
    if (tree_.NodeParent(node1) || tree_.NodeParent(node2)) return 0;
    if (!grid_.RowOf(node1) || !grid_.RowOf(node2)) return 0;
    const CachedValue* value1 = SortValue(node1, *definition);
    const CachedValue* value2 = SortValue(node2, *definition);
    if (!value1 || !value2) return 0;
    switch (definition->SortKind()) {
        case sortkinds::Numeric:
            return value1->number > value2->number ? 1 : value1->number < value2->number ? -1 : 0;
        case sortkinds::TextIgnoringCase: {
            const int order = value1->sortKey.compare(value2->sortKey);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        }
        case sortkinds::ByScreen: {
            int result = 0;
            if (grid_.Events().OnCompareValues)
                grid_.Events().OnCompareValues(value1->value.Get(), value2->value.Get(), result,
                                               TrimUpper(definition->FieldName()));
            return result;
        }
        default: return 0;
    }
}

// ---- check boxes and selection ----------------------------------------------------------------------------------

void TVSTMainViewer::SelectionChanged(TreeNode* node) {
    if (bulkChecking_) return;
    const unsigned count = tree_.RootNodeCount();
    unsigned checked = 0;
    tree_.BeginUpdate();
    for (unsigned i = 0; i < count; ++i) {
        TreeNode* top = tree_.RootChild(i);
        const bool selected = top->Selected();
        tree_.SetCheckState(top, selected ? CheckState::Checked : CheckState::Unchecked);
        if (selected) ++checked;
    }
    tree_.EndUpdate();
    grid_.Frame().chkSelectAll->SetChecked(count > 0 && checked == count);
    if (node && grid_.Events().OnSelectionChange) grid_.Events().OnSelectionChange(grid_.RowOf(node));
    if (grid_.Events().OnChecksFollowed) grid_.Events().OnChecksFollowed();
}

void TVSTMainViewer::NodeChecked(TreeNode* node) {
    tree_.SetSelected(node, tree_.GetCheckState(node) == CheckState::Checked);
}

void TVSTMainViewer::CheckAll(bool checked) {
    const auto& screenChecked = grid_.Events().OnChecked;
    const CheckState state = checked ? CheckState::Checked : CheckState::Unchecked;
    tree_.BeginUpdate();
    bulkChecking_ = true;
    try {
        for (TreeNode* node = tree_.GetFirst(); node; node = tree_.GetNext(node)) {
            if (tree_.GetCheckState(node) == state) continue;
            tree_.SetCheckState(node, state);
            if (screenChecked) screenChecked(tree_, node);
            else if (!tree_.NodeParent(node)) tree_.SetSelected(node, checked);
        }
    } catch (...) {
        bulkChecking_ = false;
        tree_.EndUpdate();
        throw;
    }
    bulkChecking_ = false;
    tree_.EndUpdate();
    if (grid_.Options().CheckSupport()) SelectionChanged(nullptr);
}

void TVSTMainViewer::KeyDown(WORD key, ShiftState shift) {
    if (key != 'A' || !shift.ctrl || shift.shift || shift.alt) return;
    for (unsigned i = 0; i < tree_.RootNodeCount(); ++i) tree_.SetCheckState(tree_.RootChild(i), CheckState::Checked);
}

void TVSTMainViewer::MouseUp() {
    if (TreeNode* first = tree_.GetFirstSelected()) tree_.SetCheckState(first, CheckState::Checked);
}

// ---- clicks and the cell editor -----------------------------------------------------------------------------------

void TVSTMainViewer::MouseMove(int x) {
    const int column = tree_.Header().ColumnAt(x, tree_.OffsetX());
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    tree_.SetCursor(definition && definition->cursor ? definition->cursor : IDC_ARROW);
}

void TVSTMainViewer::Clicked() {
    TreeNode* node = tree_.FocusedNode();
    if (!node) return;
    if (grid_.Events().OnRowClick) grid_.Events().OnRowClick(grid_.RowOf(node), tree_.GetNodeLevel(node));
    const int column = tree_.FocusedColumn();
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    TVSTFrame& frame = grid_.Frame();
    if (grid_.editFlag && definition && definition->editable && frame.HandleAllocated())
        PostMessageW(frame.Handle(), WM_VST_EDITCELL, reinterpret_cast<WPARAM>(node), column);
}

void TVSTMainViewer::DblClicked() {
    TreeNode* node = tree_.FocusedNode();
    if (node && grid_.Events().OnRowDblClick)
        grid_.Events().OnRowDblClick(grid_.RowOf(node), tree_.GetNodeLevel(node));
}

void TVSTMainViewer::CreateEditor(TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
    if (grid_.Events().OnCreateEditor) {
        grid_.Events().OnCreateEditor(grid_.RowOf(node), column, link);
        return;
    }
    link = std::make_shared<TPropertyEditLink>(
        [this](IUnknown* row, int level) {
            if (grid_.Events().OnRowDblClick) grid_.Events().OnRowDblClick(row, level);
        },
        [this](TreeNode* cell, int at) {
            std::wstring text;
            GetText(cell, at, TextType::Normal, text);
            return text;
        });
}

// ---- the footer ---------------------------------------------------------------------------------------------------

TVSTFooterViewer::TVSTFooterViewer(TVSTGridViewer& grid, VirtualTree& tree) : grid_(grid), tree_(tree) {
    tree_.OnGetText = [this](VirtualTree&, TreeNode*, int column, TextType, std::wstring& text) {
        const auto& values = grid_.FooterValues();
        text = column >= 0 && static_cast<std::size_t>(column) < values.size() ? values[column] : std::wstring();
    };
    tree_.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode*, int column, const RECT& cell) {
        BeforeCellPaint(canvas, column, cell);
    };
    tree_.OnPaintText = [this](VirtualTree& tree, Canvas& canvas, TreeNode* node, int column, TextType type) {
        if (grid_.Events().OnPaintText) grid_.Events().OnPaintText(tree, canvas, node, column, type);
        else PaintText(canvas, node, column);
    };
}

void TVSTFooterViewer::BeforeCellPaint(Canvas& canvas, int column, const RECT& cell) {
    const TVSTColumn* definition = column >= 0 ? grid_.Columns.GetItem(static_cast<std::size_t>(column)) : nullptr;
    if (!definition || definition->GetFooterColumn().GetSummaryKind() == SummaryKind::None) return;
    RECT box = cell;
    InflateRect(&box, -2, -2);
    SetDCBrushColor(canvas.Handle(), ColorToRGB(colors::BtnShadow));
    FrameRect(canvas.Handle(), &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TVSTFooterViewer::PaintText(Canvas& canvas, TreeNode*, int) { canvas.SetFont(StyleTwoFont()); }
