#include <gtest/gtest.h>

#include "frame/ParamText.h"

TEST(ParamText, SetParamValueCases) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"", L"ChannelCanVisible", L"1", L"ChannelCanVisible=1"},
        {L"A=1;ChannelCanVisible=0;B=2", L"ChannelCanVisible", L"1", L"A=1;ChannelCanVisible=1;B=2;"},
        {L"A=1", L"B", L"x=y", L"A=1;B=x&eq%y"},
        {L"A=1;", L"B", L"p;q", L"A=1;B=p&lim%q"},
        {L"A=1;b=2", L"B", L"3", L"A=1;B=3;"},          // names match ignoring case
        {L"A=1;B=2;C=3", L"B", L"", L"A=1;C=3;"},        // an empty value removes the item
        {L"A=1;;B=2", L"A", L"9", L"A=9;B=2;"},          // empty items go
        {L"flag;A=1", L"A", L"2", L"flag;A=2;"},         // an item without "=" stays as it is
        {L"=v;A=1", L"", L"x", L"=x;A=1;"},              // an empty name is a name like any other
        {L"A=1", L"C", L"", L"A=1;C="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetParamValue(c.text, c.name, c.value), c.expected) << c.text << L" / " << c.name;
}

TEST(ParamText, GetParamValueCases) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"A=1;SERVICEDLL=c:\\x\\s.dll;B=2", L"SERVICEDLL", L"c:\\x\\s.dll"},
        {L"MYSERVICEDLL=d.dll", L"SERVICEDLL", L"d.dll"},  // found inside a longer name
        {L"servicedll=d.dll", L"SERVICEDLL", L""},         // the search matches case
        {L"A=x&eq%y", L"A", L"x&eq%y"},                    // no unescaping
        {L"A=", L"A", L""},
        {L"A=1", L"", L""},
        {L"", L"A", L""},
        {L"A=1=2;B", L"A", L"1=2"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetParamValue(c.text, c.name), c.expected) << c.text;
}

TEST(ParamText, SplitAndReplace) {
    std::vector<std::wstring> list{L"keep"};
    SplitToStrings(L";a;;b;", L';', list);
    EXPECT_EQ(list, (std::vector<std::wstring>{L"keep", L"a", L"b"}));

    EXPECT_EQ(ReplaceAll(L"aXbxc", L"x", L"-", true), L"aXb-c");
    EXPECT_EQ(ReplaceAll(L"aXbxc", L"x", L"-", false), L"a-b-c");
    EXPECT_EQ(ReplaceAll(L"aaa", L"aa", L"b", true), L"ba");
    EXPECT_EQ(EscapeParamValue(L"a=b;c&eq%"), L"a&eq%b&lim%c&eq%");
}
