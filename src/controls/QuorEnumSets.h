#pragma once
// The small enumerations the control collection's painters and panels share,
// and the sets of them: frame styles and the sides a frame is drawn on.
#include <cstdint>
#include <initializer_list>
#include <string>

// A set of a small enumeration, one bit per value in declaration order.
template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> items) {
        for (E item : items) bits_ |= Bit(item);
    }
    static constexpr EnumSet FromBits(std::uint32_t bits) {
        EnumSet set;
        set.bits_ = bits;
        return set;
    }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Contains(E item) const { return (bits_ & Bit(item)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr EnumSet With(E item) const { return FromBits(bits_ | Bit(item)); }
    constexpr EnumSet Without(E item) const { return FromBits(bits_ & ~Bit(item)); }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr std::uint32_t Bit(E item) { return 1u << static_cast<unsigned>(item); }
    std::uint32_t bits_ = 0;
};

enum class TFrameStyleEx : std::uint8_t {
    fsNone,
    fsFlat,
    fsGroove,
    fsBump,
    fsLowered,
    fsButtonDown,
    fsRaised,
    fsButtonUp,
    fsStatus,
    fsPopup,
    fsFlatBold,
    fsFlatRounded,
};
// The frame controller's styles: the same values, stopping at fsFlatBold.
using TFrameStyle = TFrameStyleEx;

// Bit 0 left, bit 1 top, bit 2 right, bit 3 bottom.
enum class TSide : std::uint8_t { sdLeft, sdTop, sdRight, sdBottom };
using TSides = EnumSet<TSide>;
inline constexpr TSides AllSides{TSide::sdLeft, TSide::sdTop, TSide::sdRight, TSide::sdBottom};

// "fsLowered" and its kin to the style; false for any other text.
bool FrameStyleFromName(const std::wstring& name, TFrameStyleEx& style);
