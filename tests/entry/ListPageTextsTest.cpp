// The list page's and the check-results list's plain texts: combo items from
// code lists, months out of their combo text, the country type-ahead, the
// spreadsheet path rules and the check-results file's layout.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/FakeCom.h"
#include "entry/CountryTypeAhead.h"
#include "entry/KESTRALOViewDecisions.h"
#include "entry/KESTSBErrListDecisions.h"
#include "grid/VSTColumns.h"
#include "platform/AnsiText.h"
#include "platform/ModuleError.h"
#include "ui/SpreadsheetPath.h"

using Lines = std::vector<std::wstring>;

// Most tests here run a table of inputs through a text rule of the list page, with edge cases such
// as empty text, stray blanks and repeated signs next to the plain ones. The last test builds
// columns, rows and a small value object and compares the whole check-results text, so separators
// and line ends count too. PlainRow and TableValues exist for that test: a row is nothing but an
// address, and the value object looks up each cell by that address and the column's key.
TEST(ListPageTexts, CodeListTextsBecomeComboItems) {
    const struct {
        const wchar_t* text;
        Lines lines;
    } cases[] = {
        {L"", {}},
        {L"年度申报\r\n离职离境清算", {L"年度申报", L"离职离境清算"}},
        {L"美国\r\n日本\r\n", {L"美国", L"日本"}},
        {L"美国\n日本", {L"美国", L"日本"}},
        {L"\r\n美国", {L"", L"美国"}},
    };
    // A line break at the end adds no empty item, but one at the start does. A bare line feed
    // splits just like the CR LF pair.
    for (const auto& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << c.text;

    EXPECT_EQ(WithAllItem(L"年度申报\r\n离职离境清算"), (Lines{L"全部", L"年度申报", L"离职离境清算"}));
    // Text of blanks and line breaks alone counts as empty, so no blank entry follows the "all"
    // item.
    EXPECT_EQ(WithAllItem(L"  \r\n "), Lines{L"全部"});
    EXPECT_EQ(WithAllItem(L""), Lines{L"全部"});
}

TEST(ListPageTexts, MonthsLoseEveryYearAndMonthSign) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2024年03月", L"202403"}, {L" 2023年12月 ", L"202312"}, {L"", L""},
        {L"年月", L""},             {L"2024年年03月月", L"202403"}, {L"－请选择－", L"－请选择－"},
    };
    // The signs are removed wherever and however often they stand, and outer blanks go too. Other
    // text, like the "please choose" entry, passes unchanged, so the result isn't always a month.
    for (const auto& [text, month] : cases) EXPECT_EQ(MonthOfComboText(text), month) << text;
    // Only the outer blanks, tabs and line breaks go; the one inside stays.
    EXPECT_EQ(Trimmed(L" \t美 国\r\n"), L"美 国");
}

TEST(CountryTypeAhead, OffersTheNamesThatContainTheTypedTextAsTyped) {
    CountryTypeAhead typeAhead;
    typeAhead.SetNames({L"Japan", L"美国", L"German", L"美属萨摩亚", L"japanese"});
    const Lines all = typeAhead.Names();
    ASSERT_EQ(all.size(), 5u);
    // Sorted without regard to case: the two Japans stand together.
    const auto japan = std::find(all.begin(), all.end(), L"Japan");
    ASSERT_NE(japan, all.end());
    ASSERT_NE(japan + 1, all.end());
    EXPECT_EQ(*(japan + 1), L"japanese");

    EXPECT_EQ(typeAhead.Matching(L"美"), (Lines{L"美国", L"美属萨摩亚"}));
    // The typed text is trimmed before the search.
    EXPECT_EQ(typeAhead.Matching(L" 美国 "), Lines{L"美国"});
    EXPECT_EQ(typeAhead.Matching(L"Jap"), Lines{L"Japan"});
    // Matching minds the case although the sorting doesn't: "jap" finds only "japanese", and "Jap"
    // only "Japan".
    EXPECT_EQ(typeAhead.Matching(L"jap"), Lines{L"japanese"});
    EXPECT_TRUE(typeAhead.Matching(L"法").empty());
    // Blank input is no filter and offers the full list in its sorted order.
    EXPECT_EQ(typeAhead.Matching(L"  "), all);
}

