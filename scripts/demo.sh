#!/usr/bin/env bash
# The demo command: installs what is missing, builds, and runs the stand-in
# host, which loads the module, starts it, asks the channel query, shows the
# home page and takes a picture of it, unloads the module and prints what it
# saw; then the same with the annual records list page and its check-results
# list, and with the declaration page after a press on one of its buttons.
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
