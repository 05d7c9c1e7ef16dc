// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A copy of the program that sees only the platform plugins it is given, whatever else
// this machine has installed: a qt.conf beside it names its own plugin folder.
class ProgramWithPlugins
{
public:
    // Builds the folder in the order copy, qt.conf, plugin links. A failing QVERIFY returns from
    // this constructor only, so the object then exists half built and the caller has to ask
    // QTest::currentTestFailed() before using it.
    explicit ProgramWithPlugins(const QStringList &platforms)
    {
        const QDir folder(folder_.path());
        QVERIFY(folder.mkpath(u"plugins/platforms"_s));
        // A real copy, not a link: on Linux, Qt finds the program's folder through the resolved
        // path of the executable, so a link would make it look for qt.conf beside the original.
        QVERIFY(QFile::copy(u"" BAUM_PROGRAM ""_s, path()));
        QFile configuration(folder.filePath(u"qt.conf"_s));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        // The file is flushed and closed when `configuration` goes out of scope at the end of the
        // constructor, before anyone can start the program.
        configuration.write("[Paths]\nPlugins=" + folder.filePath(u"plugins"_s).toUtf8() + '\n');
        const QDir installed(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s);
        for (const QString &platform : platforms) {
            // "xcb" becomes libqxcb.so, for example.
            const QString plugin = u"libq"_s + platform + u".so"_s;
            QVERIFY2(QFile::link(installed.filePath(plugin),
                                 folder.filePath(u"plugins/platforms/"_s + plugin)),
                     qPrintable(plugin));
        }
    }

    QString path() const { return QDir(folder_.path()).filePath(u"baumprotokoll"_s); }

private:
    // Deletes the folder and its contents on destruction, so the object must outlive the run of
    // its program.
    QTemporaryDir folder_;
};

struct Ending
{
    // The program's exit code, or -1 when it did not start, crashed or ran too long. The fields
    // are filled by position in run(), so their order matters.
    int status = 0;
    QString standardError;
    QByteArray standardOutput;
};

// Runs `program` in this test's environment with the window-system settings replaced.
Ending run(const QString &program, const QStringList &arguments,
           const QMap<QString, QString> &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the desktop running the test has set must go first, or the program could reach a
    // real display. Without XDG_RUNTIME_DIR, a relative name such as wayland-0 leads to no socket
    // either.
    for (const char *name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // Inserted after the removal, so a row's own values hold. An empty value stays set but empty,
    // which differs from a missing one.
    for (auto setting = settings.begin(); setting != settings.end(); ++setting) {
        environment.insert(setting.key(), setting.value());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // False after a failed start as well as after 30 seconds; a crash is caught by the exit
    // status.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        // What was written to standard error is kept, so that the caller's first comparison shows
        // it when it fails.
        return {-1, QString::fromUtf8(process.readAllStandardError()), {}};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            process.readAllStandardOutput()};
}

using Settings = QMap<QString, QString>;

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void endsWithoutADisplay_data();
    void endsWithoutADisplay();
    void waylandWithoutACompositor();
};

