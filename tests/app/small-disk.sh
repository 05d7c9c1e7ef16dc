#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with BAUM_SMALL_DISK naming an empty file system of 64 KiB (tmpfs) that
# only the test sees, mounted in a mount namespace of its own, where that can be done (as
# root). Elsewhere it runs the test without one, which then stands in a file-size limit.
#   small-disk.sh TEST-PROGRAM [ARGUMENT...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
    echo "small-disk.sh: no file system of the test's own here (root and a mount namespace" \
         "are needed): a file-size limit stands in" >&2
    exec "$@"
fi
mountpoint=$(mktemp -d)
trap 'rmdir "$mountpoint"' EXIT
status=0
unshare --mount --propagation private bash -c \
    'mount -t tmpfs -o size=64k baum-small-disk "$0" && BAUM_SMALL_DISK="$0" exec "$@"' \
    "$mountpoint" "$@" || status=$?
exit "$status"
