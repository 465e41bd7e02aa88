#pragma once
// The layouts of the payment pages' spreadsheet exports, by kind key:
//   "JKMX"     the payable batches, each followed by its collection items;
//   "LSCX_PC"  the payments made;
//   "LSCX_MX"  the collection items of one payment.
// The first row holds the captions the pages give their columns.
#include <string>
#include <vector>

#include "contracts/BusinessObjects.h"

namespace standin {

class DeclareReports;

// Raises Refused for another kind key, or for items of another kind than the
// layout lists.
std::vector<std::vector<std::wstring>> ExportRows(const std::wstring& kindKey, IItems& items,
                                                  const DeclareReports& reports);

}  // namespace standin
