// The page-destroyed text as both sides of the contract write and read it.
#include "contracts/PageDestroyedText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

ModulePageForm* At(std::intptr_t address) { return reinterpret_cast<ModulePageForm*>(address); }

}  // namespace

TEST(PageDestroyedText, WritesTheCodeABarAndTheSignedAddress) {
    EXPECT_EQ(FormatPageDestroyedText("93100-04-01", At(4096)), "93100-04-01|4096");
    // An address above 2 GB, as a large-address-aware host hands out.
    EXPECT_EQ(FormatPageDestroyedText("93100", At(static_cast<std::intptr_t>(0x80001000u))), "93100|-2147479552");
    EXPECT_EQ(FormatPageDestroyedText("", At(16)), "|16");
}

TEST(PageDestroyedText, ReadsBackWhatWasWritten) {
    const struct {
        const char* funcCode;
        std::intptr_t address;
    } cases[] = {
        {"93100-04-01", 4096},
        {"93100", static_cast<std::intptr_t>(0x80001000u)},
        {"", 16},
        {"a|b", 32},  // a bar in the code: the identity is after the last one
    };
    for (const auto& c : cases) {
        const auto notice = ParsePageDestroyedText(FormatPageDestroyedText(c.funcCode, At(c.address)));
        ASSERT_TRUE(notice.has_value()) << c.funcCode;
        EXPECT_EQ(notice->funcCode, c.funcCode);
        EXPECT_EQ(notice->identity, At(c.address)) << c.funcCode;
    }
}

TEST(PageDestroyedText, OtherTextsNameNoPage) {
    for (const char* text : {"", "93100", "93100|", "93100|12a", "93100|+12", "93100| 12", "93100|99999999999"}) {
        EXPECT_FALSE(ParsePageDestroyedText(text).has_value()) << text;
    }
}
