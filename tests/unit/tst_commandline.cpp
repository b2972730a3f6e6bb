// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the data directory that --data-dir enters.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <unistd.h>

#include "startup/commandline.h"
#include "startup/datadirectory.h"

using commandline::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void dataDirectory_data();
    void dataDirectory();
};

// Registers Action with the meta-type system, which lets it serve as a column type for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(commandline::Action)

void TestCommandLine::parse_data()
{
    // Each row holds the arguments after the program name, then the expected action and the
    // platform and display values; a value stays empty when its option is absent.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("nothing") << QStringList{} << Action::Run << QString() << QString();
    QTest::newRow("--version") << QStringList{u"--version"_qs} << Action::Version << QString()
                               << QString();
    QTest::newRow("-platform takes a value") << QStringList{u"-platform"_qs, u"offscreen"_qs}
                                             << Action::Run << u"offscreen"_qs << QString();
    // A trailing --data-dir after -display's value still gives Run, with ":3" as the display.
    QTest::newRow("-display takes a value")
        << QStringList{u"-display"_qs, u":3"_qs, u"--data-dir"_qs} << Action::Run << QString()
        << u":3"_qs;
    // Options that take no value leave the next argument to be read on its own.
    QTest::newRow("-testability takes none") << QStringList{u"-testability"_qs, u"--version"_qs}
                                             << Action::Version << QString() << QString();
    // A word that is no option makes the whole line a Mistake, even after a valid option.
    QTest::newRow("-testability, then a stray word") << QStringList{u"-testability"_qs, u"stray"_qs}
                                                     << Action::Mistake << QString() << QString();
    QTest::newRow("-reverse takes none")
        << QStringList{u"-reverse"_qs, u"-platform"_qs, u"minimal"_qs} << Action::Run
        << u"minimal"_qs << QString();
    // -platform as the last word has nothing to take, so the line is a Mistake and platform stays
    // empty.
    QTest::newRow("-platform without its value")
        << QStringList{u"-platform"_qs} << Action::Mistake << QString() << QString();
    // Qt would start its default platform for an empty name, and blame that one.
    QTest::newRow("-platform with an empty name")
        << QStringList{u"-platform"_qs, QString()} << Action::Mistake << QString() << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    // The program name goes first, as argv[0] would, so the rows list only what follows it.
    const commandline::Parsed parsed = commandline::parse(QStringList{u"verorez"_qs} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.platform, platform);
    QCOMPARE(parsed.display, display);
}

void TestCommandLine::dataDirectory_data()
{
    // In a fresh directory ROOT: XDG_DATA_HOME and HOME ("-" for unset), what is in the way,
    // and the directory entered below ROOT or the failure's words.
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("inTheWay");
    QTest::addColumn<QByteArray>("entered");
    QTest::addColumn<QString>("failure");
    QTest::newRow("HOME") << QByteArray("-") << QByteArray("ROOT/h") << QByteArray()
                          << QByteArray("h/.local/share/verorez") << QString();
    // A trailing slash on XDG_DATA_HOME still leads into ROOT/x/verorez.
    QTest::newRow("XDG_DATA_HOME") << QByteArray("ROOT/x/") << QByteArray("ROOT/h") << QByteArray()
                                   << QByteArray("x/verorez") << QString();
    QTest::newRow("XDG_DATA_HOME, not valid UTF-8, as its bytes")
        << QByteArray("ROOT/d\xff\xfe") << QByteArray("ROOT/h") << QByteArray()
        << QByteArray("d\xff\xfe/verorez") << QString();
    // A relative value is ignored and HOME's path is used instead. The test also checks afterwards
    // that nothing named rel appeared in ROOT.
    QTest::newRow("a relative XDG_DATA_HOME is not used")
        << QByteArray("rel") << QByteArray("ROOT/h") << QByteArray()
        << QByteArray("h/.local/share/verorez") << QString();
    QTest::newRow("HOME unset") << QByteArray("-") << QByteArray("-") << QByteArray()
                                << QByteArray() << u"HOME is not set"_qs;
    QTest::newRow("HOME unset, a relative XDG_DATA_HOME")
        << QByteArray("rel") << QByteArray("-") << QByteArray() << QByteArray()
        << u"HOME is not set"_qs;
    QTest::newRow("HOME relative") << QByteArray("-") << QByteArray("h") << QByteArray()
                                   << QByteArray() << u"HOME (\"h\") is not an absolute path"_qs;
    // The link points at ROOT/nowhere, which is never created.
    QTest::newRow("XDG_DATA_HOME a link to nothing")
        << QByteArray("ROOT/link") << QByteArray("ROOT/h") << QByteArray("link") << QByteArray()
        << u"ROOT/link is a link to \"ROOT/nowhere\", which does not exist"_qs;
    // loop and loop2 point at each other, so resolving either never ends.
    QTest::newRow("XDG_DATA_HOME a link in a circle")
        << QByteArray("ROOT/loop") << QByteArray("ROOT/h") << QByteArray("loop") << QByteArray()
        << u"ROOT/loop is a link that leads through too many symbolic links"_qs;
    // A plain file at h/.local blocks the directories that should be made below it.
    QTest::newRow("a file in the way")
        << QByteArray("-") << QByteArray("ROOT/h") << QByteArray("file") << QByteArray()
        << u"ROOT/h/.local is not a directory"_qs;
}

