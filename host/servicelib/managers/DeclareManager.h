#pragma once
// The declaration manager over the sample's declaration reports.
#include "contracts/Declaration.h"

namespace standin {

IKESTRALODeclareManager* NewDeclareManager();

}  // namespace standin
