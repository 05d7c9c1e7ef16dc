// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The recursion in a protocol's model: the calls open on every line, the debugger's steps,
// the segments level by level and the counts per level, each held against a matching of VW
// and RW lines done here as a pupil matches brackets.
#include "drawing/LevelCounts.h"
#include "drawing/ProtocolModel.h"

#include "runtime/ProtocolWriter.h"

#include "common/CallMatching.h"
#include "common/ProtocolText.h"
#include "common/WorkedExample.h"

#include <QTest>

#include <set>

using namespace Qt::Literals::StringLiterals;
using drawing::CallTree;
using drawing::LevelCounts;
using drawing::ProtocolModel;

namespace {

QByteArray textOf(const QString &slashed)
{
    return (slashed.split(u'/').join(u'\n') + u'\n').toUtf8();
}

std::vector<CallTree::Call> withoutParents(std::vector<CallTree::Call> calls)
{
    for (CallTree::Call &call : calls) {
        call.parent = -1;
    }
    return calls;
}

// A row of the table of protocols: the model of its text, the matching of the lines read,
// and every how many lines are asked about.
struct Protocol
{
    ProtocolModel model;
    CallMatching matching;
    int step;
};

Protocol fetchProtocol()
{
    QFETCH(QByteArray, text);
    QFETCH(int, step);
    ProtocolModel model(text, U'.');
    CallMatching matching(CallMatching::linesRead(text, model));
    return {std::move(model), std::move(matching), step};
}

// The largest protocol the text area holds: 9,362 lines of depth 12, cut inside the tree.
constexpr qsizetype kTextAreaLines = 9362;

} // namespace

class ProtocolCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheOpenCalls_data() { protocols(); }
    void findsTheOpenCalls();
    void stepsAsADebugger_data() { protocols(); }
    void stepsAsADebugger();
    void findsTheNextEntryIntoALevel_data() { protocols(); }
    void findsTheNextEntryIntoALevel();
    void limitsTheLevels_data() { protocols(); }
    void limitsTheLevels();
    void countsEachLevel_data() { protocols(); }
    void countsEachLevel();
    void walksBackOnTheWayOut_data() { protocols(); }
    void walksBackOnTheWayOut();
    void countsTheTreesOfEveryDepth_data();
    void countsTheTreesOfEveryDepth();
    void limitsATreeToTheTreeOfALevel_data();
    void limitsATreeToTheTreeOfALevel();
    void tellsTheWayBack_data();
    void tellsTheWayBack();
    void answersForEveryLineAsked();

private:
    static void protocols();
};

void ProtocolCallsTest::protocols()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("step"); // every how many lines are asked about

    QTest::newRow("the worked example") << workedExampleText() << 1;
    QTest::newRow("depth 1") << textOf(u"VW 30/RW 30"_s) << 1;
    QTest::newRow("factor 0") << protocolText(4, u"30"_s, u"0"_s) << 1;
    QTest::newRow("factor above 1") << protocolText(5, u"30"_s, u"1.5"_s) << 1;
    QTest::newRow("never comes home") << textOf(u"VW 10/DL 90/VW 10/DR 30/VW 3.5/DL 45"_s) << 1;
    QTest::newRow("an RW without a VW") << textOf(u"RW 5/DL 45/VW 2/RW 2/RW 3/VW 4/DL 90"_s) << 1;
    QTest::newRow("an invalid line") << textOf(u"VW 10/DL 45/VW 5/RW 5/VW 5/abc/RW 5/RW 10"_s) << 1;
    QTest::newRow("calls of other lengths")
        << textOf(u"VW 10/VW 5/RW 7/DR 90/VW 3/VW 3/RW 3/RW 1/RW 10/RW 10"_s) << 1;
    QTest::newRow("nothing") << QByteArray() << 1;
    QTest::newRow("turns only") << textOf(u"DL 45/DR 90"_s) << 1;
    QTest::newRow("depth 8, 0.7") << protocolText(8, u"30"_s, u"0.7"_s) << 1;
    QTest::newRow("the text area full")
        << protocolText(12, u"30"_s, u"0.7"_s, kTextAreaLines) << 37;
}

