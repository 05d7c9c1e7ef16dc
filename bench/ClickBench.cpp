// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the button at depth 11 (7,163 lines, each a separate insertion into the text
// area) against one setPlainText of the same text into the same text area, each until the
// text area is drawn; and at depth 12, where the text area is full after 9,362 lines and the
// error box is shown and answered. Runs alternate; medians are compared, and the ratio of each
// round gives the min–max.

#include "app/U_io.h"

#include "common/WidgetTest.h"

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

// Clicks at `depth` against one setPlainText of what the click writes.
void compare(TForm1 &form, int depth, double goal)
{
    form.SpinEdit1->setText(QString::number(depth));
    answeringErrorBoxes([&form] { form.Button1->click(); });
    const QString protocol = form.Memo1->toPlainText();

    constexpr int kRuns = 21;
    std::vector<double> clicks;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int run = 0; run < kRuns; ++run) {
        plain.push_back(millisecondsOf(*form.Memo1, [&] { form.Memo1->setPlainText(protocol); }));
        clicks.push_back(millisecondsOf(*form.Memo1, [&] {
            answeringErrorBoxes([&form] { QTest::keyClick(form.Button1, Qt::Key_Return); });
        }));
        ratios.push_back(clicks.back() / plain.back());
    }
    std::sort(ratios.begin(), ratios.end());
    const double click = median(clicks);
    const double reference = median(plain);
    std::printf("click-bench: depth %d, 30, 1 (%lld lines%s), %d alternating runs, %u cores\n",
                depth, static_cast<long long>(protocol.count(u'\n')),
                depth > 11 ? ", the text area full, the error box answered" : "", kRuns,
                std::thread::hardware_concurrency());
    std::printf("  click on Button1     %8.2f ms (median)\n", click);
    std::printf("  one setPlainText     %8.2f ms (median)\n", reference);
    std::printf("  ratio                %8.2f x  [%.2f–%.2f] (goal <= %.2f)\n", click / reference,
                ratios.front(), ratios.back(), goal);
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
    compare(form, 11, 1.05);
    compare(form, 12, 1.10);
    return 0;
}
