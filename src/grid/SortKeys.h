#pragma once
// What the list grid sorts numbers and texts by: one key per row, read once,
// and the order a stable sort by those keys gives. Comparing pairs of rows,
// each comparison reading two values, costs many times the sort itself.
//
// Numbers are the values as oleaut32 converts them to doubles. Texts are the
// bytes the class library's case-blind compare compares: the system code
// page's bytes with the ASCII letters folded to upper case, as unsigned bytes.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

// False when the value doesn't convert.
bool NumberSortKey(const VARIANT& value, double& number);
bool TextSortKey(const VARIANT& value, std::string& key);

// The positions of the keys in the order of a stable sort by them, ascending
// or descending: equal keys keep the order they came in either way. No
// number may be NaN, which orders against nothing.
std::vector<unsigned> StableOrder(const std::vector<double>& numbers, bool ascending);
std::vector<unsigned> StableOrder(const std::vector<std::string>& keys, bool ascending);
