#!/usr/bin/env bash
# The demo command: installs what is missing, builds, and takes the tour of
# the module with the sample employer. Each run loads the module into the
# stand-in host (or one of the gallery programs), opens a page or a dialog
# and takes its picture; the pictures go into build/tour/, numbered in the
# order a clerk meets them over the year, and build/tour/index.html shows
# them in that order with their captions. A picture a run did not write is
# named on the way and in the index, and the command then ends with a failure.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/setup.sh"
configure_and_build
ensure_display
prepare_wine

# Sub-application "93": the service library and its enciphered configuration,
# under the key of the module's settings file.
demo="$build/demo/93"
mkdir -p "$demo"
cp "$build/bin/ServiceLibrary.dll" "$demo/"
key=$(sed -n 's/^Key=\(.*\)\r$/\1/p' "$build/bin/vxKESTRALOView.ini")
printf '[Services]\r\nDemo=1\r\n' >"$build/demo/config.txt"
"$root/cmake/wine-run.sh" "$build/bin/MakeServiceConfig.exe" "$(winpath "$build/demo/config.txt")" "$key" \
    "$(winpath "$demo")\\ServiceConfig.app"

# The tour's pictures in the clerk's order: name, the page's own title, and
# a line in English. The number of a picture is its place here.
names=() titles=() notes=()
stop() { names+=("$1"); titles+=("$2"); notes+=("$3"); }
stop home-view "外籍人年度清算" "The home view of the module."
stop list-page "外籍人年度申报(清算)" "The annual records list page, after it generated the missing records."
stop check-results "纳税人基础信息校验结果" "The check-results list: records whose person may not have one."
stop editor-working-period "外籍人员年度申报明细 · 境内工作期间申报表" "The per-person editor (John Smith), tab 1: working period."
stop editor-wage-income "外籍人员年度申报明细 · 工资薪金所得确认书" "The editor, tab 2: wage income."
stop editor-exempt-income "外籍人员年度申报明细 · 免税所得确认书" "The editor, tab 3: exempt income."
stop editor-deductions "外籍人员年度申报明细 · 税前扣除项目确认书" "The editor, tab 4: pre-tax deductions."
stop editor-settlement "外籍人员年度申报明细 · 个人所得税清算表" "The editor, tab 5: the settlement."
stop editor-choice "选择" "The choice dialog of the editor's export: all sheets or the current one."
stop editor-print-choice "选择" "The same choice for the editor's print: all sheets or the current one, no path."
stop editor-person-search "外籍人员年度申报明细" "A new record's editor: the persons its name search finds for a typed \"o\"."
stop sheet-working-period "境内工作期间申报表" "The working period sheet (John Smith)."
stop sheet-wage-income "工资薪金所得确认书" "The wage income sheet (John Smith)."
stop sheet-exempt-income "免税所得确认书" "The exempt income sheet (John Smith)."
stop sheet-deductions "税前扣除项目确认书" "The pre-tax deductions sheet (Emma Brown): one month's health policies don't add up."
stop sheet-settlement "个人所得税清算表" "The settlement sheet (John Smith)."
stop dialog-health-insurance "商业健康保险填写" "The health insurance policies of one month (John Smith)."
stop dialog-pension-insurance "税延养老保险填写" "The tax-deferred pension insurance accounts of one month (Emma Brown)."
stop declare-page "申报表报送" "The declaration page after a press on 获取反馈, its countdown running."
stop pay-page "税款缴纳" "The tax payment page with the period's batch ticked."
stop pay-export-menu "税款缴纳" "The payment page's export menu under 导出 ▼: the ticked batches or all of them."
stop pay-choose "请选择三方协议" "The agreement chooser, the agent's own agreement ticked."
stop pay-wait "自动获取反馈" "The wait for the bureau's payment feedback."
stop history-page "缴款历史查询" "The payment history page on this month's payments."
stop history-detail "缴款明细查看" "The detail dialog of the first payment."
stop correct-page "更正申报" "The correction page: one report to correct, one whose declaration can be undone."
stop control-gallery "控件一览" "Not a page: every control of the module in its states."

