// The sample employer's data file: what the stand-in does with a file that
// can't be its sample.
#include "SampleFile.h"
#include "StandInFixture.h"

namespace {

using SampleLoad = StandIn;

}  // namespace

TEST_F(SampleLoad, EveryFaultStopsTheWholeLoadWithATextThatNamesIt) {
    const std::vector<SampleFault> faults = {
        {"CurrentPeriod\t202403", "CurrentPeriod\t202413", L"CurrentPeriod 的值“202413”无效", L"Settings"},
        {"2018-11-20", "2018-11-31", L"（[Persons]）：LHSJ 列“2018-11-31”不是日期（yyyy-mm-dd）"},
        {"P004\tE004", "P004\textra\tE004", L"[Persons] 每行应有10列，这一行有11列"},
        {"208\tJP8845678", "299\tJP8845678", L"证照类型 299 不在代码表中"},
        {"P005\tE005", "P004\tE005", L"NSRKEY P004 重复"},
        {"310101198001011234\t156\t\t1\t0\t0", "310101198001011234\t156\t\t1\t0\tyes", L"SFJWRY 列“yes”应为 0 或 1"},
        {"[Persons]", "[Persons", L"段名“[Persons”无效"},
        {"[Persons]", "[People]", L"缺少段 [Persons]"},
        {"[AnnualRecords]", "[WageMonths]", L"段 [WageMonths] 重复"},
        {"年度申报\tannual", "年度申报\t", L"缺少角色为 annual 的项"},
        {"# The sample employer", "stray\n# The sample employer", L"第1行：第一段之前不能有数据"},
        {"[PaymentHistory]", "[PaymentHistory]\n\xFF", L"不是 UTF-8 文本"},
        {"P003\t202301\tHK3101202200052", "P099\t202301\tHK3101202200052", L"NSRKEY P099 不是[Persons]中的人员"},
        {"P003\t202301\tHK3101202200052", "P003\t202313\tHK3101202200052", L"SDYF 列“202313”不是所属期（yyyymm）"},
        {"P001\t202302\tHK3101202200017", "P001\t202302\t", L"（[HealthPolicies]）：SYSBM 列不能为空"},
        {"2023-05-20", "2023-02-30", L"（[HealthPolicies]）：BDSXRQ 列“2023-02-30”不是日期（yyyy-mm-dd）"},
        {"YL31000020210208\t202305", "YL31000020210208\t2023-05", L"（[PensionOtherSources]）：SBKCYF 列“2023-05”不是所属期"},
        {"58213467\t12000.00", "58213467\t12,000", L"NDBF 列“12,000”不是金额"},
        {"HK3101202300035\t2023-02-01\t480.00\t40.00\t40.00",
         "HK3101202300035\t2023-02-01\t480.00\t40.00\t40.00\nP005\t202304\tHK36\t\t0\t0\t0",
         L"P005 202304 的明细超过5条"},
        {"NSRKEY\tSDYF\tSYYLZHBH", "NSRKEY\tSDYF\tZHBH", L"（[PensionPolicies]）：缺少列 SYYLZHBH"},
        {"[HealthOtherSources]", "[HealthOthers]", L"缺少段 [HealthOtherSources]"},
        {"\tYKJSE\n", "\tYNSE\n", L"（[WageMonths]）：列 YNSE 由系统计算，不能在数据文件中填写"},
        {"QTSYYLBX\tSKFDFS", "QTSYYLBX\tSKFDXX", L"（[WageMonths]）：未知的列 SKFDXX"},
        {"P004\t202301\t0101", "P099\t202301\t0101", L"行（[WageMonths]）：没有纳税人 P099"},
        {"P004\t202302\t0101", "P004\t202301\t0101", L"纳税人 P004 的 202301 所得项目 0101 重复"},
        {"P004\t202303\t0101", "P004\t202313\t0101", L"MXSDYF 列“202313”不是所属期（yyyymm）"},
        {"P004\t202301\t0101\t0\t31\t0\t0\t0\t28000", "P004\t202301\t0101\t0\t31\t0\t0\t0\t28,000",
         L"JNSDJNZF 列“28,000”不是金额"},
        {"R003\tP008\t202402", "R003\tP001\t202402", L"纳税人 P001 的同一种类、年度的记录重复"},
        {"R002\tP002\t202403\t01", "R002\tP002\t202403\t03", L"（[AnnualRecords]）：申报种类 03 不在代码表中"},
        {"R002\tP002", "R001\tP002", L"RECORDKEY R001 重复"},
        {"R006\t202312\t0101", "R009\t202312\t0101", L"（[AnnualRecordRows]）：没有年度申报记录 R009"},
        {"R006\t202312\t0101", "R006\t202212\t0101", L"所得月份 202212 不在申报年度 2023 内"},
        {"R003\t1\t", "R003\t4\t", L"（[AnnualServiceUnits]）：XH 应为 1 到 3"},
        // A record's declared mark says what the reports of its period and kind say.
        {"R003\tP008\t202402\t01\t2023\t0\t1", "R003\tP008\t202402\t01\t2023\t0\t0",
         L"DECLARED 为 0，但 [DeclareReports] 中所得月份 202402、申报种类 01 的报表已申报成功", L"AnnualRecords"},
        {"R002\tP002\t202403\t01\t2023\t0\t0", "R002\tP002\t202403\t01\t2023\t0\t1",
         L"DECLARED 为 1，但 [DeclareReports] 中没有所得月份 202403、申报种类 01 申报成功的报表", L"AnnualRecords"},
        {"R003\tP008\t202402\t01", "R003\tP008\t202403\t01",
         L"DECLARED 为 1，但 [DeclareReports] 中没有所得月份 202403、申报种类 01 申报成功的报表", L"AnnualRecords"},
    };
    ExpectEachFaultStopsTheLoad(faults, [&](const SampleFault& fault, const std::wstring& error) {
        // Nothing of the file, and nothing of the sample before it, is served.
        EXPECT_FALSE(Create<ITaxNsrManager>()) << fault.to;
        EXPECT_EQ(FactoryError(), error);
        EXPECT_FALSE(services.SetSetting(L"CurrentPeriod", L"202404"));
    });
}