// For every line: the calls open on it, the trunk first, with their levels, VW and RW lines
// (or none), and the innermost one's place in the list of all calls.
void ProtocolCallsTest::findsTheOpenCalls()
{
    const auto [model, matching, step] = fetchProtocol();
    const CallTree &tree = model.callTree();
    QCOMPARE(withoutParents(tree.calls()), matching.calls());
    for (int line = 0; line < matching.lineCount(); line += step) {
        const std::vector<CallTree::Call> open = tree.openAt(line);
        QCOMPARE(withoutParents(open), matching.openOn(line));
        for (std::size_t i = 0; i < open.size(); ++i) {
            const int parent = open[i].parent;
            QCOMPARE(parent < 0 ? CallTree::Call{} : tree.calls()[static_cast<std::size_t>(parent)],
                     i == 0 ? CallTree::Call{} : open[i - 1]);
        }
        const int innermost = tree.innermostAt(line);
        QCOMPARE(innermost < 0 ? CallTree::Call{}
                               : tree.calls()[static_cast<std::size_t>(innermost)],
                 open.empty() ? CallTree::Call{} : open.back());
        const ProtocolModel::Line &state = model.lines()[static_cast<std::size_t>(line)];
        QCOMPARE(state.level, matching.levelOf(line));
        const bool opens = matching.opening(line) != nullptr;
        QCOMPARE(tree.openedAt(line) >= 0, opens);
    }
}

// From every line the three steps land where the matching says: into the next line, over a
// call from its VW line to the line after its RW line, out to the RW line of the innermost
// call not left yet.
void ProtocolCallsTest::stepsAsADebugger()
{
    const auto [model, matching, step] = fetchProtocol();
    const CallTree &tree = model.callTree();
    const int last = matching.last();
    for (int line = 0; line <= last; line += step) {
        const int next = std::min(line + 1, last);
        QCOMPARE(tree.stepInto(line), next);

        const CallTree::Call *opened = matching.opening(line);
        const int over = opened == nullptr  ? next
                         : opened->last < 0 ? last
                                            : std::min(opened->last + 1, last);
        QCOMPARE(tree.stepOver(line), over);

        int out = line;
        const std::vector<CallTree::Call> open = matching.openOn(line);
        for (auto call = open.rbegin(); call != open.rend(); ++call) {
            if (call->last < 0 || call->last > line) {
                out = call->last < 0 ? last : call->last;
                break;
            }
        }
        QCOMPARE(tree.stepOut(line), out);
    }
}

void ProtocolCallsTest::findsTheNextEntryIntoALevel()
{
    const auto [model, matching, step] = fetchProtocol();
    const int deepest = model.callTree().deepestLevel();
    for (int level = 0; level <= deepest + 1; ++level) {
        for (int line = 0; line <= matching.lineCount(); line += step) {
            int entry = -1;
            for (int later = line; later < matching.lineCount() && entry < 0; ++later) {
                const CallTree::Call *opened = matching.opening(later);
                entry = opened != nullptr && opened->level == level ? later : -1;
            }
            QCOMPARE(model.callTree().nextEntry(level, line), entry);
        }
    }
}

