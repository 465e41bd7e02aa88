#pragma once
// What an edit mask makes of the clerk's typing, without a window: the
// places of the mask, a digit put at the caret, places blanked, the text the
// box shows and the value it stands for. The box applies the answers.
//
// A mask is "pattern;save;blank": in the pattern '0' is a place for a digit
// that must be filled, a leading '!' trims leading blanks off the value, and
// every other character is a literal shown where it stands. "save" 0 leaves
// the literals out of the value (they are kept when it is missing), "blank"
// is the character an empty place shows ('_' when missing). An empty mask
// has no places: Active() is false and the box types freely.
//
// Positions are characters of the shown text, which has one character per
// mask place, literal or not. An empty text counts as the blank text.
#include <optional>
#include <string>
#include <vector>

class InputMask {
public:
    explicit InputMask(const std::wstring& mask = L"");

    bool Active() const { return places_ > 0; }

    struct Edit {
        std::wstring text;
        int caret = 0;
    };

    // Whether a text is in the shown form (empty, or one character per
    // position: the literals, digits and blanks in the places).
    bool Fits(const std::wstring& text) const;
    // Every place blank, the literals between: "____-__-__".
    std::wstring BlankText() const;
    // Any text brought to the shown form: a shown text stays, any other gives
    // its digits to the places from the first on. Empty when no place is
    // filled.
    std::wstring Shown(const std::wstring& text) const;
    // The text without the literals when they are not saved, blanks as
    // spaces, trimmed at the start ('!') or the end.
    std::wstring Value(const std::wstring& shown) const;
    bool IsBlank(const std::wstring& shown) const;
    bool IsComplete(const std::wstring& shown) const;

    // A character typed over the selection [start, end): a digit blanks the
    // selection and fills the first place from start, the caret then after
    // it past the literals; any other character, or no place left, is
    // refused (nothing).
    std::optional<Edit> Type(const std::wstring& shown, int start, int end, wchar_t c) const;
    // Backspace blanks the selection, or the place before the caret.
    Edit Backspace(const std::wstring& shown, int start, int end) const;
    // Delete blanks the selection, or the place at the caret, and leaves the
    // caret after it so that Delete held clears on.
    Edit Delete(const std::wstring& shown, int start, int end) const;
    // A pasted text's digits fill the places from the selection's start,
    // which is blanked first; a text without digits is refused.
    std::optional<Edit> Paste(const std::wstring& shown, int start, int end, const std::wstring& pasted) const;
    // A click leaves the caret where it fell, but not past the first blank
    // place: a clerk clicking into the empty end of the box types on there.
    int ClickedCaret(const std::wstring& shown, int caret) const;

private:
    bool IsPlace(int at) const { return at >= 0 && at < static_cast<int>(literals_.size()) && !literals_[at]; }
    std::wstring Normal(const std::wstring& shown) const;
    // The first place at or after `from`, or -1.
    int PlaceFrom(int from) const;
    // Where the caret stands after the character at `at`: past the literals.
    int CaretAfter(int at) const;
    std::wstring Blanked(const std::wstring& shown, int start, int end) const;
    Edit Filled(std::wstring text, int from, const std::wstring& digits) const;

    std::vector<wchar_t> literals_;  // per position: the literal, or 0 for a place
    int places_ = 0;
    bool literalsSaved_ = true;
    bool trimLeading_ = false;
    wchar_t blank_ = L'_';
};
