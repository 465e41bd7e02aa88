// The class library layer: ownership, layout, windowless children, keys,
// closing and modal showing, driven through real windows.
#include <gtest/gtest.h>

#include "TestControls.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/ModuleError.h"
#include "support/TestSupport.h"
#include "platform/ModuleWindow.h"
#include "platform/Timer.h"
#include "support/TestMainFrame.h"

namespace {

void Pump() { PumpMessages(); }

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

void ClickAt(HWND hwnd, int x, int y) {
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(x, y));
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, At(x, y));
}

class Probe : public Component {
public:
    Probe(Component* owner, std::vector<std::wstring>* log, std::wstring name)
        : Component(owner), log_(log), name_(std::move(name)) {}
    ~Probe() override { log_->push_back(name_); }

private:
    std::vector<std::wstring>* log_;
    std::wstring name_;
};

}  // namespace

TEST(Components, OwnerFreesWhatItOwnsNewestFirst) {
    std::vector<std::wstring> log;
    {
        Component root(nullptr);
        root.Make<Probe>(&log, L"a");
        Probe* b = root.Make<Probe>(&log, L"b");
        root.Make<Probe>(&log, L"c");
        root.FreeComponent(b);
        EXPECT_EQ(log, (std::vector<std::wstring>{L"b"}));
        EXPECT_EQ(root.Components().size(), 2u);
    }
    EXPECT_EQ(log, (std::vector<std::wstring>{L"b", L"c", L"a"}));
}

TEST(Layout, AlignedChildrenShareTheClientAreaInOrder) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 300, 200);
    form.Create();
    auto* top = form.Make<Box>();
    top->SetBounds(0, 0, 10, 30);
    top->SetAlign(Align::Top);
    top->SetParent(&form);
    auto* bottom = form.Make<Box>();
    bottom->SetHeight(20);
    bottom->SetAlign(Align::Bottom);
    bottom->SetParent(&form);
    auto* left = form.Make<Box>();
    left->SetWidth(50);
    left->SetAlign(Align::Left);
    left->SetParent(&form);
    auto* client = form.Make<Box>();
    client->SetAlign(Align::Client);
    client->SetParent(&form);
    auto* anchored = form.Make<Box>();
    anchored->SetBounds(250, 100, 40, 20);
    anchored->SetAnchors(Anchors{false, true, true, false});
    anchored->SetParent(&form);
    form.Handle();

    const RECT c = form.ClientRect();
    EXPECT_EQ(top->BoundsRect(), (RECT{0, 0, c.right, 30}));
    EXPECT_EQ(bottom->BoundsRect(), (RECT{0, c.bottom - 20, c.right, c.bottom}));
    EXPECT_EQ(left->BoundsRect(), (RECT{0, 30, 50, c.bottom - 20}));
    EXPECT_EQ(client->BoundsRect(), (RECT{50, 30, c.right, c.bottom - 20}));

    form.SetBounds(0, 0, 400, 260);
    const RECT c2 = form.ClientRect();
    EXPECT_EQ(client->BoundsRect(), (RECT{50, 30, c2.right, c2.bottom - 20}));
    EXPECT_EQ(anchored->Left(), 350);  // kept its distance to the right edge
    EXPECT_EQ(anchored->Width(), 40);
}

TEST(Windowless, PaintedHitAndClickedByTheParent) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 200, 100);
    form.SetColor(0xFFFFFF);
    form.Create();
    auto* spot = form.Make<Spot>();
    spot->SetBounds(10, 10, 20, 20);
    spot->SetParent(&form);
    int clicks = 0, enters = 0, leaves = 0;
    spot->OnClick = [&](Control*) { ++clicks; };
    spot->OnMouseEnter = [&](Control*) { ++enters; };
    spot->OnMouseLeave = [&](Control*) { ++leaves; };
    HWND hwnd = form.Handle();

    ClickAt(hwnd, 15, 15);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(100, 50));
    ClickAt(hwnd, 100, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    // Pressed on the spot, released elsewhere: no click.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(15, 15));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, At(100, 50));
    EXPECT_EQ(clicks, 1);
    // Disabled: no click and no notices.
    spot->SetEnabled(false);
    ClickAt(hwnd, 15, 15);
    EXPECT_EQ(clicks, 1);
    // A double click reaches the spot with its point in the spot's own
    // coordinates.
    spot->SetEnabled(true);
    int doubleClicks = 0;
    spot->OnDblClick = [&](Control*) { ++doubleClicks; };
    SendDoubleClick(hwnd, 17, 14);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, At(17, 14));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(spot->doubleClickedAt.x, 7);
    EXPECT_EQ(spot->doubleClickedAt.y, 4);

    const WindowDc screen = WindowDc::Screen();
    const OwnedBitmap bitmap(CreateCompatibleBitmap(screen.Handle(), 200, 100));
    const MemoryDc dc(screen.Handle());
    const SelectionScope selected(dc.Handle(), bitmap.Get());
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Handle()), PRF_CLIENT);
    form.SetDoubleBuffered(false);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

