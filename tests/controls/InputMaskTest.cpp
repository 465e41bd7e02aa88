// The date boxes' edit mask without a window: what a digit, Backspace,
// Delete, a selection and a paste make of the shown text, and what the text
// stands for.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "frame/DateText.h"
#include "platform/xp/InputMask.h"
#include "platform/xp/XPTillerDateEdit.h"

namespace {

const std::wstring kDateMask = L"!0000-00-00;0;_";
const std::wstring kBlank = L"____-__-__";

enum class Op { Type, Backspace, Delete, Paste };

struct TypingCase {
    const char* name;
    std::wstring before;
    int start, end;
    Op op;
    std::wstring typed;         // the character typed, or the text pasted
    std::wstring after;         // empty: refused
    int caret;
};

std::optional<InputMask::Edit> Apply(const InputMask& mask, const TypingCase& c) {
    switch (c.op) {
        case Op::Type: return mask.Type(c.before, c.start, c.end, c.typed[0]);
        case Op::Backspace: return mask.Backspace(c.before, c.start, c.end);
        case Op::Delete: return mask.Delete(c.before, c.start, c.end);
        case Op::Paste: return mask.Paste(c.before, c.start, c.end, c.typed);
    }
    return std::nullopt;
}

}  // namespace

TEST(InputMask, TypingFillsThePlacesAndBlanksWhatItTakesAway) {
    const TypingCase cases[] = {
        {"a first digit into an empty box", L"", 0, 0, Op::Type, L"2", L"2___-__-__", 1},
        {"the year's last digit skips the dash", L"202_-__-__", 3, 3, Op::Type, L"4", L"2024-__-__", 5},
        {"a digit typed at a literal fills the place after it", L"2024-__-__", 4, 4, Op::Type, L"0", L"2024-0_-__",
         6},
        {"a digit overwrites the one at the caret", L"2024-03-15", 5, 5, Op::Type, L"1", L"2024-13-15", 6},
        {"a digit over a selection blanks its other places", L"2024-03-15", 5, 10, Op::Type, L"0", L"2024-0_-__", 6},
        {"a letter is refused", L"2024-__-__", 5, 5, Op::Type, L"a", L"", 0},
        {"the literal itself is refused", L"2024-__-__", 5, 5, Op::Type, L"-", L"", 0},
        {"no place after the caret", L"2024-03-15", 10, 10, Op::Type, L"1", L"", 0},
        {"Backspace blanks the place before the caret", L"2024-03-15", 10, 10, Op::Backspace, L"", L"2024-03-1_", 9},
        {"Backspace after a literal blanks the digit before it", L"2024-03-15", 5, 5, Op::Backspace, L"",
         L"202_-03-15", 3},
        {"Backspace at the start changes nothing", L"2024-03-15", 0, 0, Op::Backspace, L"", L"2024-03-15", 0},
        {"Backspace over a selection blanks it in place", L"2024-03-15", 2, 7, Op::Backspace, L"", L"20__-__-15", 2},
        {"Delete at a literal blanks the place after it", L"2024-03-15", 4, 4, Op::Delete, L"", L"2024-_3-15", 6},
        {"Delete past the last place changes nothing", L"2024-03-15", 10, 10, Op::Delete, L"", L"2024-03-15", 10},
        {"Delete over the whole text leaves the blanks", L"2024-03-15", 0, 10, Op::Delete, L"", kBlank, 0},
        {"a pasted date keeps its digits only", L"", 0, 0, Op::Paste, L"2024/03/15", L"2024-03-15", 10},
        {"a pasted run of digits fills the places", L"", 0, 0, Op::Paste, L"20240315", L"2024-03-15", 10},
        {"a paste over a selection replaces it", L"1999-01-01", 0, 10, Op::Paste, L"20240315", L"2024-03-15", 10},
        {"a paste from the caret fills on from there", L"2024-__-__", 5, 5, Op::Paste, L"0315", L"2024-03-15", 10},
        {"a short paste over a selection leaves the rest blank", L"1999-01-01", 0, 10, Op::Paste, L"2024",
         L"2024-__-__", 5},
        {"digits beyond the last place are dropped", L"", 0, 0, Op::Paste, L"2024031599", L"2024-03-15", 10},
        {"a paste without digits is refused", L"2024-03-15", 0, 10, Op::Paste, L"abc", L"", 0},
    };
    const InputMask mask(kDateMask);
    for (const TypingCase& c : cases) {
        const std::optional<InputMask::Edit> edit = Apply(mask, c);
        if (c.after.empty()) {
            EXPECT_FALSE(edit) << c.name;
            continue;
        }
        ASSERT_TRUE(edit) << c.name;
        EXPECT_EQ(edit->text, c.after) << c.name;
        EXPECT_EQ(edit->caret, c.caret) << c.name;
    }
}

