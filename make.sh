#!/bin/sh
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# The first command on a fresh Debian machine: installs make when it is missing (through sudo
# when not run as root) and runs make with the given targets, for example `./make.sh run`.
# Each target installs the further Debian packages that it needs, and no others.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh make
exec make "$@"