TEST(Keys, PreviewTabAndTheFocus) {
    Form form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.SetKeyPreview(true);
    form.Create();
    std::vector<Box*> boxes;
    for (int i = 0; i < 3; ++i) {
        auto* box = form.Make<Box>();
        box->SetBounds(10, 10 + 30 * i, 50, 20);
        box->SetTabStop(true);
        box->SetTabOrder(2 - i);  // reverse of creation order
        box->SetParent(&form);
        boxes.push_back(box);
    }
    std::vector<WORD> previewed;
    form.OnKeyDown = [&](Control*, WORD& key, ShiftState) {
        previewed.push_back(key);
        if (key == 'X') key = 0;
    };
    WORD seenByBox = 0;
    boxes[1]->OnKeyDown = [&](Control*, WORD& key, ShiftState) { seenByBox = key; };
    form.ShowForm();
    boxes[1]->SetFocus();

    SendMessageW(boxes[1]->Handle(), WM_KEYDOWN, 'X', 0);
    EXPECT_EQ(seenByBox, 0);  // consumed by the form
    SendMessageW(boxes[1]->Handle(), WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(seenByBox, VK_F1);
    SendMessageW(boxes[1]->Handle(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(boxes[0]->Focused());  // tab order 0 comes after 1
    SendMessageW(boxes[0]->Handle(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(boxes[2]->Focused());  // wraps around
    EXPECT_EQ(previewed, (std::vector<WORD>{'X', VK_F1, VK_TAB, VK_TAB}));
    // A control that wants Tab gets it, and the focus stays.
    WORD seenByLast = 0;
    boxes[2]->OnKeyDown = [&](Control*, WORD& key, ShiftState) { seenByLast = key; };
    boxes[2]->SetWantTabs(true);
    SendMessageW(boxes[2]->Handle(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(seenByLast, VK_TAB);
    EXPECT_TRUE(boxes[2]->Focused());
}

TEST(Closing, FreeOnCloseAfterTheHandlerReturns) {
    Component owner(nullptr);
    auto* form = owner.Make<Form>();
    form->Create();
    bool destroyed = false;
    form->OnDestroy = [&](Form*) { destroyed = true; };
    form->OnClose = [&](Form* f, CloseAction& action) {
        action = CloseAction::Free;
        EXPECT_FALSE(destroyed);
        (void)f;
    };
    auto* button = form->Make<Spot>();
    button->SetBounds(0, 0, 20, 20);
    button->SetParent(form);
    // Closing from the form's own event: still alive while the handler runs.
    button->OnClick = [&](Control*) {
        form->Close();
        EXPECT_FALSE(destroyed);
    };
    form->ShowForm();
    ClickAt(form->Handle(), 5, 5);
    EXPECT_FALSE(destroyed);
    Pump();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(owner.Components().empty());
}

static std::vector<std::wstring> reportedFailures;

TEST(Closing, AFormWhoseDestroyHandlerFailsStillTakesItsPartsAndWindowAlong) {
    SetErrorSink([](const std::wstring& text) { reportedFailures.push_back(text); });
    const auto failingForm = [](Component* owner) {
        auto* form = new Form(owner);
        form->OnDestroy = [](Form*) { throw ModuleError(L"销毁失败"); };
        form->Create();
        form->Handle();
        return form;
    };

    // Freed by an owner: the failure passes on to it, but not before the
    // parts and the window are gone while the whole object still exists.
    Component owner(nullptr);
    Form* owned = failingForm(&owner);
    owner.Adopt(std::unique_ptr<Component>(owned));
    std::vector<std::wstring> freed;
    owned->Make<Probe>(&freed, L"part");
    HWND window = owned->Handle();
    EXPECT_THROW(owned->BeforeDestruction(), ModuleError);
    EXPECT_EQ(freed, std::vector<std::wstring>{L"part"});
    EXPECT_FALSE(IsWindow(window));

    // Deleted without one: nothing leaves the destructor; the failure is told.
    Form* alone = failingForm(nullptr);
    window = alone->Handle();
    delete alone;
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(reportedFailures, std::vector<std::wstring>{L"[Form]销毁失败"});
    SetErrorSink(nullptr);
}

TEST(Modal, RunsItsOwnLoopUntilAResult) {
    Form form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Create();
    int closes = 0;
    form.OnClose = [&](Form*, CloseAction&) { ++closes; };
    Timer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = [&](Timer* t) {
        t->SetEnabled(false);
        form.SetModalResult(modal::Ok);
    };
    EXPECT_EQ(form.ShowModal(), modal::Ok);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible());

    PostToModule([&] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), modal::Cancel);
}

TEST(Modal, AFormWhoseCloseHandlerRefusesStaysShownAndModal) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(owner);
    Form form(nullptr);
    form.SetOwnerWindow(owner);
    form.SetBounds(0, 0, 200, 100);
    form.Create();
    int closes = 0;
    form.OnClose = [&](Form*, CloseAction& action) {
        if (++closes == 1) action = CloseAction::None;  // the clerk answered Cancel
    };
    struct Seen {
        bool windowShown, visible, modal, ownerEnabled;
    };
    std::vector<Seen> seen;
    Timer timer(nullptr);
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](Timer* t) {
        ++ticks;
        if (ticks == 1 || ticks == 3) {
            PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
        } else if (ticks == 2) {
            seen.push_back({IsWindowVisible(form.Handle()) != FALSE, form.Visible(), form.Modal(),
                            IsWindowEnabled(owner) != FALSE});
        } else {
            t->SetEnabled(false);
        }
    };
    EXPECT_EQ(form.ShowModal(), modal::Cancel);
    timer.SetEnabled(false);
    EXPECT_EQ(closes, 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].windowShown);
    EXPECT_TRUE(seen[0].visible);
    EXPECT_TRUE(seen[0].modal);
    EXPECT_FALSE(seen[0].ownerEnabled);
    // Closed at the second try: hidden, no longer modal, the owner usable again.
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST(Closing, FormClosedDuringAModalLoopOfItsOwnHandlerIsFreedAfterTheHandler) {
    Component owner(nullptr);
    auto* page = owner.Make<Form>();
    page->Create();
    page->OnClose = [](Form*, CloseAction& action) { action = CloseAction::Free; };
    auto* spot = page->Make<Spot>();
    spot->SetBounds(0, 0, 20, 20);
    spot->SetParent(page);
    bool handlerSawItAlive = false;
    spot->OnClick = [&](Control*) {
        Form dialog(nullptr);
        dialog.Create();
        Timer timer(nullptr);
        timer.SetInterval(10);
        int ticks = 0;
        timer.OnTimer = [&](Timer*) {
            if (++ticks == 1) page->Close();  // the host closes the page meanwhile
            else if (ticks == 3) dialog.SetModalResult(modal::Ok);
        };
        dialog.ShowModal();
        handlerSawItAlive = owner.Components().size() == 1 && page->Caption().empty();
    };
    page->ShowForm();
    ClickAt(page->Handle(), 5, 5);
    EXPECT_TRUE(handlerSawItAlive);
    Pump();
    EXPECT_TRUE(owner.Components().empty());
}

TEST(Windows, AChildAskedForItsWindowFirstGetsOneWindowOnly) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.Create();
    auto* box = form.Make<Box>();
    box->SetBounds(0, 0, 10, 10);
    box->SetParent(&form);
    HWND child = box->Handle();  // makes the form's window, which makes the child's
    int children = 0;
    for (HWND w = GetWindow(form.Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) ++children;
    EXPECT_EQ(children, 1);
    EXPECT_EQ(GetParent(child), form.Handle());
}

TEST(Layout, AnchoredControlMovedByCodeFollowsTheNextResize) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 300, 200);
    form.Create();
    auto* anchored = form.Make<Box>();
    anchored->SetBounds(250, 10, 40, 20);
    anchored->SetAnchors(Anchors{false, true, true, false});
    anchored->SetParent(&form);
    form.Handle();
    anchored->SetLeft(200);  // 100 from the right edge now
    form.SetBounds(0, 0, 400, 200);
    EXPECT_EQ(anchored->Left(), 300);
}

TEST(Showing, AFormShownOrHiddenFromOutsideIsVisibleForItsControlsOrNot) {
    Form form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.Create();
    auto* box = form.Make<Box>();
    box->SetBounds(10, 10, 50, 20);
    box->SetTabStop(true);
    box->SetParent(&form);
    int shows = 0;
    form.OnShow = [&](Form*) { ++shows; };
    // The host shows its pages with ShowWindow, not through the form.
    ShowWindow(form.Handle(), SW_SHOW);
    Pump();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(box->CanFocus());
    EXPECT_EQ(shows, 1);
    ShowWindow(form.Handle(), SW_HIDE);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(box->CanFocus());
    ShowWindow(form.Handle(), SW_SHOW);
    EXPECT_TRUE(box->CanFocus());
    EXPECT_EQ(shows, 2);
}