// The segments of the levels up to k are the first ones in level order, and those of one
// level that a run of lines draws are the span found for it.
void ProtocolCallsTest::limitsTheLevels()
{
    const auto [model, matching, step] = fetchProtocol();
    const std::vector<int> &byLevel = model.segmentsByLevel();
    QCOMPARE(std::set<int>(byLevel.begin(), byLevel.end()).size(), model.segments().size());
    const int deepest = model.callTree().deepestLevel();
    for (int level = -1; level <= deepest + 1; ++level) {
        std::set<int> upTo;
        for (std::size_t segment = 0; segment < model.segments().size(); ++segment) {
            const ProtocolModel::Segment &drawn = model.segments()[segment];
            QCOMPARE(drawn.level, matching.levelOf(drawn.line));
            if (drawn.level <= level) {
                upTo.insert(static_cast<int>(segment));
            }
        }
        const int kept = model.segmentsUpToLevel(level);
        QCOMPARE(std::set<int>(byLevel.begin(), byLevel.begin() + kept), upTo);
    }
    for (int level = 0; level <= deepest; ++level) {
        for (int first = 0; first < matching.lineCount(); first += step) {
            for (const int last : {first - 1, first, first + 5, matching.last()}) {
                std::vector<int> drawn;
                for (std::size_t segment = 0; segment < model.segments().size(); ++segment) {
                    const ProtocolModel::Segment &s = model.segments()[segment];
                    if (s.level == level && s.line >= first && s.line <= last) {
                        drawn.push_back(static_cast<int>(segment));
                    }
                }
                const ProtocolModel::Span span = model.levelSegments(level, first, last);
                QCOMPARE(std::vector<int>(byLevel.begin() + span.begin, byLevel.begin() + span.end),
                         drawn);
            }
        }
    }
}

void ProtocolCallsTest::countsEachLevel()
{
    const auto [model, matching, step] = fetchProtocol();
    std::vector<LevelCounts::Level> expected;
    for (int level = 0; level <= model.callTree().deepestLevel(); ++level) {
        LevelCounts::Level counted{level, 0, 0};
        for (const CallTree::Call &call : matching.calls()) {
            counted.calls += call.level == level ? 1 : 0;
        }
        for (int line = 0; line < matching.lineCount(); ++line) {
            counted.lines += matching.levelOf(line) == level ? 1 : 0;
        }
        if (level > 0 || counted.lines > 0) {
            expected.push_back(counted);
        }
    }
    const LevelCounts counts(model);
    QCOMPARE(counts.levels(), expected);
    QCOMPARE(counts.calls(), static_cast<int>(matching.calls().size()));
    QCOMPARE(counts.lines(), matching.lineCount());
}

// Every RW line that closes a call returns one level up, and the call around goes on with
// the next line; a way back goes over a segment from its end to its start, and over the VW
// line's segment when it undoes that one.
void ProtocolCallsTest::walksBackOnTheWayOut()
{
    const auto [model, matching, step] = fetchProtocol();
    for (int line = 0; line < matching.lineCount(); ++line) {
        const CallTree::Call *closed = nullptr;
        for (const CallTree::Call &call : matching.calls()) {
            closed = call.last == line ? &call : closed;
        }
        const std::optional<ProtocolModel::WayBack> way = model.wayBack(line);
        QCOMPARE(way.has_value(), closed != nullptr);
        if (closed == nullptr) {
            continue;
        }
        QCOMPARE(way->fromLevel, closed->level);
        QCOMPARE(way->toLevel, closed->level - 1);
        QCOMPARE(way->goesOnAt, line < matching.last() ? line + 1 : -1);
        const drawing::Point &start = model.lines()[static_cast<std::size_t>(line - 1)].position;
        const drawing::Point &end = model.lines()[static_cast<std::size_t>(line)].position;
        const auto undoes = [&](int segment) {
            const ProtocolModel::Segment &s = model.segments()[static_cast<std::size_t>(segment)];
            return s.to == start && s.from == end;
        };
        if (way->segment >= 0) {
            QVERIFY(undoes(way->segment));
        }
        const int forward = model.lines()[static_cast<std::size_t>(closed->first)].segment;
        if (forward >= 0 && undoes(forward)) {
            QCOMPARE(way->segment, forward);
        }
    }
}

