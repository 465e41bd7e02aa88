#pragma once
// What the number edit shows for a number and reads back from a text, and
// which typed or pasted characters it lets into its text. Plain functions,
// so the rules are the same wherever a number is typed.
#include <optional>
#include <string>

enum class TInputStyle { ISText, ISPercent, ISNumber, IsCurrency };

inline bool IsNumberStyle(TInputStyle style) { return style != TInputStyle::ISText; }

// The number in fixed point with `decimals` decimals, "." as separator and no
// thousands separators.
std::wstring FormatFixed(long double value, int decimals);
// FormatFixed with "%" after it (percent) or "￥" before it (currency).
std::wstring DisplayText(long double value, TInputStyle style, int decimals);
// The number a text shows: an empty text is 0, the percent sign or currency
// sign of the style is dropped, and a lone "." (all that is left after the
// user emptied "0." down to the point) is 0 as well. Nothing for a text that
// is no number.
std::optional<long double> TextValue(const std::wstring& text, TInputStyle style);

// A character typed into a number box holding `text`: digits, Backspace, and
// "." while the text holds none (a selected "." counts).
bool AcceptsTypedChar(const std::wstring& text, wchar_t key);
// Pasted text passes the typing rule as a whole: digits, and one "." at most
// across the box's text and the pasted text together.
bool AcceptsPastedText(const std::wstring& text, const std::wstring& pasted);
