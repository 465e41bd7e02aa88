#pragma once
// Menus: items in a tree and the popup menu that shows them.
//
// Items are components like any other: whoever creates one owns it (a form
// owns its menus' items, as it owns its controls). The tree is apart from
// ownership: an item's parent item and the menu at the root only borrow
// it, and a freed item leaves its parent by itself.
//
// Events: OnClick fires when the user chooses the item and when code calls
// Click(); setters fire nothing. OnAdvancedDrawItem is called only when
// Windows asks for an owner-drawn item to be painted.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"

class ImageList;
class PopupMenu;

// A key with its modifiers; key 0 is no shortcut.
struct ShortCut {
    WORD key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool Empty() const { return key == 0; }
    bool operator==(const ShortCut&) const = default;
};

// "Ctrl+S", "Shift+Ctrl+F5", "Del"...; empty for no shortcut.
std::wstring ShortCutToText(const ShortCut& shortCut);

struct OwnerDrawState {
    bool selected = false;
    // A disabled item.
    bool grayed = false;
};

class MenuItem : public Component {
public:
    explicit MenuItem(Component* owner, std::wstring caption = L"");
    ~MenuItem() override;

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption) { caption_ = std::move(caption); }
    // The caption "-" makes the item a separator line.
    bool IsLine() const { return caption_ == L"-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem) { radioItem_ = radioItem; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // -1: no image.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }
    const ShortCut& GetShortCut() const { return shortCut_; }
    void SetShortCut(const ShortCut& shortCut) { shortCut_ = shortCut; }
    std::wstring ShortCutText() const { return ShortCutToText(shortCut_); }

    // The item's own image list (borrowed), or nothing.
    ImageList* Images() const { return images_; }
    void SetImages(ImageList* images) { images_ = images; }
    // Its own image list, else its menu's, else nothing.
    ImageList* EffectiveImages() const;

    // Appends or inserts a child. An item has one parent: it leaves its
    // former one first. An item can't become its own descendant.
    void Add(MenuItem* item);
    void Insert(int index, MenuItem* item);
    void Remove(MenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::vector<MenuItem*>& Items() const { return items_; }
    MenuItem* Parent() const { return parent_; }
    // The popup menu whose tree holds this item, or nothing.
    PopupMenu* Menu() const;
    // Whether `item` is this one or lies below it.
    bool Contains(const MenuItem* item) const;

    // Does what choosing the item does: fires OnClick when enabled.
    void Click();

    std::function<void(MenuItem*)> OnClick;
    std::function<void(MenuItem*, Canvas&, const RECT&, OwnerDrawState)> OnAdvancedDrawItem;

    void Notification(Component* gone) override;

private:
    friend class PopupMenu;
    std::wstring caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    int imageIndex_ = -1;
    ShortCut shortCut_;
    ImageList* images_ = nullptr;
    MenuItem* parent_ = nullptr;
    // Set on the root item of a popup menu only.
    PopupMenu* menu_ = nullptr;
    std::vector<MenuItem*> items_;
};

// A menu handle that is destroyed with its submenus when it goes.
class MenuHandle {
public:
    MenuHandle() = default;
    explicit MenuHandle(HMENU menu) : menu_(menu) {}
    ~MenuHandle();
    MenuHandle(MenuHandle&& other) noexcept : menu_(other.menu_) { other.menu_ = nullptr; }
    MenuHandle& operator=(MenuHandle&& other) noexcept;
    MenuHandle(const MenuHandle&) = delete;
    MenuHandle& operator=(const MenuHandle&) = delete;
    HMENU Get() const { return menu_; }
    // Gives the menu up to a new owner (a parent menu, for a submenu).
    HMENU Release() {
        HMENU menu = menu_;
        menu_ = nullptr;
        return menu;
    }

private:
    HMENU menu_ = nullptr;
};

class PopupMenu : public Component {
public:
    explicit PopupMenu(Component* owner);
    ~PopupMenu() override;

    // The root of the menu's tree; its children are the menu's items.
    MenuItem& Items() { return *root_; }
    const MenuItem& Items() const { return *root_; }
    ImageList* Images() const { return images_; }
    void SetImages(ImageList* images) { images_ = images; }
    // Owner-drawn items are measured here and painted by their
    // OnAdvancedDrawItem (or plainly, without one).
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool ownerDraw) { ownerDraw_ = ownerDraw; }

    // Shows the menu at a screen point and returns once it has closed;
    // the chosen item's OnClick runs then, before Popup returns.
    void Popup(int screenX, int screenY);

    // The menu as Windows shows it, built from the visible items as they
    // are now; command ids and item data point back at the items until the
    // next build. Popup builds its own; a test may build one to drive the
    // menu window's messages without a modal menu loop.
    MenuHandle BuildMenu();
    // The hidden window that receives the menu's messages (made on first use).
    HWND WindowHandle();

    // Default measures of owner-drawn items.
    static constexpr int ItemHeight = 22;
    static constexpr int LineHeight = 5;
    static SIZE MeasureItem(const MenuItem& item);

    // The module calls this at unload, once its menus are gone.
    static void UnregisterMenuWindowClass();

    void Notification(Component* gone) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void AppendItems(HMENU menu, const MenuItem& parent);
    MenuItem* ItemOf(ULONG_PTR data) const;
    LRESULT OnMeasureItem(MEASUREITEMSTRUCT& measure) const;
    LRESULT OnDrawItem(const DRAWITEMSTRUCT& draw) const;
    LRESULT OnCommand(WORD id);

    std::unique_ptr<MenuItem> root_;
    ImageList* images_ = nullptr;
    bool ownerDraw_ = false;
    // Command id - 1 -> item, from the last build.
    std::vector<MenuItem*> commands_;
    HWND window_ = nullptr;
};