void ProtocolCallsTest::countsTheTreesOfEveryDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("factor");
    for (int depth = 1; depth <= 9; ++depth) {
        QTest::addRow("depth %d", depth) << depth << u"0.7"_s;
    }
    QTest::newRow("depth 9, factor 1") << 9 << u"1"_s;
    QTest::newRow("depth 6, growing into scientific texts") << 6 << u"4"_s;
}

// A tree of depth n without lengths of 0: 2^(k-1) calls at level k, 2^k - 1 segments up to
// it, 2^n - 1 calls and 7 * 2^(n-1) - 5 lines; one level deeper the lines of depth n + 1,
// and characters within the range given.
void ProtocolCallsTest::countsTheTreesOfEveryDepth()
{
    QFETCH(int, depth);
    QFETCH(QString, factor);
    const QByteArray text = protocolText(depth, u"30"_s, factor);
    const ProtocolModel model(text, U'.');
    const LevelCounts counts(model);
    QCOMPARE(model.callTree().deepestLevel(), depth);
    QCOMPARE(counts.levels().size(), static_cast<std::size_t>(depth));
    for (int level = 1; level <= depth; ++level) {
        const LevelCounts::Level &row = counts.levels()[static_cast<std::size_t>(level - 1)];
        QCOMPARE(row.level, level);
        QCOMPARE(row.calls, 1 << (level - 1));
        QCOMPARE(row.lines, (1 << (level - 1)) * (level < depth ? 5 : 2));
        QCOMPARE(model.segmentsUpToLevel(level), (1 << level) - 1);
    }
    QCOMPARE(counts.calls(), (1 << depth) - 1);
    QCOMPARE(counts.lines(), 7 * (1 << (depth - 1)) - 5);
    QCOMPARE(static_cast<std::uint64_t>(counts.deeperLines()),
             runtime::ProtocolWriter::lineCount(depth + 1));
    // In the text area every line ends with CR LF.
    const QByteArray deeper = protocolText(depth + 1, u"30"_s, factor);
    const std::int64_t added =
        (deeper.size() + deeper.count('\n')) - (text.size() + text.count('\n'));
    const LevelCounts::Characters range = counts.deeperCharacters();
    QVERIFY2(range.fewest <= added && added <= range.most,
             qPrintable(u"%1 <= %2 <= %3"_s.arg(range.fewest).arg(added).arg(range.most)));
}

void ProtocolCallsTest::limitsATreeToTheTreeOfALevel_data()
{
    QTest::addColumn<QString>("factor");
    QTest::newRow("0.7") << u"0.7"_s;
    QTest::newRow("factor 1") << u"1"_s;
    QTest::newRow("growing") << u"1.5"_s;
}

// The segments of the levels up to k of a tree of depth n are those of the tree of depth k,
// in the same order.
void ProtocolCallsTest::limitsATreeToTheTreeOfALevel()
{
    QFETCH(QString, factor);
    const ProtocolModel model(protocolText(7, u"30"_s, factor), U'.');
    for (int level = 1; level <= 7; ++level) {
        const ProtocolModel smaller(protocolText(level, u"30"_s, factor), U'.');
        std::vector<int> kept(model.segmentsByLevel().begin(),
                              model.segmentsByLevel().begin() + model.segmentsUpToLevel(level));
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept.size(), smaller.segments().size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const ProtocolModel::Segment &a = model.segments()[static_cast<std::size_t>(kept[i])];
            const ProtocolModel::Segment &b = smaller.segments()[i];
            QCOMPARE(a.from, b.from);
            QCOMPARE(a.to, b.to);
            QCOMPARE(a.level, b.level);
        }
    }
}

