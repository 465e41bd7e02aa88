/*
 * Builds and fills a two-line strip of labels: the person's four texts above, the total below.
 * Building hands back only the value labels and leaves the fixed captions to their owner. Filling
 * writes through those pointers without testing them, so it needs a strip that was built first.
 */
#include "entry/InsuranceHeader.h"

#include "platform/Component.h"
#include "platform/WinControl.h"

namespace {

Label* MakeLabel(Component& owner, WinControl* parent, const std::wstring& caption, int left, int top, int width) {
    auto* label = owner.Make<Label>();
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 20);
    label->SetParent(parent);
    return label;
}

}  // namespace

InsuranceHeaderLabels MakeInsuranceHeader(Component& owner, WinControl* parent, const std::wstring& totalCaption) {
    InsuranceHeaderLabels labels;
    MakeLabel(owner, parent, L"工号：", 20, 12, 40);
    labels.lblGH = MakeLabel(owner, parent, L"E000", 62, 12, 130);
    MakeLabel(owner, parent, L"姓名：", 200, 12, 40);
    labels.lblXM = MakeLabel(owner, parent, L"姓名", 242, 12, 210);
    MakeLabel(owner, parent, L"证照类型：", 460, 12, 64);
    labels.lblZZLX = MakeLabel(owner, parent, L"证照类型", 526, 12, 150);
    MakeLabel(owner, parent, L"证照号码：", 680, 12, 64);
    labels.lblZZHM = MakeLabel(owner, parent, L"证照号码", 746, 12, 200);
    // The width follows the caption at 14 pixels a character, so the total starts right behind it.
    // For "总商业健康保险费：", 9 characters give a width of 126 and a total label at 22 + 126 = 148.
    const int captionWidth = 14 * static_cast<int>(totalCaption.size());
    MakeLabel(owner, parent, totalCaption, 20, 40, captionWidth);
    labels.lblTotalBF = MakeLabel(owner, parent, L"0.00", 22 + captionWidth, 40, 150);
    labels.lblGH->SetName(L"lblGH");
    labels.lblXM->SetName(L"lblXM");
    labels.lblZZLX->SetName(L"lblZZLX");
    labels.lblZZHM->SetName(L"lblZZHM");
    labels.lblTotalBF->SetName(L"lblTotalBF");
    return labels;
}

void ShowInsuranceHeader(const InsuranceHeaderLabels& labels, const PersonHeader& person, const std::wstring& total) {
    labels.lblGH->SetCaption(person.workNo);
    labels.lblXM->SetCaption(person.name);
    labels.lblZZLX->SetCaption(person.certType);
    labels.lblZZHM->SetCaption(person.certNo);
    labels.lblTotalBF->SetCaption(total);
}
