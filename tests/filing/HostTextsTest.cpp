// The host's texts as the filing pages write them, on the stand-in's base
// functions, which can be made to fail.
#include "filing/HostTexts.h"

#include "common/ServicesFixture.h"
#include "frame/ServiceAccess.h"

namespace {

class HostTextsTest : public WithServices {
protected:
    void TearDown() override {
        services.FailOn(L"");
        ClearServiceCaches();
    }
};

}  // namespace

// An amount the clerk must read (a payment, a report's tax) never shows
// empty, nor stops the page, when the host's money formatter fails.
TEST_F(HostTextsTest, MoneyHasTwoDecimalsAlsoWhenTheHostsFormatterFails) {
    CY amount{}, refund{};
    amount.int64 = 84200000;
    refund.int64 = -12345;
    EXPECT_EQ(MoneyText(amount), L"8420.00");
    services.FailOn(L"FormatMoney");
    EXPECT_EQ(MoneyText(amount), L"8420.00");
    EXPECT_EQ(MoneyText(refund), L"-1.23");
}
