// The sample's reports, agreements, batches and payments: a fault in any of
// them stops the whole load with a text that names it.
#include "SampleFile.h"
#include "StandInFixture.h"
#include "contracts/Declaration.h"

namespace {

using FilingSample = StandIn;

}  // namespace

// Each row swaps one piece of the sample text for a faulty one and gives the message expected for
// it. The faults run from single cells (a range, a code, a date, a number) through duplicate keys
// to links and sums between sections.
TEST_F(FilingSample, EveryFaultStopsTheWholeLoadWithATextThatNamesItsLine) {
    // Columns are parted by tabs, so a replacement keeps the tabs of the text it replaces;
    // otherwise later columns would shift and another check could answer first. The last value is
    // the section of the fault, or nullptr where the row gives none, as for a missing section. Two
    // examples: 2024-02-30 is refused because that February ends on the 29th, and 6900.00 turned
    // into 6800.00 leaves the items of PC202403-02-YF 100.00 short of the batch's YBTSE.
    const std::vector<SampleFault> faults = {
        {"境外人员年度申报表\t\t0\t0\t5", "境外人员年度申报表\t\t5\t0\t5", L"BBZT 列应为 0 到 3", L"DeclareReports"},
        {"R202403-01\t202403\t01", "R202403-01\t202403\t03", L"申报种类 03 不在代码表中", L"DeclareReports"},
        {"R202403-02-SC\t202403", "R202403-01\t202403", L"BBKEY R202403-01 重复", L"DeclareReports"},
        {"R202402-02\t202402", "R202402-02\t2024-02", L"SDYF 列“2024-02”不是所属期（yyyymm）", L"DeclareReports"},
        {"2024-03-20 10:15:00", "2024-02-30 10:15:00", L"FSSJ 列“2024-02-30 10:15:00”不是日期", L"DeclareReports"},
        {"175950.00\t\t0\t0\t\t\t0\t0", "175950.00\t\t0\t0\t\t\t1\t0",
         L"只有申报成功（BBZT 2，SBJG 3）的报表才能有待反馈的作废请求", L"DeclareReports"},
        {"境外人员年度申报表\t\t0\t0\t5\t", "境外人员年度申报表\t\t0\t0\t五\t", L"NSRS 列“五”不是整数", L"DeclareReports"},
        {"2052000.00", "2,052,000.00", L"SRZE 列“2,052,000.00”不是金额", L"DeclareReports"},
        {"91310115MA1K4XYZ8Q-ZY\t0", "91310115MA1K4XYZ8Q-ZY\tno", L"YXBZ 列“no”应为 0 或 1", L"Agreements"},
        {"PC202312-02\t202312\tR202312-02", "PC202312-02\t202312\tR202312-99",
         L"申报表 R202312-99 不在 [DeclareReports] 中", L"PayableBatches"},
        {"PC202312-02\t202312", "PC202312-02\t202311", L"所得月份与申报表 R202312-02 的不同", L"PayableBatches"},
        {"5640.00\t5640.00\t2024-01-15\t2", "5640.00\t5640.00\t2024-01-15\t1", L"JKZT 列应为 0 或 2",
         L"PayableBatches"},
        {"KKJE\tJKQX\tJKZT", "KKJ\tJKQX\tJKZT", L"缺少列 KKJE", L"PayableBatches"},
        {"2024-02-08\t5\t", "2024-02-08\t2\t", L"JKZT 列应为 1 或 5", L"PaymentHistory"},
        {"2024-03-10\t1\t3101150000001234", "2024-03-10\t1\t3101150000009999",
         L"三方协议 3101150000009999 不在 [Agreements] 中", L"PaymentHistory"},
        {"PC202303-01\t", "PC202312-02\t", L"PCKEY PC202312-02 重复", L"PaymentHistory"},
        {"PC202403-02-YF\t202403\tR202403-02-YF", "PC202403-02-YF\t202403\tR202403-02",
         L"申报表 R202403-02 已有缴款批次", nullptr},
        {"PC202401-02\t工资薪金所得", "PC202401-03\t工资薪金所得",
         L"批次 PC202401-03 不在 [PayableBatches] 或 [PaymentHistory] 中", L"CollectionItems"},
        {"2024-02-29\t2980.00", "2024-02-30\t2980.00", L"SKSSQ_Z 列“2024-02-30”不是日期", L"CollectionItems"},
        {"6900.00\t0\t2024-04-15", "6800.00\t0\t2024-04-15",
         L"（[PayableBatches]）：批次 PC202403-02-YF 的 YBTSE 不等于其征收品目 YBTSE 之和", nullptr},
        {"PC202312-02\t工资薪金所得\t20.00\t2023-01-01\t2023-12-31\t5640.00\t0\t2024-01-15\n", "",
         L"（[PayableBatches]）：批次 PC202312-02 没有征收品目", nullptr},
        {"\n[CollectionItems]\n", "\n[CollectionItem]\n", L"缺少段 [CollectionItems]", nullptr},
    };
    // Creating the declaration manager must fail for payment and agreement faults too, since one
    // load covers all the sections. The replacement text is printed to show which row went wrong.
    ExpectEachFaultStopsTheLoad(faults, [&](const SampleFault& fault, const std::wstring&) {
        EXPECT_FALSE(Create<IKESTRALODeclareManager>()) << fault.to;
    });
}
