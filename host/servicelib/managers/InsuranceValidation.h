#pragma once
// The stand-in's checks of one month's insurance details, as the managers'
// ValidateInsuranceSummary answers them.
//
// Commercial health insurance, each policy ("第n条保单：") that is not wholly
// blank (no code, no date, no amounts): a tax-preference code, not the code of
// an earlier policy; no negative amount; an effective date not after the
// income month. Then the month's total deduction at most 200.00 (the monthly
// limit).
//
// Tax-deferred pension insurance, each deduction ("明细n：", so that the
// message's third character is the row's number) that is not wholly blank (no
// account, no check code, no amounts): an account number; a declared
// deduction month "yyyymm" not after the income month; a check code of
// digits; no negative amount. Then the month's total deduction at most
// 1000.00 (the monthly limit) and at most the record's value for the month
// when that is above 0.
//
// Either kind refuses more than kInsuranceDetailLimit details and an income
// month that is no "yyyymm". The first fault refuses (kValidateRefused) with
// the key of its field; with none, a total that differs from the month row's
// amount is accepted with a message (kValidateWithMessage); else accepted (0).
// `further` lists every fault and note, one a line.
#include <string>
#include <vector>

#include "host/servicelib/data/Fields.h"
#include "host/servicelib/store/Insurance.h"

namespace standin {

struct ValidationAnswer {
    int answer = 0;
    std::wstring key;
    std::wstring message;
    std::wstring further;
};

ValidationAnswer ValidateInsuranceDetails(InsuranceKind kind, const std::vector<const Fields*>& details,
                                          const std::wstring& month, CY rowAmount, CY monthValue);

}  // namespace standin
