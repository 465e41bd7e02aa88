#pragma once
// The taxpayer manager over the sample's persons.
#include "contracts/AnnualTax.h"

namespace standin {

ITaxNsrManager* NewTaxNsrManager();

}  // namespace standin