void ProtocolCallsTest::tellsTheWayBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("fromLevel");
    QTest::addColumn<int>("goesOnAt");

    const QByteArray example = workedExampleText();
    QTest::newRow("example: back from the first twig") << example << 5 << true << 2 << 3 << 6;
    QTest::newRow("example: back from the left branch") << example << 10 << true << 1 << 2 << 11;
    QTest::newRow("example: home") << example << 22 << true << 0 << 1 << -1;
    QTest::newRow("example: a turn") << example << 6 << false << -1 << 0 << 0;
    QTest::newRow("example: a VW line") << example << 4 << false << -1 << 0 << 0;
    const QByteArray other = textOf(u"RW 5/VW 10/VW 5/RW 7/RW 10/VW 0/RW 0"_s);
    QTest::newRow("an RW without a VW closes nothing") << other << 0 << false << -1 << 0 << 0;
    QTest::newRow("back by another length: no way back, a line of its own")
        << other << 3 << true << -1 << 2 << 4;
    QTest::newRow("back by the call's length after a line of its own: no way back either")
        << other << 4 << true << -1 << 1 << 5;
    const QByteArray twice = textOf(u"VW 10/VW 5/RW 5/RW 10"_s);
    QTest::newRow("back over the trunk after the branch's way back")
        << twice << 3 << true << 0 << 1 << -1;
    QTest::newRow("a call of no length walks back over nothing")
        << other << 6 << true << -1 << 1 << -1;
}

void ProtocolCallsTest::tellsTheWayBack()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(bool, closes);
    QFETCH(int, segment);
    QFETCH(int, fromLevel);
    QFETCH(int, goesOnAt);
    const ProtocolModel model(text, U'.');
    const std::optional<ProtocolModel::WayBack> way = model.wayBack(line);
    QCOMPARE(way.has_value(), closes);
    if (closes) {
        QCOMPARE(way->segment, segment);
        QCOMPARE(way->fromLevel, fromLevel);
        QCOMPARE(way->toLevel, fromLevel - 1);
        QCOMPARE(way->goesOnAt, goesOnAt);
    }
}

// A line before the first counts as the first, one after the last as the last; without
// lines every step is -1 and no call is open.
void ProtocolCallsTest::answersForEveryLineAsked()
{
    const ProtocolModel example(workedExampleText(), U'.');
    const CallTree &tree = example.callTree();
    QCOMPARE(tree.stepInto(-5), 1);
    QCOMPARE(tree.stepInto(1000), 22);
    QCOMPARE(tree.stepOver(-1), 22);
    QCOMPARE(tree.stepOut(1000), 22);
    QCOMPARE(tree.openAt(1000).size(), std::size_t{1});
    QCOMPARE(tree.openAt(-1).size(), std::size_t{1});
    QVERIFY(!example.wayBack(-1));
    QVERIFY(!example.wayBack(23));
    QCOMPARE(example.levelSegments(7, 0, 22), ProtocolModel::Span{});
    QCOMPARE(example.levelSegments(-1, 0, 22), ProtocolModel::Span{});
    QCOMPARE(example.segmentsUpToLevel(1000), 7);

    for (const ProtocolModel &empty : {ProtocolModel(), ProtocolModel(QByteArray(), U'.')}) {
        const CallTree &none = empty.callTree();
        QCOMPARE(none.deepestLevel(), 0);
        QCOMPARE(none.stepInto(0), -1);
        QCOMPARE(none.stepOver(3), -1);
        QCOMPARE(none.stepOut(0), -1);
        QCOMPARE(none.nextEntry(1, 0), -1);
        QVERIFY(none.openAt(0).empty());
        QCOMPARE(none.innermostAt(0), -1);
        QCOMPARE(empty.segmentsUpToLevel(3), 0);
        QCOMPARE(empty.levelSegments(0, 0, 3), ProtocolModel::Span{});
        QVERIFY(!empty.wayBack(0));
        const LevelCounts counts(empty);
        QVERIFY(counts.levels().empty());
        QCOMPARE(counts.deeperLines(), std::int64_t{2});
    }
}

QTEST_GUILESS_MAIN(ProtocolCallsTest)
#include "ProtocolCallsTest.moc"
