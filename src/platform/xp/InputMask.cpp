#include "platform/xp/InputMask.h"

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::wstring DigitsOf(const std::wstring& text) {
    std::wstring digits;
    for (wchar_t c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

}  // namespace

InputMask::InputMask(const std::wstring& mask) {
    const std::size_t first = mask.find(L';');
    std::wstring pattern = mask.substr(0, first);
    if (!pattern.empty() && pattern[0] == L'!') {
        trimLeading_ = true;
        pattern.erase(0, 1);
    }
    if (first != std::wstring::npos) {
        const std::size_t second = mask.find(L';', first + 1);
        const std::wstring save = mask.substr(first + 1, second == std::wstring::npos ? second : second - first - 1);
        literalsSaved_ = save != L"0";
        if (second != std::wstring::npos && second + 1 < mask.size()) blank_ = mask[second + 1];
    }
    for (wchar_t c : pattern) {
        literals_.push_back(c == L'0' ? 0 : c);
        if (c == L'0') ++places_;
    }
}

std::wstring InputMask::BlankText() const {
    std::wstring text;
    for (wchar_t literal : literals_) text += literal ? literal : blank_;
    return text;
}

std::wstring InputMask::Normal(const std::wstring& shown) const {
    if (shown.empty()) return BlankText();
    const std::wstring normal = Shown(shown);
    return normal.empty() ? BlankText() : normal;
}

bool InputMask::Fits(const std::wstring& text) const {
    if (text.empty()) return true;
    if (text.size() != literals_.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (literals_[i] ? text[i] != literals_[i] : !IsDigit(text[i]) && text[i] != blank_) return false;
    return true;
}

std::wstring InputMask::Shown(const std::wstring& text) const {
    if (Fits(text)) return IsBlank(text) ? std::wstring() : text;
    const std::wstring digits = DigitsOf(text);
    if (digits.empty()) return {};
    return Filled(BlankText(), 0, digits).text;
}

std::wstring InputMask::Value(const std::wstring& shown) const {
    const std::wstring text = Normal(shown);
    std::wstring value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (literals_[i]) {
            if (literalsSaved_) value += text[i];
        } else {
            value += text[i] == blank_ ? L' ' : text[i];
        }
    }
    if (trimLeading_) {
        const std::size_t first = value.find_first_not_of(L' ');
        value.erase(0, first == std::wstring::npos ? value.size() : first);
    } else {
        value.erase(value.find_last_not_of(L' ') + 1);
    }
    return value;
}

bool InputMask::IsBlank(const std::wstring& shown) const {
    if (shown.size() != literals_.size()) return shown.empty() || DigitsOf(shown).empty();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!literals_[i] && IsDigit(shown[i])) return false;
    return true;
}

bool InputMask::IsComplete(const std::wstring& shown) const {
    const std::wstring text = Normal(shown);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!literals_[i] && !IsDigit(text[i])) return false;
    return true;
}

int InputMask::PlaceFrom(int from) const {
    for (int at = from < 0 ? 0 : from; at < static_cast<int>(literals_.size()); ++at)
        if (IsPlace(at)) return at;
    return -1;
}

int InputMask::CaretAfter(int at) const {
    const int next = PlaceFrom(at + 1);
    return next < 0 ? static_cast<int>(literals_.size()) : next;
}

std::wstring InputMask::Blanked(const std::wstring& shown, int start, int end) const {
    std::wstring text = Normal(shown);
    for (int at = start < 0 ? 0 : start; at < end && at < static_cast<int>(text.size()); ++at)
        if (IsPlace(at)) text[at] = blank_;
    return text;
}

InputMask::Edit InputMask::Filled(std::wstring text, int from, const std::wstring& digits) const {
    int caret = from;
    for (wchar_t digit : digits) {
        const int at = PlaceFrom(caret);
        if (at < 0) break;
        text[at] = digit;
        caret = CaretAfter(at);
    }
    return Edit{std::move(text), caret};
}

std::optional<InputMask::Edit> InputMask::Type(const std::wstring& shown, int start, int end, wchar_t c) const {
    if (!IsDigit(c) || PlaceFrom(start) < 0) return std::nullopt;
    return Filled(Blanked(shown, start, end), start, std::wstring(1, c));
}

InputMask::Edit InputMask::Backspace(const std::wstring& shown, int start, int end) const {
    if (start < end) return Edit{Blanked(shown, start, end), start};
    int at = start - 1;
    while (at >= 0 && !IsPlace(at)) --at;
    if (at < 0) return Edit{Normal(shown), start};
    return Edit{Blanked(shown, at, at + 1), at};
}

InputMask::Edit InputMask::Delete(const std::wstring& shown, int start, int end) const {
    if (start < end) return Edit{Blanked(shown, start, end), start};
    const int at = PlaceFrom(start);
    if (at < 0) return Edit{Normal(shown), start};
    return Edit{Blanked(shown, at, at + 1), CaretAfter(at)};
}

std::optional<InputMask::Edit> InputMask::Paste(const std::wstring& shown, int start, int end,
                                              const std::wstring& pasted) const {
    const std::wstring digits = DigitsOf(pasted);
    if (digits.empty() || PlaceFrom(start) < 0) return std::nullopt;
    return Filled(Blanked(shown, start, end), start, digits);
}

int InputMask::ClickedCaret(const std::wstring& shown, int caret) const {
    const std::wstring text = Normal(shown);
    for (int at = 0; at < caret && at < static_cast<int>(text.size()); ++at)
        if (IsPlace(at) && text[at] == blank_) return at;
    return caret;
}
