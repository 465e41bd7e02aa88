#pragma once
// The annual tax manager over the sample's annual records.
#include "contracts/AnnualTax.h"

namespace standin {

IKESTRALOTaxManager* NewAnnualTaxManager();

}  // namespace standin
