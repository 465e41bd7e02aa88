#pragma once
// The small dialog in which the per-person editor asks whether to print or
// export all five sheets or only the current one and, for an export, where
// the .xls file goes.
//
// The radio buttons', 选择's and 确定's handlers run on the clerk's clicks
// and on their Click() routines; setting the texts by code fires none of
// them except the path edit's change, which does nothing here.
#include <string>

#include "controls/QuorPanel.h"
#include "controls/VELEdit.h"
#include "controls/VELRadioButton.h"
#include "controls/VELSpeedButton.h"
#include "ui/CustomDlgNew.h"

enum class PrintExportMode : int { Print = 0, Export = 1 };
// What the clerk chose; the caller's value stays when neither button was.
enum class SheetChoice : int { All = 0, Current = 1 };

// The decisions of the dialog, apart from its windows.
namespace print_export {
inline constexpr wchar_t kPathPlaceholder[] = L"请选择导出路径！";
inline constexpr wchar_t kAllFilePrefix[] = L"外籍人年度申报(清算)管理-";
// The save dialog's title and proposed name: for all sheets the module's
// prefix and the person, for the current one the sheet and the person;
// nothing when neither was chosen.
std::wstring ProposedName(const SheetChoice* choice, const std::wstring& sheetCaption, const std::wstring& name);
// True when 确定 may close an export: a path that is no placeholder, that
// the host accepts (it tells the clerk why not) and no open file (the
// dialog says so).
bool AcceptExportPath(const std::wstring& path);
}  // namespace print_export

class TfrmPrintExportTypeView : public Tfrm_CustomDlgNew {
public:
    explicit TfrmPrintExportTypeView(Component* owner);

    void SetRequest(PrintExportMode mode, const std::wstring& sheetCaption, const std::wstring& name);
    PrintExportMode Mode() const { return mode_; }

    Label* lblTitle = nullptr;
    TVELRadioButton* rbAll = nullptr;
    TVELRadioButton* rbCurr = nullptr;
    TQuorPanel* pnlLJ = nullptr;
    TVELEdit* edtLJ = nullptr;
    TVELSpeedButton* VELSpeedButton1 = nullptr;
    TVELSpeedButton* btnSure = nullptr;

protected:
    void CreateComponents() override;
    void FormShow() override;

    virtual void VELSpeedButton1Click();
    virtual void btnSureClick();

private:
    void ShowPlaceholder();
    void edtLJEnter();
    void edtLJExit();

    PrintExportMode mode_ = PrintExportMode::Export;
    std::wstring sheetCaption_;
    std::wstring name_;
};

// Shows the dialog modally; true when the clerk accepted. `choice` takes the
// radio button chosen (kept when none was), `path` the path edit's text.
bool ShowPrintExportTypeView(PrintExportMode mode, const std::wstring& sheetCaption, const std::wstring& name,
                             SheetChoice& choice, std::wstring& path);
