#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command of the set-up with its output appended to a log file, so that the set-up's
# own German lines stay readable. When the command fails, it shows the end of the log and
# where the whole log is, and ends with the command's status.
#   quietly.sh LOG COMMAND [ARGUMENT...]
set -uo pipefail
log=$1
shift
mkdir -p "$(dirname "$log")"
echo "\$ $*" >>"$log"
"$@" >>"$log" 2>&1 </dev/null
status=$?
if [ "$status" -ne 0 ]; then
    echo "Fehler: „$*“ endete mit Status $status. Das Ende von $log:" >&2
    tail -n 40 "$log" >&2
    echo "Fehler: Die ganze Ausgabe steht in $log." >&2
fi
exit "$status"