TEST(InputMask, ShowsTheLiteralsAndBlanksAndSavesWhatTheMaskSays) {
    const InputMask mask(kDateMask);
    EXPECT_TRUE(mask.Active());
    EXPECT_EQ(mask.BlankText(), kBlank);
    struct Case {
        std::wstring text, shown, value;
    };
    const Case cases[] = {
        {L"20240315", L"2024-03-15", L"20240315"},   // a value set by code
        {L"2024-03-15", L"2024-03-15", L"20240315"}, // a text in the shown form
        {L"2024-03-1_", L"2024-03-1_", L"2024031 "}, // a place left blank stays a blank
        {L"2024/03/15", L"2024-03-15", L"20240315"},
        {L"", L"", L""},
        {kBlank, L"", L""},                          // nothing filled is no text
        {L"abc", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mask.Shown(c.text), c.shown) << c.text;
        EXPECT_EQ(mask.Value(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(mask.Fits(L"2024-03-1_"));
    EXPECT_FALSE(mask.Fits(L"2024-03-1"));
    EXPECT_FALSE(mask.Fits(L"2024-03-1x"));

    // '!' trims the value's leading blanks, its absence the trailing ones;
    // ";1" keeps the literals in the value; the third section is the blank.
    EXPECT_EQ(InputMask(L"!0000-00-00;0;_").Value(L"__24-03-15"), L"240315");
    EXPECT_EQ(InputMask(L"0000-00-00;0;_").Value(L"2024-03-__"), L"202403");
    EXPECT_EQ(InputMask(L"!0000-00-00;1;_").Value(L"2024-03-15"), L"2024-03-15");
    EXPECT_EQ(InputMask(L"!0000-00-00;0;*").BlankText(), L"****-**-**");
    EXPECT_FALSE(InputMask(L"").Active());
}

TEST(InputMask, AClickPastTheFirstBlankPlaceTypesOnThere) {
    const InputMask mask(kDateMask);
    EXPECT_EQ(mask.ClickedCaret(kBlank, 8), 0);
    EXPECT_EQ(mask.ClickedCaret(L"2024-0_-__", 10), 6);
    EXPECT_EQ(mask.ClickedCaret(L"2024-0_-__", 2), 2);
    EXPECT_EQ(mask.ClickedCaret(L"2024-03-15", 7), 7);
}

TEST(InputMask, AFullTextIsADateAndATextWithABlankIsNone) {
    const InputMask mask(kDateMask);
    struct Case {
        std::wstring text, format;
        DATE day;  // 0: no date
    };
    const Case cases[] = {
        {L"2024-03-15", L"yyyymmdd", DayDate(2024, 3, 15)},
        {L"20240315", L"yyyymmdd", DayDate(2024, 3, 15)},
        {L"2024-03-15", L"yyyy-mm-dd", DayDate(2024, 3, 15)},
        {L"2024-03-1_", L"yyyymmdd", 0},
        // One or two digits would do for the format's day; the mask wants both.
        {L"2024-03-1_", L"yyyy-mm-dd", 0},
        {L"2024-02-30", L"yyyymmdd", 0},
        {kBlank, L"yyyymmdd", 0},
        {L"", L"yyyymmdd", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TextDate(c.text, mask, c.format), c.day) << c.text << " " << c.format;
    // Without a mask the text is read as it stands.
    EXPECT_EQ(TextDate(L"2024-3-5", InputMask(), L"yyyy-mm-dd"), DayDate(2024, 3, 5));
}
