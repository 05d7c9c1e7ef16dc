// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time layer on its own: the decimal conversion, the length text, and the protocol
// writer into a sink that discards its lines.

#include "runtime/DecimalText.h"
#include "runtime/LengthText.h"
#include "runtime/ProtocolWriter.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class DiscardingSink : public runtime::LineSink
{
public:
    // Handing the line's address to DoNotOptimize makes it count as used, though nothing is kept.
    void add(const runtime::ProtocolLine &line) override { benchmark::DoNotOptimize(&line); }
};

void decimalText(benchmark::State &state)
{
    // The last text lies far below the smallest double, so the set isn't limited to numbers a
    // double can hold.
    const QString texts[] = {u"30"_s, u"0.5"_s, u"3.14159265358979323846"_s, u"1e-4000"_s};
    for (auto _ : state) {
        for (const QString &text : texts) {
            benchmark::DoNotOptimize(runtime::tryTextToFloat(text, U'.'));
        }
    }
    // The 4 is the length of `texts` and must change with it, so that an item stays one
    // conversion.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(decimalText);

void lengthText(benchmark::State &state)
{
    // Converted before the loop, so that only the formatting is timed.
    const runtime::Extended lengths[] = {
        runtime::textToFloat(u"30"_s, U'.'), runtime::textToFloat(u"7.5"_s, U'.'),
        runtime::textToFloat(u"1234.5"_s, U'.'), runtime::textToFloat(u"1e300"_s, U'.')};
    for (auto _ : state) {
        for (const runtime::Extended &length : lengths) {
            benchmark::DoNotOptimize(runtime::lengthText(length, U'.'));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(lengthText);

void protocolWriter(benchmark::State &state)
{
    DiscardingSink sink;
    const auto depth = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        // Both factors are parsed anew in each iteration, so their conversion is part of the time
        // measured.
        runtime::ProtocolWriter(sink, U'.')
            .write(depth, runtime::textToFloat(u"30"_s, U'.'),
                   runtime::textToFloat(u"0.5"_s, U'.'));
    }
    // An item is one protocol line: depth 11 gives 7 * 1024 - 5 = 7,163. The shift is done in 64
    // bits and needs a depth of at least 1.
    state.SetItemsProcessed(state.iterations() * (7 * (std::int64_t{1} << (depth - 1)) - 5));
}
BENCHMARK(protocolWriter)->Arg(11)->Arg(16);

} // namespace

BENCHMARK_MAIN();