TEST(CountryTypeAhead, ArrowsMoveOneStepWithinTheList) {
    const struct {
        int current, step, count, moved;
    } cases[] = {{0, 1, 3, 1}, {2, 1, 3, 2}, {0, -1, 3, 0}, {2, -1, 3, 1}, {-1, 1, 3, 0}, {0, 1, 0, -1}};
    // The position stops at both ends and doesn't wrap: 2 plus 1 in a list of 3 stays 2. From no
    // selection, -1, one step down gives 0, and an empty list gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(CountryTypeAhead::Moved(c.current, c.step, c.count), c.moved) << c.current << " " << c.step;
}

TEST(SpreadsheetPath, XlsIsAppendedUnlessTheNameEndsInItInAnyCase) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\out\\清算", L"C:\\out\\清算.xls"},         {L"C:\\out\\清算.xls", L"C:\\out\\清算.xls"},
        {L"C:\\out\\清算.XLS", L"C:\\out\\清算.XLS"},     {L"C:\\out\\清算.txt", L"C:\\out\\清算.txt.xls"},
        {L"C:\\out.d\\清算", L"C:\\out.d\\清算.xls"},     {L"C:\\out\\清算.xlsx", L"C:\\out\\清算.xlsx.xls"},
    };
    // Only a final ".xls" counts, so ".xlsx" becomes ".xlsx.xls", and a dot in a folder name
    // changes nothing.
    for (const auto& [path, withExtension] : cases) EXPECT_EQ(WithSpreadsheetExtension(path), withExtension) << path;
    // The message shows the file name without its folder.
    EXPECT_EQ(FileInUseMessage(L"C:\\out\\清算.xls"), L"\"清算.xls\"文件正在被使用，请先关闭该文件，再进行本操作。");
}

namespace {

// A row the value object below knows by its address.
class PlainRow : public FakeCom<IUnknown> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override { return AnswerAny<IUnknown>(id, object); }
};

// Values by row and key; a key it doesn't hold raises, as the host's value
// object does for a record without that field.
class TableValues : public FakeCom<IPropValueObject> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IPropValueObject>(id, object);
    }
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override {
        // The row's address is part of the key, so two rows without any content of their own still
        // have separate values.
        const auto found = values.find({row, key});
        if (found == values.end()) throw ModuleError(L"GetValueByName failed (0x80070057)");
        VariantInit(value);
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(found->second.c_str());
    }
    void __stdcall SetValue(RowRef, const wchar_t*, const VARIANT*) override {}
    std::map<std::pair<IUnknown*, std::wstring>, std::wstring> values;
};

}  // namespace

TEST(CheckResultsFile, CaptionsThenOneLineARowWithTabsAndCrLf) {
    TVSTColumns columns;
    // A hidden column comes first: it must add neither a caption nor a tab to any line.
    columns.Add().SetVisible(false);
    const std::pair<const wchar_t*, const wchar_t*> keyed[] = {{L"工号", L"GH"}, {L"姓名", L"XM"}, {L"错误信息", L"ERRORMSG"}};
    for (const auto& [caption, key] : keyed) {
        TVSTColumn& column = columns.Add();
        column.SetCaption(caption);
        column.SetFieldName(key);
    }
    PlainRow first, second;
    TableValues values;
    values.values = {{{&first, L"GH"}, L"E010"},
                     {{&first, L"XM"}, L"王五"},
                     {{&first, L"ERRORMSG"}, L"纳税人需为[境外人员]。"},
                     {{&second, L"ERRORMSG"}, L""}};
    GridRows rows{GridRow(&first), GridRow(&second)};

    const std::wstring text = KESTSBErrListDecisions::ResultsFileText(columns, rows, values);
    // The second row's work number and name can't be read: empty, and the
    // line goes on.
    EXPECT_EQ(text, L"工号\t姓名\t错误信息\r\nE010\t王五\t纳税人需为[境外人员]。\r\n\t\t\r\n");
    // The two characters take two bytes each in that code page, and the tab stays one byte.
    EXPECT_EQ(ToAnsi(L"工号\t"), "\xB9\xA4\xBA\xC5\x09") << "the file speaks code page 936";
    rows.clear();
}
