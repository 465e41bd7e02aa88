#pragma once
// Comparing cell values for sorting and for the footer's minimum and maximum.
// Every compare answers -1, 0 or 1. A value that can't be read or converted
// compares equal to anything, so a sort over such values keeps its order and
// never relies on a strict order that isn't there.
#include <windows.h>
#include <oleauto.h>

// Both values as floating point.
int CompareNumeric(const VARIANT& a, const VARIANT& b);
// Both values as text, without case.
int CompareTextValues(const VARIANT& a, const VARIANT& b);
// As the values are: two texts as texts (with case), anything else as numbers.
int CompareValues(const VARIANT& a, const VARIANT& b);
