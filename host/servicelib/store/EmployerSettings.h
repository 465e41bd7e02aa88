#pragma once
// The employer's settings ([Settings]) and its withholding agent ([Agent]),
// both tables of the columns Name and Value. Every name the part knows can
// also be changed by StandIn_SetSetting with the same name and value text.
#include <string>

#include "host/servicelib/store/Store.h"

namespace standin {

// [Settings]: CurrentPeriod (yyyymm, required), SendCountdown, FeedbackTicks
// (seconds, 0 or more), PaymentMode (integer), PensionColumnVisible (0 or 1),
// TargetFuncCode (text). A name left out keeps its default.
class EmployerSettings final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;
    int ApplySetting(const std::wstring& name, const std::wstring& value) override;

    const std::wstring& CurrentPeriod() const { return currentPeriod_; }
    int CurrentYear() const;
    int CurrentMonth() const;
    int SendCountdown() const { return sendCountdown_; }
    int FeedbackTicks() const { return feedbackTicks_; }
    int PaymentMode() const { return paymentMode_; }
    bool PensionColumnVisible() const { return pensionColumnVisible_; }
    const std::wstring& TargetFuncCode() const { return targetFuncCode_; }

private:
    bool Take(const std::wstring& name, const std::wstring& value);

    std::wstring currentPeriod_;
    int sendCountdown_ = 60;
    int feedbackTicks_ = 30;
    int paymentMode_ = 0;
    bool pensionColumnVisible_ = true;
    std::wstring targetFuncCode_;
};

// [Agent]: Name, TaxNo, MatchKey (the text of the agent's own agreement),
// AnnuityAllowed, DeptMode (integers), DeptDeclareOn (0 or 1), DeptName.
// Name and TaxNo are required.
class Agent final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;
    int ApplySetting(const std::wstring& name, const std::wstring& value) override;

    const std::wstring& Name() const { return name_; }
    const std::wstring& TaxNo() const { return taxNo_; }
    const std::wstring& MatchKey() const { return matchKey_; }
    int AnnuityAllowed() const { return annuityAllowed_; }
    int DeptMode() const { return deptMode_; }
    bool DeptDeclareOn() const { return deptDeclareOn_; }
    const std::wstring& DeptName() const { return deptName_; }

private:
    bool Take(const std::wstring& name, const std::wstring& value);

    std::wstring name_;
    std::wstring taxNo_;
    std::wstring matchKey_;
    int annuityAllowed_ = 1;
    int deptMode_ = 0;
    bool deptDeclareOn_ = false;
    std::wstring deptName_;
};

}  // namespace standin