TEST_F(SampleLoad, MissingOrEmptyFileRefusesTheConfigurationWithItsReason) {
    TempDir folder;
    WriteBytes(folder.Path() + L"Empty.txt", "");
    WriteBytes(folder.Path() + L"Comments.txt", "\xEF\xBB\xBF# nothing but a comment\r\n\r\n");
    const struct {
        std::wstring path, expected;
    } cases[] = {
        {folder.Path() + L"Missing.txt", L"找不到示例数据文件：" + folder.Path() + L"Missing.txt"},
        {folder.Path() + L"Empty.txt", L"示例数据文件“Empty.txt”为空"},
        {folder.Path() + L"Comments.txt", L"示例数据文件“Comments.txt”为空"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(services.LoadData(c.path));
        EXPECT_EQ(FactoryError(), c.expected);
        EXPECT_FALSE(factory->LoadServiceConfig(folder.Path().c_str(), "[Service]\r\n", nullptr));
        EXPECT_EQ(FactoryError(), c.expected);
    }
    ASSERT_TRUE(services.LoadData(L""));
    EXPECT_TRUE(factory->LoadServiceConfig(folder.Path().c_str(), "[Service]\r\n", nullptr));
}

TEST_F(SampleLoad, ResetLoadsTheSampleAfreshAndSettingsChangeOnlyWhatFits) {
    ComPtr<ICurrentPeriod> period = Global(&IGlobalAccess::GetCurrentPeriod);
    ASSERT_TRUE(period);
    auto current = [&] { return AskText([&](BSTR* t) { return period->GetCurrentPeriod(t); }).text; };
    EXPECT_EQ(current(), L"202403");
    EXPECT_TRUE(services.SetSetting(L"CurrentPeriod", L"202412"));
    EXPECT_EQ(current(), L"202412");
    EXPECT_FALSE(services.SetSetting(L"CurrentPeriod", L"2024-12"));
    EXPECT_FALSE(services.SetSetting(L"NoSuchSetting", L"1"));
    EXPECT_EQ(current(), L"202412");
    services.Reset();
    EXPECT_EQ(current(), L"202403");
}
