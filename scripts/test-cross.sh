#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
# SPDX-License-Identifier: GPL-3.0-or-later
# `make test-cross`: builds the run-time layer, the drawing, their tests and the tool for each
# architecture in build-ARCH/ (Qt Core only, side by side), runs the tests
# under qemu-user (i386 on this machine's own processor), and compares what each
# architecture's tool writes, byte for byte, with the tool of this machine, built the same way
# in build-NATIVE/, on every case of tests/cross/cases and on the rows of
# tests/common/RoundingBoundaries.h, as protocols and as pictures. One German line a step; the
# compilers' and the tests' output goes to LOG_DIR/test-cross-ARCH.log.
#   JOBS=N CROSS_ARCHITECTURES="arm64 s390x" scripts/test-cross.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
read -r -a architectures <<<"${CROSS_ARCHITECTURES:-arm64 armhf i386 ppc64el s390x}"
native=$(dpkg --print-architecture)
sysroots=build-cross
logs=${BAUM_LOG_DIR:-build-logs}
start=$SECONDS

scripts/install-cross-deps.sh "$sysroots" "${architectures[@]}"

# How a program of `arch` runs here, as words before the program: nothing for this machine's
# own, the architecture's own dynamic loader for i386 on amd64, qemu-user for the rest, each
# with the libraries unpacked for it.
runner()
{
    local arch=$1 root=$PWD/$sysroots/$1 cpu triplet
    [ "$arch" != "$native" ] || return 0
    triplet=$(dpkg-architecture -a "$arch" -q DEB_HOST_MULTIARCH 2>/dev/null)
    if [ "$arch" = i386 ] && [ "$native" = amd64 ]; then
        echo "$root/lib/ld-linux.so.2" --library-path "$root/lib/$triplet:$root/usr/lib/$triplet"
        return
    fi
    cpu=$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)
    case $cpu in
        powerpc64le) cpu=ppc64le ;;
        # Debian signs return addresses on arm64 (pointer authentication); qemu's own
        # algorithm for it, not the architecture's cipher, runs the programs ten times faster.
        aarch64) echo "qemu-$cpu" -cpu max,pauth-impdef=on -L "$root"; return ;;
    esac
    echo "qemu-$cpu" -L "$root"
}

tests=(DecimalTextTest ExtendedTest FixedNumberTest IntegerTextTest LengthTextTest MessagesTest
       ProtocolWriterTest RoundingBoundaryTest UInt128Test
       PictureTest ProtocolLinesTest ProtocolModelTest SvgPictureTest TurtleTest)

# Configures and builds one architecture's tool and tests in build-ARCH/; this machine's tool
# alone, as its tests run in `make test`.
build()
{
    local arch=$1 dir=build-$1 log=$logs/test-cross-$1.log targets=(baumprotokoll-cli)
    local options=(-DCMAKE_BUILD_TYPE=Release -DBAUM_CORE_ONLY=ON -DBUILD_TESTING=ON)
    if [ "$arch" != "$native" ]; then
        targets+=("${tests[@]}")
        read -r -a run <<<"$(runner "$arch")"
        options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DBAUM_CROSS_ARCH="$arch"
                  -DBAUM_CROSS_SYSROOT="$PWD/$sysroots/$arch"
                  -DCMAKE_CROSSCOMPILING_EMULATOR="$(IFS=';'; echo "${run[*]}")")
    fi
    scripts/quietly.sh "$log" cmake -S . -B "$dir" "${options[@]}" &&
        scripts/quietly.sh "$log" cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
}

echo "Bauen: das Werkzeug und die Tests der Laufzeitschicht und der Zeichnung für $native und" \
    "${architectures[*]} in build-ARCH/, nebeneinander (Einzelheiten in $logs/test-cross-ARCH.log)."
pids=()
for arch in "$native" "${architectures[@]}"; do
    build "$arch" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || exit 1

