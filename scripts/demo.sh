#!/usr/bin/env bash
# The demo command: installs what is missing, builds, and runs the stand-in
# host, which loads the module, starts it, asks the channel query, shows the
# home page and takes a picture of it, unloads the module and prints what it
# saw; then the same with the annual records list page and its check-results
# list, with the declaration page after a press on one of its buttons, and
# with the tax payment page, its agreement chooser and its wait.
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

# A picture left from an earlier run must not pass for this one's.
rm -f "$build/home-view.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --screenshot "$(winpath "$build")\\home-view.png"
if [ -f "$build/home-view.png" ]; then echo "screenshot: $build/home-view.png"; fi

# The annual records list page with the sample employer: its first show
# offers to generate the missing records (the stand-in answers yes), and when
# the clerk comes back to the page the check lists the records whose person
# may not have one.
rm -f "$build/list-page.png" "$build/ineligible-list.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALOFill --screenshot "$(winpath "$build")\\list-page.png" \
    --dialog-screenshot "$(winpath "$build")\\ineligible-list.png"
for picture in list-page ineligible-list; do
    if [ -f "$build/$picture.png" ]; then echo "screenshot: $build/$picture.png"; fi
done

# The declaration page on the sample period: a press on "获取反馈" (Wine takes
# the arguments in ASCII, so the caption goes as escapes), then the page while
# its countdown runs.
rm -f "$build/declare-page.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALODeclare --press '\u83b7\u53d6\u53cd\u9988' \
    --screenshot "$(winpath "$build")\\declare-page.png"
if [ -f "$build/declare-page.png" ]; then echo "screenshot: $build/declare-page.png"; fi

# The correction page on the sample period: the declared reports of its
# months, one to correct and one whose declaration can be undone.
rm -f "$build/correct-page.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALOAmendDeclare --screenshot "$(winpath "$build")\\correct-page.png"
if [ -f "$build/correct-page.png" ]; then echo "screenshot: $build/correct-page.png"; fi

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
rm -f "$build/history-page.png" "$build/history-detail.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALOTaxQuery --data "$(winpath "$history_sample")" \
    --screenshot "$(winpath "$build")\\history-page.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALOTaxQuery --data "$(winpath "$history_sample")" \
    --click 200,215 --press '\u67e5\u770b\u660e\u7ec6' --dialog-screenshot "$(winpath "$build")\\history-detail.png"
for picture in history-page history-detail; do
    if [ -f "$build/$picture.png" ]; then echo "screenshot: $build/$picture.png"; fi
done

# The tax payment page on the sample period: the clerk ticks the period's
# batch (its check box, in the page's first grid row), and the page shows the
# amount. Then, after the same tick, "立即缴款": the agreement chooser comes up
# with the agent's own agreement ticked, "确认扣款" is clicked (in the
# chooser's bottom bar), and the wait for the bureau's feedback is
# photographed at work (a sample whose wait lasts 4 seconds).
rm -f "$build/pay-page.png" "$build/pay-choose.png" "$build/pay-wait.png"
sed 's/^FeedbackTicks\t.*/FeedbackTicks\t4/' "$build/bin/SampleEmployer.txt" >"$build/demo/pay-sample.txt"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --page ShowKESTRALOTaxPay --click 9,222 \
    --screenshot "$(winpath "$build")\\pay-page.png"
"$root/cmake/wine-run.sh" "$build/bin/StandInHost.exe" --module "$(winpath "$build/bin/vxKESTRALOView.dll")" \
    --subapp "$(winpath "$demo")\\" --data "$(winpath "$build/demo/pay-sample.txt")" --page ShowKESTRALOTaxPay \
    --click 9,222 --press '\u7acb\u5373\u7f34\u6b3e' --dialog-screenshot "$(winpath "$build")\\pay-choose.png" \
    --dialog-click 656,299 --next-dialog-screenshot "$(winpath "$build")\\pay-wait.png"
for picture in pay-page pay-choose pay-wait; do
    if [ -f "$build/$picture.png" ]; then echo "screenshot: $build/$picture.png"; fi
done

# The control gallery: every control of the module in its states.
rm -f "$build/control-gallery.png"
"$root/cmake/wine-run.sh" "$build/bin/ControlGallery.exe" --screenshot "$(winpath "$build")\\control-gallery.png"
if [ -f "$build/control-gallery.png" ]; then echo "screenshot: $build/control-gallery.png"; fi

# The sheet gallery: each monthly sheet on the sample record of John Smith;
# the pre-tax deductions on Emma Brown's, where one month's health insurance
# policies don't add up to its cell.
for sheet in working-period wage-income exempt-income deductions settlement; do
    rm -f "$build/sheet-$sheet.png"
    "$root/cmake/wine-run.sh" "$build/bin/SheetGallery.exe" --sheet "$sheet" \
        --screenshot "$(winpath "$build")\\sheet-$sheet.png"
    if [ -f "$build/sheet-$sheet.png" ]; then echo "screenshot: $build/sheet-$sheet.png"; fi
done

# The insurance detail dialogs the deductions sheet opens, each on a month of
# a sample record with saved details.
for dialog in health-insurance pension-insurance; do
    rm -f "$build/dialog-$dialog.png"
    "$root/cmake/wine-run.sh" "$build/bin/SheetGallery.exe" --dialog "$dialog" \
        --screenshot "$(winpath "$build")\\dialog-$dialog.png"
    if [ -f "$build/dialog-$dialog.png" ]; then echo "screenshot: $build/dialog-$dialog.png"; fi
done

# The per-person editor on the sample record of John Smith, on each of its
# five tabs, and the choice dialog of its export.
for tab in 0 1 2 3 4; do
    rm -f "$build/editor-tab$tab.png"
    "$root/cmake/wine-run.sh" "$build/bin/EditorGallery.exe" --tab "$tab" \
        --screenshot "$(winpath "$build")\\editor-tab$tab.png"
    if [ -f "$build/editor-tab$tab.png" ]; then echo "screenshot: $build/editor-tab$tab.png"; fi
done
rm -f "$build/editor-choice.png"
"$root/cmake/wine-run.sh" "$build/bin/EditorGallery.exe" --choice --screenshot "$(winpath "$build")\\editor-choice.png"
if [ -f "$build/editor-choice.png" ]; then echo "screenshot: $build/editor-choice.png"; fi
