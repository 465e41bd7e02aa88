// The agreement chooser and the feedback wait on their own, as the payment
// page opens them: real windows in their modal loops, the clerk's clicks
// from a thread timer, the stand-in's agreements and batches.
#include <gtest/gtest.h>

#include <set>

#include "FilingPageStage.h"
#include "entry/HostCalls.h"
#include "filing/AutoFeedback.h"
#include "filing/KESTRALOTaxPayChooseView.h"
#include "filing/SampleEdit.h"
#include "frame/ServiceAccess.h"
#include "ui/DialogRunner.h"

namespace {

using Texts = std::vector<std::wstring>;

using ChooserSteps = DialogHand<Tfrm_PayTaxChoose>;

std::vector<CheckState> Ticks(Tfrm_PayTaxChoose& dialog) {
    VirtualTree& grid = *dialog.Grid().Frame().vstMain;
    std::vector<CheckState> ticks;
    for (unsigned i = 0; i < grid.RootNodeCount(); ++i) ticks.push_back(grid.GetCheckState(grid.RootChild(i)));
    return ticks;
}

void TickRow(Tfrm_PayTaxChoose& dialog, unsigned row) {
    VirtualTree& grid = *dialog.Grid().Frame().vstMain;
    const RECT cell = grid.CellRect(grid.RootChild(row), 0);
    ClickAt(grid.Handle(), POINT{cell.left + 8, (cell.top + cell.bottom) / 2});
}

const std::vector<CheckState> kFirst{CheckState::Checked, CheckState::Unchecked};
const std::vector<CheckState> kSecond{CheckState::Unchecked, CheckState::Checked};
const std::vector<CheckState> kNone{CheckState::Unchecked, CheckState::Unchecked};

class PayDialogs : public FilingPageStage {
protected:
    void SetUp() override {
        FilingPageStage::SetUp();
        manager = KESTRALOTaxPayManager();
        ASSERT_TRUE(manager);
    }
    // The agent's valid agreements, and the period's batch to pay.
    void Prepare() {
        ComPtr<ITaxPayG3XYItems> all;
        ASSERT_EQ(manager->GetAgreements(all.Put(), nullptr), 0);
        manager->NewAgreementList(agreements.Put());
        for (LONG i = 0; i < all->GetCount(); ++i) {
            ComPtr<ITaxPayG3XYItem> agreement = ItemAs<ITaxPayG3XYItem>(*all.Get(), i);
            if (agreement->IsValid()) agreements->AddItem(agreement.Get());
        }
        ComPtr<ITaxPayG3PCItems> payable;
        ASSERT_EQ(manager->QueryPayableBatches(payable.Put(), nullptr, nullptr), 0);
        manager->NewBatchList(batches.Put());
        batches->AddItem(ItemAs<ITaxPayG3PCItem>(*payable.Get(), 0).Get());
        services.ClearRecords();
    }
    Texts Calls(const std::wstring& prefix) const { return WithPrefix(services.Calls(), prefix); }

    ComPtr<IKESTRALOTaxPayManager> manager;
    ComPtr<ITaxPayG3XYItems> agreements;
    ComPtr<ITaxPayG3PCItems> batches;
};

TEST_F(PayDialogs, TheChooserListsTheAgreementsAndATickTakesThePlaceOfTheOneBefore) {
    Prepare();
    std::vector<std::vector<CheckState>> seen;
    Texts cells, footer;
    std::wstring amount;
    ChooserSteps steps(PayTaxChooseDecisions::kTitle, {
        [&](Tfrm_PayTaxChoose& d) {
            seen.push_back(Ticks(d));
            amount = d.lblJE->Caption();
            footer = d.Grid().FooterValues();
            for (const wchar_t* key : {L"SFXYH", L"KHYH", L"ZHMC", L"JKZH"})
                cells.push_back(PayTaxChooseDecisions::CellText(d.Grid().Rows[1].Get(), key));
            TickRow(d, 1);
            return true;
        },
        [&](Tfrm_PayTaxChoose& d) {
            seen.push_back(Ticks(d));
            TickRow(d, 0);
            return true;
        },
        [&](Tfrm_PayTaxChoose& d) {
            seen.push_back(Ticks(d));
            // Unticking the only ticked one leaves none, and nothing selected.
            TickRow(d, 0);
            return true;
        },
        [&](Tfrm_PayTaxChoose& d) {
            seen.push_back(Ticks(d));
            EXPECT_EQ(d.Grid().GetSelectedRows().size(), 0u);
            ClickControl(d.btnCancel);
            return true;
        },
    });
    EXPECT_FALSE(ShowPayTaxChoose(agreements.Get(), batches));
    EXPECT_EQ(steps.done, 4u);
    EXPECT_EQ(seen, (std::vector<std::vector<CheckState>>{kFirst, kSecond, kFirst, kNone}));
    EXPECT_EQ(amount, L"8420.00元");
    EXPECT_EQ(cells, (Texts{L"3101150000005678", L"招商银行上海分行营业部", L"示例外资科技（上海）有限公司",
                            L"121908765410201"}));
    ASSERT_GE(footer.size(), 2u);
    EXPECT_EQ(footer[1], L"记录数：2");
    // Cancel asked the host nothing.
    EXPECT_EQ(Calls(L"PayTax"), Texts{});
    EXPECT_EQ(Calls(L"ShowMsg"), Texts{});
}

TEST_F(PayDialogs, WithoutTheAgentsAgreementNothingIsTickedAndConfirmingAsksForOne) {
    TempDir folder;
    WriteBytes(folder.Path() + L"sample.txt", SampleWith("Agent", [](std::vector<std::string>& item) {
                   if (item[0] == "MatchKey") item[1] = "NO-AGREEMENT-OF-OURS";
               }));
    ASSERT_TRUE(services.LoadData(folder.Path() + L"sample.txt"));
    Prepare();
    std::vector<CheckState> ticks;
    bool stillOpen = false;
    ChooserSteps steps(PayTaxChooseDecisions::kTitle, {
        [&](Tfrm_PayTaxChoose& d) {
            ticks = Ticks(d);
            ClickControl(d.btnOK);
            return true;
        },
        [&](Tfrm_PayTaxChoose& d) {
            stillOpen = true;
            ClickControl(d.btnCancel);
            return true;
        },
    });
    EXPECT_FALSE(ShowPayTaxChoose(agreements.Get(), batches));
    EXPECT_EQ(ticks, kNone);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Calls(L"ShowMsg"), (Texts{L"ShowMsg\t请选择一条三方协议。\t0"}));
    EXPECT_EQ(Calls(L"PayTax"), Texts{});
}