# The cases, one a line: the tool's arguments as shell words, after VAR=value words for its
# environment. "A | B" gives the tool with arguments B the protocol that this machine's tool
# writes for A on its standard input, "B < FILE" the file. The rounding boundaries' rows
# follow the table, each as a protocol and as a picture.
cases=$sysroots/cases
{
    grep -v -E '^[[:space:]]*(#|$)' tests/cross/cases
    sed -n -E 's/^ *\{"[^"]*", ([0-9]+), "([^"]*)", "([^"]*)",.*/-- \1 \2 \3\n--svg -- \1 \2 \3/p' \
        tests/common/RoundingBoundaries.h
} >"$cases"

# Runs case `line` with the tool of `arch`: its output, its messages and its status in
# `out`, `out.err` and `out.status`.
run_case()
{
    local arch=$1 line=$2 out=$3 input=/dev/null environment=() words=() run=()
    if [[ $line == *' | '* ]]; then
        input=$out.in
        run_case "$native" "${line%% | *}" "$input"
        line=${line#* | }
    elif [[ $line == *' < '* ]]; then
        input=${line##* < }
        line=${line% < *}
    fi
    eval "words=($line)"
    while [ ${#words[@]} -gt 0 ] && [[ ${words[0]} =~ ^[A-Z_]+= ]]; do
        environment+=("${words[0]}")
        words=("${words[@]:1}")
    done
    read -r -a run <<<"$(runner "$arch")"
    local status=0
    env LC_ALL=C "${environment[@]}" "${run[@]}" "build-$arch/src/cli/baumprotokoll-cli" \
        "${words[@]}" <"$input" >"$out" 2>"$out.err" || status=$?
    echo "$status" >"$out.status"
}

count=$(wc -l <"$cases")
echo "Vergleich: $count Fälle mit dem Werkzeug für $native."
mkdir -p "$sysroots/expected"
number=0
while IFS= read -r line; do
    number=$((number + 1))
    run_case "$native" "$line" "$sysroots/expected/$number"
done <"$cases"

# The tests of one architecture, with every core: one architecture after the other, so that
# no test waits for another architecture's.
run_tests()
{
    local arch=$1 log=$logs/test-cross-$1.log
    local how="unter $(runner "$arch" | cut -d' ' -f1)"
    [[ $how != *ld-linux* ]] || how="auf diesem Prozessor"
    echo "Tests: die Tests der Laufzeitschicht und der Zeichnung für $arch, $how."
    scripts/quietly.sh "$log" ctest --test-dir "build-$arch" --output-on-failure -j "$jobs" \
        -R "^($(IFS='|'; echo "${tests[*]}"))\$"
}
for arch in "${architectures[@]}"; do
    run_tests "$arch" || failed=1
done
[ "$failed" -eq 0 ] || exit 1

# The comparison of one architecture's tool; every difference is told with its case.
check()
{
    local arch=$1 results=$sysroots/results-$1 number=0 differ=0
    mkdir -p "$results"
    while IFS= read -r line; do
        number=$((number + 1))
        run_case "$arch" "$line" "$results/$number"
        for part in "" .err .status; do
            if ! cmp -s "$sysroots/expected/$number$part" "$results/$number$part"; then
                echo "Fehler: $arch schreibt für „$line“ anderes als $native:" \
                    "$(cmp "$sysroots/expected/$number$part" "$results/$number$part" 2>&1 |
                        head -1)" >&2
                differ=$((differ + 1))
                break
            fi
        done
    done <"$cases"
    if [ "$differ" -ne 0 ]; then
        echo "Fehler: $arch: $differ von $count Fällen anders als auf $native." >&2
        return 1
    fi
    echo "Vergleich: $arch schreibt in allen $count Fällen dieselben Bytes wie $native."
}

# The architectures side by side: their cases are short runs of the tool.
pids=()
for arch in "${architectures[@]}"; do
    check "$arch" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "Fertig: ${architectures[*]} in $((SECONDS - start)) s gebaut, getestet und verglichen;" \
    "die Werkzeuge: build-ARCH/src/cli/baumprotokoll-cli."
