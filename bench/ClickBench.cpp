// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the button at depth 11 (7,163 lines, each a separate insertion into the text
// area) against one setPlainText of the same text into the same text area, each until the
// text area is drawn. Runs alternate; medians are compared, and the ratio of each round
// gives the min–max.

#include "U_io.h"

#include "widgets/TApplication.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Action> double millisecondsOf(TMemo &memo, Action action)
{
    const auto start = Clock::now();
    action();
    memo.viewport()->repaint();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int /*argc*/, char *argv[])
{
    TApplication application(argv[0]);
    TForm1 form;
    Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    form.SpinEdit1->setText(u"11"_s);
    form.Button1->click();
    const QString protocol = form.Memo1->toPlainText();

    constexpr int kRuns = 21;
    std::vector<double> clicks;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int run = 0; run < kRuns; ++run) {
        plain.push_back(millisecondsOf(*form.Memo1, [&] { form.Memo1->setPlainText(protocol); }));
        clicks.push_back(
            millisecondsOf(*form.Memo1, [&] { QTest::keyClick(form.Button1, Qt::Key_Return); }));
        ratios.push_back(clicks.back() / plain.back());
    }
    std::sort(ratios.begin(), ratios.end());
    const double click = median(clicks);
    const double reference = median(plain);
    std::printf("click-bench: depth 11, 30, 1 (%lld lines), %d alternating runs, %u cores\n",
                static_cast<long long>(protocol.count(u'\n')), kRuns,
                std::thread::hardware_concurrency());
    std::printf("  click on Button1     %8.2f ms (median)\n", click);
    std::printf("  one setPlainText     %8.2f ms (median)\n", reference);
    std::printf("  ratio                %8.2f x  [%.2f–%.2f] (goal <= 1.05)\n", click / reference,
                ratios.front(), ratios.back());
    return 0;
}
