#pragma once
// The pages the module hands to the main frame: embedded in the frame's client
// area, each with the host's page object, and forgotten when the page says it
// is gone. Everything here runs on the frame's thread, the only thread that
// receives the pages' messages, so the records need no lock.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/HostMessages.h"
#include "contracts/ModuleLib.h"

// One call of ModuleFormShowProc, as the frame saw it.
struct ShownPageRecord {
    ModulePageForm* identity;  // never read through: the page may be gone
    HWND window;
    LONG_PTR hostValue;
    std::string paramText;  // system code page
    bool again;             // the page was already embedded
    bool embedded;          // false when there was no window to embed
};

enum class PageNoticeKind { Help, Activation, PageState, Destroyed };

struct PageNotice {
    PageNoticeKind kind;
    WPARAM wParam = 0;  // help and activation: as sent
    LPARAM lParam = 0;
    std::string text;            // page state and destroyed: the notice's text
    bool identityKnown = false;  // destroyed: the address was one the frame was given
    bool aliveCleared = false;   // destroyed: the page had cleared its alive flag
};

class PageHost {
public:
    // Embeds the page in `frame` and hands it its page object the first time;
    // a page shown again is only brought back to the front.
    BOOL Show(HWND frame, LONG_PTR hostValue, ModulePageForm* form, const char* paramText);
    void FitAll(HWND frame) const;
    // Sends the message to the page; 0 when the frame holds no such page.
    LRESULT Send(ModulePageForm* identity, UINT message, WPARAM wParam, LPARAM lParam) const;
    std::vector<ModulePageForm*> OpenPages() const;

    void OnHelp(WPARAM wParam, LPARAM lParam);
    void OnActivation(WPARAM wParam, LPARAM lParam);
    void OnPageState(const std::string& text);
    void OnPageDestroyed(const std::string& text);

    const std::vector<ShownPageRecord>& Shown() const { return shown_; }
    const std::vector<PageNotice>& Notices() const { return notices_; }

private:
    struct OpenPage {
        HWND window;
        // Owned here and handed to the page by address: it must stay put
        // until the page has said it is gone.
        std::unique_ptr<HostPageObject> pageObject;
    };

    std::map<ModulePageForm*, OpenPage> open_;
    std::vector<ShownPageRecord> shown_;
    std::vector<PageNotice> notices_;
};