void ProgramTest::endsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Settings>("settings");
    // The end of the expected message, from the bracket on, without the line break.
    QTest::addColumn<QString>("where");

    const QString noPlugin = u": Für Wayland fehlt das Paket qt6-wayland"_s;
    QTest::newRow("no display set")
        << QStringList() << Settings{} << u"(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)"_s;
    QTest::newRow("no server there")
        << QStringList() << Settings{{u"DISPLAY"_s, u":987"_s}} << u"(DISPLAY=:987)"_s;
    QTest::newRow("X11 asked for")
        << QStringList() << Settings{{u"QT_QPA_PLATFORM"_s, u"xcb"_s}, {u"DISPLAY"_s, u":987"_s}}
        << u"(DISPLAY=:987)"_s;
    // The program reads no command line: Qt's own options change nothing either.
    QTest::newRow("Qt options ignored")
        << QStringList{u"-platform"_s, u"offscreen"_s} << Settings{{u"DISPLAY"_s, u":987"_s}}
        << u"(DISPLAY=:987)"_s;
    // An X display comes first, also on a Wayland desktop.
    QTest::newRow("X11 before Wayland") << QStringList()
                                        << Settings{{u"DISPLAY"_s, u":987"_s},
                                                    {u"WAYLAND_DISPLAY"_s, u"wayland-0"_s},
                                                    {u"XDG_SESSION_TYPE"_s, u"wayland"_s}}
                                        << u"(DISPLAY=:987)"_s;
    // Wayland where it is the only display, and asked for by name: its plugin is missing.
    QTest::newRow("only Wayland") << QStringList()
                                  << Settings{{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s}}
                                  << u"(WAYLAND_DISPLAY=wayland-0)"_s + noPlugin;
    // An empty DISPLAY counts as none, so the message names the Wayland display.
    QTest::newRow("only Wayland, empty DISPLAY")
        << QStringList() << Settings{{u"DISPLAY"_s, u""_s}, {u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}}
        << u"(WAYLAND_DISPLAY=wayland-1)"_s + noPlugin;
    QTest::newRow("Wayland asked for")
        << QStringList() << Settings{{u"QT_QPA_PLATFORM"_s, u"wayland"_s}}
        << u"(QT_QPA_PLATFORM=wayland)"_s + noPlugin;
    // Here the platform is named although DISPLAY is set, unlike in the xcb row, and no package is
    // suggested.
    QTest::newRow("no such platform")
        << QStringList() << Settings{{u"QT_QPA_PLATFORM"_s, u"bogus"_s}, {u"DISPLAY"_s, u":987"_s}}
        << u"(QT_QPA_PLATFORM=bogus)"_s;
    // A platform that starts but finds no screen.
    QTest::newRow("frame buffer missing")
        << QStringList() << Settings{{u"QT_QPA_PLATFORM"_s, u"linuxfb:fb=/nonexistent/fb0"_s}}
        << u"(QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0)"_s;
    // The escape character must arrive as the four visible characters \x1B; the rest, [2J, is
    // unchanged.
    QTest::newRow("control characters shown")
        << QStringList() << Settings{{u"QT_QPA_PLATFORM"_s, u"\x1B[2J"_s}}
        << u"(QT_QPA_PLATFORM=\\x1B[2J)"_s;
}

void ProgramTest::endsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(Settings, settings);
    QFETCH(QString, where);

    // With offscreen present, the row passing "-platform offscreen" would end differently if the
    // program obeyed it. Wayland's plugin is left out on purpose, for the rows that expect the
    // hint about its package.
    const ProgramWithPlugins program({u"xcb"_s, u"offscreen"_s, u"linuxfb"_s});
    if (QTest::currentTestFailed()) {
        return;
    }
    const Ending ending = run(program.path(), arguments, settings);
    // Compares the whole of standard error, so a single extra line from Qt or a plugin fails the
    // row.
    QCOMPARE(ending.standardError,
             u"baumprotokoll: Die grafische Oberfläche ist nicht erreichbar "_s + where + u"\n"_s);
    QCOMPARE(ending.status, 255);
    QCOMPARE(ending.standardOutput, QByteArray());
}

// With Wayland's plugin installed, a Wayland display that no compositor serves ends the same
// way, without the lines that Wayland's library writes on its own.
void ProgramTest::waylandWithoutACompositor()
{
    const QString installed = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s;
    if (!QFile::exists(installed + u"/libqwayland-generic.so"_s)) {
        QSKIP("Wayland's platform plugin (qt6-wayland) is not installed");
    }
    // Runs the built program itself, not a copy with its own qt.conf, so that it finds the
    // installed plugins.
    const Ending ending =
        run(u"" BAUM_PROGRAM ""_s, {}, Settings{{u"WAYLAND_DISPLAY"_s, u"baum-no-compositor"_s}});
    QCOMPARE(ending.standardError, u"baumprotokoll: Die grafische Oberfläche ist nicht erreichbar "
                                   u"(WAYLAND_DISPLAY=baum-no-compositor)\n"_s);
    QCOMPARE(ending.status, 255);
}

// Without a GUI application object, the test itself needs no display; only the programs it starts
// look for one.
QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