TEST_F(PayDialogs, OfTwoAgreementsOfTheAgentOnlyTheFirstStartsTicked) {
    TempDir folder;
    WriteBytes(folder.Path() + L"sample.txt", SampleWith("Agreements", [](std::vector<std::string>& agreement) {
                   agreement[4] = "91310115MA1K4XYZ8Q";
               }));
    ASSERT_TRUE(services.LoadData(folder.Path() + L"sample.txt"));
    Prepare();
    ASSERT_EQ(agreements->GetCount(), 2);
    std::vector<CheckState> ticks;
    std::size_t selected = 0;
    ChooserSteps steps(PayTaxChooseDecisions::kTitle, [&](Tfrm_PayTaxChoose& d) {
        ticks = Ticks(d);
        selected = d.Grid().GetSelectedRows().size();
        ClickControl(d.btnCancel);
        return true;
    });
    EXPECT_FALSE(ShowPayTaxChoose(agreements.Get(), batches));
    EXPECT_EQ(ticks, kFirst);
    EXPECT_EQ(selected, 1u);
}

TEST_F(PayDialogs, ConfirmingPaysUnderTheTickedAgreementAndAFailedPaymentSaysWhy) {
    const struct {
        const char* name;
        bool fail;
        bool answer;
        Texts paid;
        std::size_t shown;
    } cases[] = {
        {"paid", false, true, {L"PayTax\t3101150000005678\tPC202403-02-YF"}, 0},
        {"refused", true, false, {}, 1},
    };
    for (const auto& c : cases) {
        services.Reset();
        Prepare();
        if (c.fail) services.FailOn(L"PayTax");
        ChooserSteps steps(PayTaxChooseDecisions::kTitle, {
            [&](Tfrm_PayTaxChoose& d) {
                TickRow(d, 1);
                return true;
            },
            [&](Tfrm_PayTaxChoose& d) {
                ClickControl(d.btnOK);
                return true;
            },
        });
        ITaxPayG3PCItems* before = batches.Get();
        EXPECT_EQ(ShowPayTaxChoose(agreements.Get(), batches), c.answer) << c.name;
        EXPECT_EQ(Calls(L"PayTax"), c.paid) << c.name;
        EXPECT_EQ(Calls(L"ShowMsg").size(), c.shown) << c.name;
        // The page's own list, refilled by the payment.
        EXPECT_EQ(batches.Get(), before);
        if (c.answer) {
            EXPECT_EQ(ItemAs<ITaxPayG3PCItem>(*batches.Get(), 0)->GetPaymentState(), kPaymentUnconfirmed);
        }
    }
}

TEST_F(PayDialogs, TheWaitClosesOnTheTickAfterItsTotalShowingAFullBar) {
    const struct {
        const wchar_t* total;
        int ticks;
        std::set<std::wstring> percents;
    } cases[] = {
        {L"3", 4, {L"请稍后（0%）", L"请稍后（33%）", L"请稍后（66%）", L"请稍后（100%）"}},
        {L"0", 1, {L"请稍后（0%）", L"请稍后（100%）"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(services.SetSetting(L"FeedbackTicks", c.total));
        std::set<std::wstring> percents;
        std::wstring hint;
        DialogHand<Tfrm_AutoFeedback> watch(Tfrm_AutoFeedback::kTitle, [&](Tfrm_AutoFeedback& d) {
            percents.insert(d.lbl3->Caption());
            hint = d.lbl2->Caption();
            return false;
        });
        int ticks = 0, bar = -1, frame = 0;
        std::wstring last;
        DialogSteps<Tfrm_AutoFeedback> run;
        run.read = [&](Tfrm_AutoFeedback& d, int) {
            ticks = d.Progress().Ticks();
            last = d.lbl3->Caption();
            bar = d.imgProcessInner->Width();
            frame = d.imgProcessOuter->Width();
        };
        const DWORD start = GetTickCount();
        EXPECT_EQ(RunDialog(run), modal::Ok);
        EXPECT_GE(GetTickCount() - start, static_cast<DWORD>(c.ticks * 1000 - 300)) << c.ticks;
        percents.insert(last);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(last, L"请稍后（100%）");
        EXPECT_EQ(bar, frame);
        EXPECT_EQ(frame, 367);
        EXPECT_EQ(percents, c.percents) << c.ticks;
        EXPECT_EQ(hint, L"您的缴款请求已接收成功，正在为你获取缴款结果。");
    }
}

}  // namespace
