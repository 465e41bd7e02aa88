#include "grid/SortKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "grid/VariantHolder.h"
#include "platform/AnsiText.h"

namespace {

bool KeyOfText(BSTR text, std::string& key) {
    const int length = text ? static_cast<int>(SysStringLen(text)) : 0;
    key = ToAnsi(std::wstring_view(text ? text : L"", static_cast<std::size_t>(length)));
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return true;
}

// A key and the position it came from.
struct NumberKey {
    std::uint64_t bits;
    unsigned at;
};
struct TextKey {
    std::uint64_t prefix;
    unsigned at;
};

// A number's bits as an unsigned integer that orders as the number does: the
// sign bit set for a positive number, every bit flipped for a negative one,
// and -0 taken as 0, which it equals. Descending, the complement.
std::uint64_t OrderedBits(double number, bool ascending) {
    if (number == 0) number = 0;
    std::uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    bits = bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
    return ascending ? bits : ~bits;
}

// The first eight bytes, big-endian and padded with zeros: two prefixes
// order as the keys do, or are equal and the whole keys decide.
std::uint64_t Prefix(const std::string& key) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

template <class Key>
std::vector<unsigned> Positions(const std::vector<Key>& keys) {
    std::vector<unsigned> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].at;
    return order;
}

}  // namespace

bool NumberSortKey(const VARIANT& value, double& number) {
    // The types value objects give most convert to exactly themselves.
    if (value.vt == VT_R8) {
        number = value.dblVal;
        return true;
    }
    if (value.vt == VT_I4) {
        number = value.lVal;
        return true;
    }
    VariantHolder converted;
    if (!TryChangeType(value, VT_R8, converted)) return false;
    number = converted.Get().dblVal;
    return true;
}

bool TextSortKey(const VARIANT& value, std::string& key) {
    if (value.vt == VT_BSTR) return KeyOfText(value.bstrVal, key);
    VariantHolder text;
    return TryChangeType(value, VT_BSTR, text) && KeyOfText(text.Get().bstrVal, key);
}

// A stable radix sort, a byte a pass from the lowest. A pass whose byte is
// the same in every key would move nothing and is skipped.
std::vector<unsigned> StableOrder(const std::vector<double>& numbers, bool ascending) {
    const auto n = static_cast<unsigned>(numbers.size());
    std::vector<NumberKey> keys(n), buffer(n);
    for (unsigned i = 0; i < n; ++i) keys[i] = {OrderedBits(numbers[i], ascending), i};
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t starts[257] = {};
        for (const NumberKey& key : keys) ++starts[(key.bits >> shift & 0xFF) + 1];
        if (std::find(starts + 1, starts + 257, std::size_t{n}) != starts + 257) continue;
        for (int digit = 0; digit < 256; ++digit) starts[digit + 1] += starts[digit];
        for (const NumberKey& key : keys) buffer[starts[key.bits >> shift & 0xFF]++] = key;
        keys.swap(buffer);
    }
    return Positions(keys);
}

std::vector<unsigned> StableOrder(const std::vector<std::string>& texts, bool ascending) {
    const auto n = static_cast<unsigned>(texts.size());
    std::vector<TextKey> keys(n);
    for (unsigned i = 0; i < n; ++i) keys[i] = {Prefix(texts[i]), i};
    const auto less = [&](const TextKey& a, const TextKey& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : texts[a.at] < texts[b.at];
    };
    if (ascending) std::stable_sort(keys.begin(), keys.end(), less);
    else std::stable_sort(keys.begin(), keys.end(), [&](const TextKey& a, const TextKey& b) { return less(b, a); });
    return Positions(keys);
}
