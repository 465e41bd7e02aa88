#pragma once
// The person's header both insurance dialogs show above their details: work
// number, name, certificate type and number, and the month's total premium.
#include <string>

#include "entry/InsuranceWork.h"
#include "platform/StdControls.h"

class Component;
class WinControl;

struct InsuranceHeaderLabels {
    Label* lblGH = nullptr;
    Label* lblXM = nullptr;
    Label* lblZZLX = nullptr;
    Label* lblZZHM = nullptr;
    Label* lblTotalBF = nullptr;
};

// The captions and their value labels on `parent`, owned by `owner`; the
// total's caption names the kind ("总商业健康保险费：").
InsuranceHeaderLabels MakeInsuranceHeader(Component& owner, WinControl* parent, const std::wstring& totalCaption);
void ShowInsuranceHeader(const InsuranceHeaderLabels& labels, const PersonHeader& person, const std::wstring& total);