tour="$build/tour"
rm -rf "$tour"
mkdir -p "$tour"
# The pictures of the flat layout this command wrote before must not pass for
# this run's.
rm -f "$build"/*.png

# The file of a picture of the tour, by its name.
picture_file() {
    local i
    for i in "${!names[@]}"; do
        if [ "${names[$i]}" = "$1" ]; then printf '%02d-%s.png' $((i + 1)) "$1"; return; fi
    done
    echo "demo: no picture named $1 on the tour" >&2
    exit 2
}

# take PROGRAM ARGUMENT...: runs a program of the build, where an argument
# "@name" stands for the Windows path of that picture of the tour; then says
# which of its pictures it wrote. A failed run does not stop the tour.
take() {
    local program="$build/bin/$1.exe" args=() shots=() arg file
    shift
    for arg in "$@"; do
        if [ "${arg:0:1}" = "@" ]; then
            file=$(picture_file "${arg:1}")
            shots+=("$file")
            args+=("$(winpath "$tour")\\$file")
        else
            args+=("$arg")
        fi
    done
    local status=0
    "$root/cmake/wine-run.sh" "$program" "${args[@]}" || status=$?
    if [ "$status" -ne 0 ]; then echo "demo: $(basename "$program") ended with status $status" >&2; fi
    for file in "${shots[@]}"; do
        if [ -f "$tour/$file" ]; then echo "screenshot: $tour/$file"; else echo "missing: $tour/$file" >&2; fi
    done
}

module=(--module "$(winpath "$build/bin/vxKESTRALOView.dll")" --subapp "$(winpath "$demo")\\")

# The home view.
take StandInHost "${module[@]}" --screenshot @home-view

# The annual records list page with the sample employer: its first show
# offers to generate the missing records (the stand-in answers yes), and when
# the clerk comes back to the page the check lists the records whose person
# may not have one.
take StandInHost "${module[@]}" --page ShowKESTRALOFill --screenshot @list-page --dialog-screenshot @check-results

# The per-person editor on the sample record of John Smith, on each of its
# five tabs, and the choice dialog of its export and of its print; then a new
# record's editor, its name search listing the persons found.
tabs=(working-period wage-income exempt-income deductions settlement)
for tab in 0 1 2 3 4; do
    take EditorGallery --tab "$tab" --screenshot "@editor-${tabs[$tab]}"
done
take EditorGallery --choice --screenshot @editor-choice
take EditorGallery --choice --print --screenshot @editor-print-choice
take EditorGallery --search o --screenshot @editor-person-search

# The sheet gallery: each monthly sheet on the sample record of John Smith;
# the pre-tax deductions on Emma Brown's, where one month's health insurance
# policies don't add up to its cell.
for sheet in "${tabs[@]}"; do
    take SheetGallery --sheet "$sheet" --screenshot "@sheet-$sheet"
done

# The insurance detail dialogs the deductions sheet opens, each on a month of
# a sample record with saved details.
for dialog in health-insurance pension-insurance; do
    take SheetGallery --dialog "$dialog" --screenshot "@dialog-$dialog"
done

# The declaration page on the sample period: a press on "获取反馈" (Wine takes
# the arguments in ASCII, so the caption goes as escapes), then the page while
# its countdown runs.
take StandInHost "${module[@]}" --page ShowKESTRALODeclare --press '\u83b7\u53d6\u53cd\u9988' --screenshot @declare-page

# The tax payment page on the sample period: the clerk ticks the period's
# batch (its check box, in the page's first grid row), and the page shows the
# amount; a press on "导出 ▼" opens its export menu. Then, after the same
# tick, "立即缴款": the agreement chooser comes up
# with the agent's own agreement ticked, "确认扣款" is clicked (in the
# chooser's bottom bar), and the wait for the bureau's feedback is
# photographed at work (a sample whose wait lasts 4 seconds).
sed 's/^FeedbackTicks\t.*/FeedbackTicks\t4/' "$build/bin/SampleEmployer.txt" >"$build/demo/pay-sample.txt"
take StandInHost "${module[@]}" --page ShowKESTRALOTaxPay --click 9,222 --screenshot @pay-page
take StandInHost "${module[@]}" --page ShowKESTRALOTaxPay --press '\u5bfc\u51fa \u25bc' --dialog-screenshot @pay-export-menu
take StandInHost "${module[@]}" --data "$(winpath "$build/demo/pay-sample.txt")" --page ShowKESTRALOTaxPay \
    --click 9,222 --press '\u7acb\u5373\u7f34\u6b3e' --dialog-screenshot @pay-choose \
    --dialog-click 656,299 --next-dialog-screenshot @pay-wait

