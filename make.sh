#!/bin/sh
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The first command on a fresh Debian machine: installs the Debian packages that building,
# running and testing need (make itself among them, through sudo when not run as root),
# then runs make with the given targets, for example `./make.sh test`.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
exec make "$@"
