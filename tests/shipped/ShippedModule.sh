#!/usr/bin/env bash
# The module as the build leaves it for a host: no debug information inside
# the DLL, and a debugger that opens the DLL alone still finds an export's
# source line through the file the DLL links to.
# Arguments: the DLL, the toolchain's objdump.
set -uo pipefail
dll=$1
objdump=$2
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

sections=$("$objdump" -h "$dll" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
inside=$(grep '^\.debug_' <<<"$sections" | tr '\n' ' ')
[ -z "$inside" ] || fault "the DLL carries its debug information: $inside"
grep -qx '\.gnu_debuglink' <<<"$sections" || fault "the DLL names no file of debug information"
[ -f "$dll.debug" ] || fault "no debug information beside the DLL ($dll.debug)"

# The export's symbol and line are only in the debug file.
line=$(gdb -nx -batch -ex "info line 'ShowKESTRALOFill@12'" "$dll" 2>&1)
grep -q 'EntryExports\.cpp' <<<"$line" || fault "the debugger found no source line for ShowKESTRALOFill: $line"

[ "$faults" -eq 0 ] && echo "shipped as a host would: $(stat -c %s "$dll") bytes, debug information in $(basename "$dll").debug"
exit $((faults > 0))