# The payment history page: it opens on this month's payments, so the demo's
# sample has the payments of the history made this month (on the same day of
# the month). Then a click on the first payment's row and a press on
# "查看明细" open its detail dialog.
history_sample="$build/demo/history-sample.txt"
this_month=$(date +%Y-%m)
awk -F'\t' -v OFS='\t' -v month="$this_month" '
    /^\[/ { section = $0; header = 1; print; next }
    section == "[PaymentHistory]" && !/^#/ && NF > 1 {
        if (header) { header = 0 } else { day = substr($9, 9, 2); if (day > 28) day = 28; $9 = month "-" day }
    }
    { print }' "$build/bin/SampleEmployer.txt" >"$history_sample"
take StandInHost "${module[@]}" --page ShowKESTRALOTaxQuery --data "$(winpath "$history_sample")" \
    --screenshot @history-page
take StandInHost "${module[@]}" --page ShowKESTRALOTaxQuery --data "$(winpath "$history_sample")" \
    --click 200,215 --press '\u67e5\u770b\u660e\u7ec6' --dialog-screenshot @history-detail

# The correction page on the sample period: the declared reports of its
# months, one to correct and one whose declaration can be undone.
take StandInHost "${module[@]}" --page ShowKESTRALOAmendDeclare --screenshot @correct-page

# The control gallery: every control of the module in its states.
take ControlGallery --screenshot @control-gallery

# The index: every stop in order, a picture not written shown as missing.
missing=()
{
    printf '<!DOCTYPE html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n'
    printf '<title>外籍人年度清算 · Tour</title>\n<style>\n'
    printf 'body { font-family: sans-serif; margin: 2em; }\n'
    printf 'figure { margin: 0 0 3em 0; }\n'
    printf 'figcaption { margin: 0.5em 0; }\n'
    printf 'img { border: 1px solid #ccc; max-width: 100%%; }\n'
    printf '.missing { color: #b00; font-weight: bold; }\n'
    printf '</style>\n</head>\n<body>\n<h1>外籍人年度清算 · Tour of the module</h1>\n'
    for i in "${!names[@]}"; do
        file=$(picture_file "${names[$i]}")
        printf '<figure id="%s">\n<figcaption><b>%02d. %s</b><br>%s</figcaption>\n' \
            "${names[$i]}" $((i + 1)) "${titles[$i]}" "${notes[$i]}"
        if [ -f "$tour/$file" ]; then
            printf '<img src="%s" alt="%s">\n' "$file" "${titles[$i]}"
        else
            printf '<p class="missing">Missing: %s was not written.</p>\n' "$file"
            missing+=("$file")
        fi
        printf '</figure>\n'
    done
    printf '</body>\n</html>\n'
} >"$tour/index.html"
echo "index: $tour/index.html"

if [ ${#missing[@]} -gt 0 ]; then
    echo "demo: ${#missing[@]} of ${#names[@]} pictures missing: ${missing[*]}" >&2
    exit 1
fi
