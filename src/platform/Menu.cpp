#include "platform/Menu.h"

#include <algorithm>
#include <string>

#include "platform/Application.h"
#include "platform/GdiHandles.h"
#include "platform/Guarded.h"
#include "platform/ImageList.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Kestral.PopupMenuWindow";
bool windowClassRegistered = false;

// The face and size every owner-drawn item is measured with.
constexpr wchar_t kMenuFontName[] = L"微软雅黑";
constexpr int kMenuFontSize = 9;
constexpr int kTextLeft = 34;
constexpr int kTextEnd = 20;

std::wstring KeyName(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::wstring(1, static_cast<wchar_t>(key));
    if (key >= VK_F1 && key <= VK_F24) return L"F" + std::to_wstring(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return L"Num " + std::to_wstring(key - VK_NUMPAD0);
    switch (key) {
        case VK_BACK: return L"BkSp";
        case VK_TAB: return L"Tab";
        case VK_RETURN: return L"Enter";
        case VK_ESCAPE: return L"Esc";
        case VK_SPACE: return L"Space";
        case VK_PRIOR: return L"PgUp";
        case VK_NEXT: return L"PgDn";
        case VK_END: return L"End";
        case VK_HOME: return L"Home";
        case VK_LEFT: return L"Left";
        case VK_UP: return L"Up";
        case VK_RIGHT: return L"Right";
        case VK_DOWN: return L"Down";
        case VK_INSERT: return L"Ins";
        case VK_DELETE: return L"Del";
        default: break;
    }
    // Punctuation and the rarer keys are named by the keyboard layout.
    wchar_t name[64] = {};
    const LONG scanCode = static_cast<LONG>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    if (scanCode && GetKeyNameTextW(scanCode, name, 64) > 0) return name;
    return {};
}

void UseMenuFont(Canvas& canvas) {
    canvas.GetFont().SetName(kMenuFontName);
    canvas.GetFont().SetSize(kMenuFontSize);
}

int TextWidth(Canvas& canvas, const std::wstring& text) {
    if (text.empty()) return 0;
    RECT box{0, 0, 0, 0};
    canvas.DrawText(text, box, DT_CALCRECT | DT_SINGLELINE);
    return box.right - box.left;
}

void DrawCheck(Canvas& canvas, const RECT& rect, bool radio) {
    const int cx = rect.left + 15;
    const int cy = rect.top + (rect.bottom - rect.top) / 2;
    if (radio) {
        canvas.SetBrushColor(canvas.GetFont().TextColor());
        canvas.SetPenColor(canvas.GetFont().TextColor());
        Ellipse(canvas.Handle(), cx - 3, cy - 3, cx + 3, cy + 3);
        return;
    }
    canvas.SetPenColor(canvas.GetFont().TextColor());
    canvas.SetPenWidth(2);
    canvas.MoveTo(cx - 4, cy);
    canvas.LineTo(cx - 1, cy + 3);
    canvas.LineTo(cx + 5, cy - 3);
}

// How an owner-drawn item looks when nobody drew it: the system's menu
// colours, the image in the left column, caption and shortcut.
void DrawPlainItem(const MenuItem& item, Canvas& canvas, const RECT& rect, OwnerDrawState state) {
    const bool highlighted = state.selected && !state.grayed;
    canvas.SetBrushColor(highlighted ? colors::Highlight : colors::System(COLOR_MENU));
    canvas.FillRect(rect);
    if (item.IsLine()) {
        const int middle = rect.top + (rect.bottom - rect.top) / 2;
        canvas.SetPenColor(colors::BtnShadow);
        canvas.MoveTo(rect.left + 2, middle);
        canvas.LineTo(rect.right - 2, middle);
        return;
    }
    ImageList* images = item.EffectiveImages();
    const bool hasImage = images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count();
    if (hasImage) {
        const int y = rect.top + (rect.bottom - rect.top - images->Height()) / 2;
        images->Draw(canvas.Handle(), rect.left + 2, y, item.ImageIndex(), !state.grayed);
    }
    UseMenuFont(canvas);
    canvas.GetFont().SetColor(state.grayed ? colors::GrayText
                                           : (highlighted ? colors::HighlightText : colors::System(COLOR_MENUTEXT)));
    if (item.Checked() && !hasImage) DrawCheck(canvas, rect, item.RadioItem());
    canvas.SetBrushStyle(BrushStyle::Clear);
    RECT captionBox{rect.left + kTextLeft, rect.top, rect.right, rect.bottom};
    canvas.DrawText(item.Caption(), captionBox, DT_SINGLELINE | DT_VCENTER);
    RECT shortCutBox{rect.left + kTextLeft, rect.top, rect.right - 10, rect.bottom};
    canvas.DrawText(item.ShortCutText(), shortCutBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

}  // namespace

// ---- shortcuts ----------------------------------------------------------------------

std::wstring ShortCutToText(const ShortCut& shortCut) {
    if (shortCut.Empty()) return {};
    const std::wstring name = KeyName(shortCut.key);
    if (name.empty()) return {};
    std::wstring text;
    if (shortCut.shift) text += L"Shift+";
    if (shortCut.ctrl) text += L"Ctrl+";
    if (shortCut.alt) text += L"Alt+";
    return text + name;
}

// ---- items ------------------------------------------------------------------------------

MenuItem::MenuItem(Component* owner, std::wstring caption) : Component(owner), caption_(std::move(caption)) {}

MenuItem::~MenuItem() {
    if (parent_) parent_->Remove(this);
    // Children belong to their owners, who may keep them: they only lose
    // their place in the tree.
    for (MenuItem* child : items_) child->parent_ = nullptr;
    items_.clear();
}

ImageList* MenuItem::EffectiveImages() const {
    if (images_) return images_;
    const PopupMenu* menu = Menu();
    return menu ? menu->Images() : nullptr;
}

void MenuItem::Add(MenuItem* item) { Insert(Count(), item); }

void MenuItem::Insert(int index, MenuItem* item) {
    if (!item || item->Contains(this)) return;
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void MenuItem::Remove(MenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

PopupMenu* MenuItem::Menu() const {
    const MenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

bool MenuItem::Contains(const MenuItem* item) const {
    if (item == this) return true;
    return std::any_of(items_.begin(), items_.end(), [item](const MenuItem* child) { return child->Contains(item); });
}

void MenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

void MenuItem::Notification(Component* gone) {
    if (gone == static_cast<Component*>(images_)) images_ = nullptr;
}

// ---- menu handles -------------------------------------------------------------------

MenuHandle::~MenuHandle() {
    if (menu_) DestroyMenu(menu_);
}

MenuHandle& MenuHandle::operator=(MenuHandle&& other) noexcept {
    if (this != &other) {
        if (menu_) DestroyMenu(menu_);
        menu_ = other.menu_;
        other.menu_ = nullptr;
    }
    return *this;
}

// ---- popup menus --------------------------------------------------------------------

PopupMenu::PopupMenu(Component* owner) : Component(owner), root_(std::make_unique<MenuItem>(nullptr)) {
    root_->menu_ = this;
}

PopupMenu::~PopupMenu() {
    if (window_) DestroyWindow(window_);
}

void PopupMenu::Notification(Component* gone) {
    if (gone == static_cast<Component*>(images_)) images_ = nullptr;
}

SIZE PopupMenu::MeasureItem(const MenuItem& item) {
    if (item.IsLine()) return {kTextLeft + kTextEnd, LineHeight};
    // A memory DC: text is measured outside any paint.
    const MemoryDc dc;
    if (!dc) return {kTextLeft + kTextEnd, ItemHeight};
    Canvas canvas(dc.Handle());
    UseMenuFont(canvas);
    const int width = TextWidth(canvas, item.Caption()) + kTextLeft + TextWidth(canvas, item.ShortCutText()) + kTextEnd;
    return {width, ItemHeight};
}

MenuHandle PopupMenu::BuildMenu() {
    MenuHandle menu(CreatePopupMenu());
    commands_.clear();
    if (menu.Get()) AppendItems(menu.Get(), *root_);
    return menu;
}

void PopupMenu::AppendItems(HMENU menu, const MenuItem& parent) {
    for (MenuItem* item : parent.Items()) {
        if (!item->Visible()) continue;
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
        std::wstring text;
        if (item->IsLine()) {
            info.fType = MFT_SEPARATOR | (ownerDraw_ ? MFT_OWNERDRAW : 0);
        } else {
            if (ownerDraw_) {
                info.fType = MFT_OWNERDRAW;
            } else {
                info.fType = MFT_STRING;
                text = item->Caption();
                if (!item->GetShortCut().Empty()) text += L"\t" + item->ShortCutText();
                info.fMask |= MIIM_STRING;
                info.dwTypeData = text.data();
            }
            if (item->RadioItem()) info.fType |= MFT_RADIOCHECK;
            info.fState = (item->Checked() ? MFS_CHECKED : 0) | (item->Enabled() ? 0 : MFS_GRAYED);
        }
        MenuHandle submenu;
        if (item->Count() > 0 && !item->IsLine()) {
            submenu = MenuHandle(CreatePopupMenu());
            if (submenu.Get()) AppendItems(submenu.Get(), *item);
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = submenu.Get();
        } else {
            commands_.push_back(item);
            info.fMask |= MIIM_ID;
            info.wID = static_cast<UINT>(commands_.size());
        }
        // Once inserted, the submenu is destroyed with its parent menu.
        if (InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info)) submenu.Release();
    }
}

void PopupMenu::Popup(int screenX, int screenY) {
    HWND window = WindowHandle();
    if (!window) return;
    UINT chosen = 0;
    {
        MenuHandle menu = BuildMenu();
        if (!menu.Get()) return;
        // The chosen command comes back as the answer, so the item's click
        // runs once the menu loop has ended and the menu is gone.
        chosen = static_cast<UINT>(TrackPopupMenuEx(
            menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screenX, screenY, window, nullptr));
    }
    // Nothing of this object is touched after the click: its handler may
    // free the menu.
    if (chosen) SendMessageW(window, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

HWND PopupMenu::WindowHandle() {
    if (window_) return window_;
    if (!windowClassRegistered) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &PopupMenu::WindowProc;
        windowClass.cbWndExtra = sizeof(PopupMenu*);
        windowClass.hInstance = ModuleInstance();
        windowClass.lpszClassName = kWindowClass;
        if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
        windowClassRegistered = true;
    }
    // A message-only window: never shown, never enumerated, just the
    // menu's owner while it shows.
    CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ModuleInstance(), this);
    return window_;
}

void PopupMenu::UnregisterMenuWindowClass() {
    if (!windowClassRegistered) return;
    UnregisterClassW(kWindowClass, ModuleInstance());
    windowClassRegistered = false;
}

LRESULT CALLBACK PopupMenu::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<PopupMenu*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    auto* self = reinterpret_cast<PopupMenu*>(GetWindowLongPtrW(window, 0));
    if (message == WM_NCDESTROY && self) {
        SetWindowLongPtrW(window, 0, 0);
        self->window_ = nullptr;
        self = nullptr;
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return Guarded(L"PopupMenu.WindowProc", LRESULT{0}, [&] { return self->HandleMessage(message, wParam, lParam); });
}

LRESULT PopupMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (measure && measure->CtlType == ODT_MENU) return OnMeasureItem(*measure);
            break;
        }
        case WM_DRAWITEM: {
            const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (draw && draw->CtlType == ODT_MENU) return OnDrawItem(*draw);
            break;
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == 0) return OnCommand(LOWORD(wParam));
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Item data comes from Windows: it is used only when it still names an
// item of this menu's tree.
MenuItem* PopupMenu::ItemOf(ULONG_PTR data) const {
    auto* item = reinterpret_cast<MenuItem*>(data);
    return (item && item != root_.get() && root_->Contains(item)) ? item : nullptr;
}

LRESULT PopupMenu::OnMeasureItem(MEASUREITEMSTRUCT& measure) const {
    const MenuItem* item = ItemOf(measure.itemData);
    if (!item) return FALSE;
    const SIZE size = MeasureItem(*item);
    measure.itemWidth = static_cast<UINT>(size.cx);
    measure.itemHeight = static_cast<UINT>(size.cy);
    return TRUE;
}

LRESULT PopupMenu::OnDrawItem(const DRAWITEMSTRUCT& draw) const {
    MenuItem* item = ItemOf(draw.itemData);
    if (!item || !draw.hDC) return FALSE;
    const OwnerDrawState state{(draw.itemState & ODS_SELECTED) != 0, (draw.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0};
    Canvas canvas(draw.hDC);
    if (item->OnAdvancedDrawItem) {
        item->OnAdvancedDrawItem(item, canvas, draw.rcItem, state);
    } else {
        DrawPlainItem(*item, canvas, draw.rcItem, state);
    }
    return TRUE;
}

LRESULT PopupMenu::OnCommand(WORD id) {
    if (id == 0 || id > commands_.size()) return 0;
    MenuItem* item = commands_[id - 1];
    if (root_->Contains(item)) item->Click();
    return 0;
}
