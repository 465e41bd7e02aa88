#pragma once
// The code dictionary over the sample's code tables.
#include "contracts/CodeLists.h"

namespace standin {

ICodeDict* NewCodeDict();

}  // namespace standin
