// The orders the grid's keyed sorts give, against a plain stable sort of the
// same keys; and the numbers it reads without oleaut32.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "grid/SortKeys.h"
#include "grid/VariantHolder.h"

namespace {

// A repeatable scramble of a pool of keys, with plenty of equal keys.
template <class Key>
std::vector<Key> Scrambled(const std::vector<Key>& pool, std::size_t count) {
    std::vector<Key> keys;
    unsigned seed = 7;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps, so each run gives the same sequence. With 32-bit unsigned,
        // seed 7 becomes 3429651764; shifted right by 8 that is 13397077, which picks index 1 from
        // a pool of 18. The shift drops the low bits, which repeat with short periods in this kind
        // of generator.
        seed = seed * 1103515245u + 12345u;
        keys.push_back(pool[(seed >> 8) % pool.size()]);
    }
    return keys;
}

template <class Key>
std::vector<unsigned> ReferenceOrder(const std::vector<Key>& keys, bool ascending) {
    // The result holds positions, not keys, so a swap of two equal keys is visible to the caller.
    std::vector<unsigned> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
        // Descending swaps the operands instead of reversing the ascending order, so equal keys
        // keep their input order both ways. Keys 5, 5, 1 descending give 0, 1, 2; a reversed
        // ascending order would give 1, 0, 2.
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    return order;
}

TEST(GridSortKeys, NumbersOrderAsAStableSortOfThem) {
    const double infinity = std::numeric_limits<double>::infinity();
    // 0.0 and -0.0 differ in their bits but compare equal, so they must stay in input order.
    // 1e-310 is subnormal. NaN has no place here, because std::stable_sort needs a consistent
    // ordering.
    const std::vector<double> pool = {0.0,  -0.0,   1.0,    -1.0,    0.5,     -0.5,   1e300,   -1e300,
                                      1e-310, -1e-310, infinity, -infinity, 123456.78, 2.0, 3.0, -7.25,
                                      4294967296.0, -4294967296.0};
    for (std::size_t count : {0u, 1u, 2u, 3000u}) {
        const std::vector<double> numbers = Scrambled(pool, count);
        for (bool ascending : {true, false})
            EXPECT_EQ(StableOrder(numbers, ascending), ReferenceOrder(numbers, ascending))
                << count << (ascending ? " ascending" : " descending");
    }
}

// The reference compares bytes as unsigned, so 0x80 follows 0x7F even where char is signed, and a
// prefix comes before the longer text: "AB", then "AB\0", then "AB\0C". Those two need explicit
// lengths, or the literal would end at its first zero byte.
TEST(GridSortKeys, TextsOrderAsAStableSortOfTheirBytes) {
    // Keys that share their first eight bytes, that end in or hold zero
    // bytes, and bytes above 0x7F (the code page's double-byte characters).
    const std::vector<std::string> pool = {"",
                                           "A",
                                           "AB",
                                           std::string("AB\0", 3),
                                           std::string("AB\0C", 4),
                                           "ABCDEFGH",
                                           "ABCDEFGH1",
                                           "ABCDEFGH2",
                                           "ABCDEFGG9",
                                           "\x7F",
                                           "\x80",
                                           "\xD5\xC5\xC8\xFD",
                                           "\xC0\xEE\xCB\xC4",
                                           "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
    for (std::size_t count : {0u, 1u, 3000u}) {
        const std::vector<std::string> texts = Scrambled(pool, count);
        for (bool ascending : {true, false})
            EXPECT_EQ(StableOrder(texts, ascending), ReferenceOrder(texts, ascending))
                << count << (ascending ? " ascending" : " descending");
    }
}

TEST(GridSortKeys, NumbersReadAsOleautConvertsThem) {
    // CY counts ten-thousandths, so 123456 stands for 12.3456.
    const VariantHolder values[] = {VariantHolder::Int(std::numeric_limits<LONG>::min()), VariantHolder::Int(-1),
                                    VariantHolder::Int(std::numeric_limits<LONG>::max()), VariantHolder::Double(-0.0),
                                    VariantHolder::Double(1e-310), VariantHolder::Text(L"12.5"),
                                    VariantHolder::Currency(CY{123456})};
    for (const VariantHolder& value : values) {
        double number = 0;
        ASSERT_TRUE(NumberSortKey(value.Get(), number)) << value.Type();
        const double converted = ChangeType(value.Get(), VT_R8).Get().dblVal;
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&number, &converted, sizeof number), 0) << value.Type() << " " << number;
    }
    double number = 0;
    // Text that is no number and a null variant are both refused through the return value, without
    // raising.
    EXPECT_FALSE(NumberSortKey(VariantHolder::Text(L"x").Get(), number));
    EXPECT_FALSE(NumberSortKey(VariantHolder::Null().Get(), number));
}

}  // namespace
