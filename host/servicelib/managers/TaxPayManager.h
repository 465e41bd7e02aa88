#pragma once
// The tax payment manager over the sample's batches, agreements and payments.
#include "contracts/TaxPayment.h"

namespace standin {

IKESTRALOTaxPayManager* NewTaxPayManager();

}  // namespace standin