// The directory is made as the environment names it, byte for byte, and where it cannot be,
// the message says what is in the way; nothing is made elsewhere instead.
void TestCommandLine::dataDirectory()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, inTheWay);
    QFETCH(QByteArray, entered);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    // The path in local file-name bytes, so it can be compared with what getcwd returns and
    // spliced into the environment.
    const QByteArray root = QFile::encodeName(dir.path());
    // Every row's HOME of ROOT/h needs this directory to exist.
    QVERIFY(QDir(dir.path()).mkdir(u"h"_qs));
    if (inTheWay == "link")
        QCOMPARE(::symlink(root + "/nowhere", root + "/link"), 0);
    if (inTheWay == "loop") {
        QCOMPARE(::symlink(root + "/loop2", root + "/loop"), 0);
        QCOMPARE(::symlink(root + "/loop", root + "/loop2"), 0);
    }
    if (inTheWay == "file")
        QVERIFY(QFile(dir.filePath(u"h/.local"_qs)).open(QIODevice::WriteOnly));
    // Takes value by copy because replace changes it in place. "-" unsets the variable; any other
    // value is set after ROOT is swapped for the real path.
    auto set = [&root](const char *name, QByteArray value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value.replace("ROOT", root));
    };
    // hadXdg tells an unset XDG_DATA_HOME apart from an empty one, so it can be restored exactly.
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    set("XDG_DATA_HOME", xdg);
    set("HOME", home);
    char before[PATH_MAX];
    QVERIFY(::getcwd(before, sizeof before));
    // The test starts in ROOT, so that a relative path would show up there.
    QCOMPARE(::chdir(root.constData()), 0);
    // On success, enter() returns an empty string and leaves the process in the directory it made;
    // on failure, it returns the message.
    const QString got = datadirectory::enter();
    char after[PATH_MAX];
    QVERIFY(::getcwd(after, sizeof after));
    // The working directory and environment are put back before any check that can fail, because a
    // failing QVERIFY or QCOMPARE returns from the function at once.
    QCOMPARE(::chdir(before), 0);
    if (hadXdg)
        qputenv("XDG_DATA_HOME", oldXdg);
    else
        qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", oldHome);

    QVERIFY(!QFileInfo::exists(dir.filePath(u"rel"_qs)));
    if (failure.isEmpty()) {
        QVERIFY2(got.isEmpty(), qPrintable(got));
        // For example, in the HOME row the process must end up in ROOT/h/.local/share/verorez.
        QCOMPARE(QByteArray(after), root + '/' + entered);
    } else {
        QVERIFY2(got.contains(failure.replace(u"ROOT"_qs, dir.path())), qPrintable(got));
        // The word "exists" must not appear at all; the link row's "does not exist" passes because
        // it lacks the final s.
        QVERIFY2(!got.contains(u"exists"_qs), qPrintable(got));
        // On failure, the process must still be in ROOT, having entered nothing.
        QCOMPARE(QByteArray(after), root);
    }
}

// Runs the slots with no QCoreApplication at all.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
