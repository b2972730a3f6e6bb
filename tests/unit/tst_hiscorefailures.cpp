// The high-score file when the disk will not cooperate: the game goes on, the player is told
// once, and nothing that was on disk is lost.
//
// Permission bits do not stop root, and the tests run as root in CI, so this test gives up root
// before anything else happens (see main at the bottom).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "doubles.h"
#include "scores/hiscorefile.h"

namespace {

// Runs LoadHiscoreTable and SaveHiscoreTable against a real Hiscore.dat in a fresh temporary
// directory that is made the working directory for each test. Before each run the directory or the
// file is broken in one of four ways. The test then checks that each call gives exactly one
// message, naming the quoted path and a reason; that a load falls back to default names and zero
// points when the file cannot be read; and that a refused save changes nothing on disk. applyCause
// and removeCause must be paired within a test, and cleanup restores permissions so the directory
// can be removed. A second test makes a save fail part way by capping the process's file size.
constexpr QFileDevice::Permissions ReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ExeOwner | QFileDevice::ExeUser;
// Adds the write bits back to ReadOnly; cleanup and removeCause use it so the temporary directory
// can be emptied and removed again.
constexpr QFileDevice::Permissions ReadWrite =
    ReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser;
// The file masks leave out execute bits, because the file only holds data.
constexpr QFileDevice::Permissions FileReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser;
constexpr QFileDevice::Permissions FileReadWrite =
    FileReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser;

// A small valid file: tag, names "Old1".."Old10", points "50".."5", and a record 23 that
// belongs to nobody.
QByteArray oldFile()
{
    QByteArray file;
    hiscorefile::writeRecord(file, 2, QStringLiteral("Rurodadivedo"));
    for (int p = 1; p <= 10; ++p) {
        hiscorefile::writeRecord(file, p + 2, QStringLiteral("Old%1").arg(p));
        // Names go to records 3 to 12 and points to records 13 to 22. p = 1 gives "50" and p = 10
        // gives "5".
        hiscorefile::writeRecord(file, p + 12, QString::number(55 - 5 * p));
    }
    // Record 23 lies outside the names and points, so a later save has to carry it over unchanged.
    hiscorefile::writeRecord(file, 23, QStringLiteral("keep me"));
    return file;
}

// New1..New10 with points 99..90 differ from both the file and the defaults, so a check can tell
// which of the three the table came from.
GameState newTable()
{
    GameState state;
    state.MakerTag = QStringLiteral("Rurodadivedo");
    for (int p = 1; p <= 10; ++p) {
        state.HiscoreNames[p - 1] = QStringLiteral("New%1").arg(p);
        state.HiscorePoints[p - 1] = QString::number(100 - p);
    }
    return state;
}

} // namespace

class TestHiscoreFailures : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM lets QTest use Cause as a data column and print its values.
    enum Cause { ReadOnlyDirectory, ReadOnlyFile, UnreadableFile, FileIsDirectory };
    Q_ENUM(Cause)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadAndSaveFail_data();
    void loadAndSaveFail();
    void writeErrorPartWayLeavesTheOldFile();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Hiscore.dat")); }
    QByteArray disk() const;
    void put(const QByteArray &bytes) const;
    void applyCause(Cause cause) const;
    void removeCause(Cause cause) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

// Returns a marker instead of failing, so comparing the result with the expected bytes fails with
// something readable.
QByteArray TestHiscoreFailures::disk() const
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void TestHiscoreFailures::put(const QByteArray &bytes) const
{
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestHiscoreFailures::applyCause(Cause cause) const
{
    switch (cause) {
    case ReadOnlyDirectory:
        // Without its write bit the directory refuses new, renamed or deleted entries. It keeps
        // its execute bits, so an existing file inside can still be opened.
        QVERIFY(QFile::setPermissions(m_dir->path(), ReadOnly));
        break;
    case ReadOnlyFile:
        QVERIFY(QFile::setPermissions(path(), FileReadOnly));
        break;
    case UnreadableFile:
        // A write-only file: opening it for reading fails with a permission error.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner | QFileDevice::WriteUser));
        break;
    case FileIsDirectory:
        // Puts a directory where the file belongs; withFile is false for this cause, so the path
        // is free.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Hiscore.dat")));
        break;
    }
}

void TestHiscoreFailures::removeCause(Cause cause) const
{
    switch (cause) {
    case ReadOnlyDirectory:
        QVERIFY(QFile::setPermissions(m_dir->path(), ReadWrite));
        break;
    case ReadOnlyFile:
    case UnreadableFile:
        QVERIFY(QFile::setPermissions(path(), FileReadWrite));
        break;
    case FileIsDirectory:
        // rmdir only removes an empty directory, so a save that had written inside it would fail
        // here.
        QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("Hiscore.dat")));
        break;
    }
}

void TestHiscoreFailures::initTestCase()
{
    // Confirms that dropRoot in main took effect.
    QVERIFY2(geteuid() != 0, "the test must not run as root: permission bits would not apply");
    // Test mode points QStandardPaths at test locations, so the user's own files are not touched.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHiscoreFailures::init()
{
    // In /tmp, where the unprivileged user can create it.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/verorez-hiscore-XXXXXX"));
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_previousDir = QDir::currentPath();
    // The path the game is expected to use, and that the messages quote, then lies in this
    // directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestHiscoreFailures::cleanup()
{
    // Whatever a failed test left behind must not keep the directory from being removed.
    QFile::setPermissions(m_dir->path(), ReadWrite);
    // Only for a regular file; with FileIsDirectory the path is a directory whose bits were never
    // changed.
    if (QFileInfo(path()).isFile())
        QFile::setPermissions(path(), FileReadWrite);
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestHiscoreFailures::loadAndSaveFail_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("loadReason");
    QTest::addColumn<QString>("saveReason");

    QTest::newRow("read-only directory, no file yet")
        << ReadOnlyDirectory << false << QStringLiteral("the directory is read-only")
        << QStringLiteral("the directory is read-only");
    QTest::newRow("read-only directory with a file")
        << ReadOnlyDirectory << true << QStringLiteral("the directory is read-only")
        << QStringLiteral("the directory is read-only");
    QTest::newRow("read-only file")
        << ReadOnlyFile << true << QStringLiteral("the file is read-only")
        << QStringLiteral("the file is read-only");
    QTest::newRow("unreadable file")
        << UnreadableFile << true << QStringLiteral("you have no permission to read it")
        << QStringLiteral("you have no permission to read it");
    QTest::newRow("Hiscore.dat is a directory")
        << FileIsDirectory << false << QStringLiteral("it is a directory, not a file")
        << QStringLiteral("it is a directory, not a file");
}

void TestHiscoreFailures::loadAndSaveFail()
{
    QFETCH(Cause, cause);
    QFETCH(bool, withFile);
    QFETCH(QString, loadReason);
    QFETCH(QString, saveReason);

    const QByteArray old = oldFile();
    if (withFile)
        put(old);
    applyCause(cause);
    // A read-only directory or file can still be read, so only these two causes stop the load from
    // reading.
    const bool readable = cause != UnreadableFile && cause != FileIsDirectory;
    const QString quotedPath = u'"' + path() + u'"';

    // Load: one message naming the file; the table is filled from the file where it could be
    // read, with defaults otherwise.
    RecordingMessageBox messages;
    GameState loaded = newTable();
    LoadHiscoreTable(loaded, messages);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().contains(quotedPath), qPrintable(messages.texts().first()));
    QVERIFY2(messages.texts().first().endsWith(QStringLiteral(": ") + loadReason + u'.'),
             qPrintable(messages.texts().first()));
    // The defaults are Name1..Name10, each with the points "0".
    const bool fromFile = withFile && readable;
    for (int p = 1; p <= 10; ++p) {
        QCOMPARE(loaded.HiscoreNames[p - 1],
                 fromFile ? QStringLiteral("Old%1").arg(p) : QStringLiteral("Name%1").arg(p));
        QCOMPARE(loaded.HiscorePoints[p - 1],
                 fromFile ? QString::number(55 - 5 * p) : QStringLiteral("0"));
    }

    // Save: refused with one message, nothing on disk changed.
    messages.clear();
    const GameState table = newTable();
    QVERIFY(!SaveHiscoreTable(table, messages));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().startsWith(
                 QStringLiteral("Could not save the high scores to ") + quotedPath),
             qPrintable(messages.texts().first()));
    QVERIFY2(messages.texts().first().contains(saveReason), qPrintable(messages.texts().first()));

    removeCause(cause);
    // Hiscore.dat must be the only entry if it existed, and there must be none otherwise; a
    // FileIsDirectory run is empty once rmdir has succeeded.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             withFile ? QStringList{QStringLiteral("Hiscore.dat")} : QStringList());
    if (withFile)
        QCOMPARE(disk(), old);

    // Once the cause is gone a save works, and keeps what the old file held outside the table.
    messages.clear();
    QVERIFY(SaveHiscoreTable(table, messages));
    QCOMPARE(messages.texts(), QStringList());
    const QByteArray saved = disk();
    // A save with no old file writes 2816 bytes; one over an old file keeps the old file's length.
    QCOMPARE(saved.size(), withFile ? old.size() : 2816);
    if (withFile) {
        // The first 256 bytes and everything from byte 2816 on, including record 23, must come
        // through unchanged.
        QCOMPARE(saved.left(256), old.left(256));
        QCOMPARE(saved.mid(2816), old.mid(2816));
    }
    GameState reloaded;
    hiscorefile::fillTableFromBytes(reloaded, saved);
    QCOMPARE(reloaded.HiscoreNames, table.HiscoreNames);
    QCOMPARE(reloaded.HiscorePoints, table.HiscorePoints);
}

void TestHiscoreFailures::writeErrorPartWayLeavesTheOldFile()
{
    // A write that fails after some bytes went out (as on a full disk): here, because the
    // process may not write files larger than 1000 bytes.
    const QByteArray old = QByteArray(256, '\0') + QByteArray(500, 'x');
    put(old);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignoring it makes the write that crosses the cap fail
    // with an error instead.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    RecordingMessageBox messages;
    const bool ok = SaveHiscoreTable(newTable(), messages);

    // The limit and the handler are restored before any check, because a failed check returns at
    // once and would leave them in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    QVERIFY(!ok);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().contains(u'"' + path() + u'"'),
             qPrintable(messages.texts().first()));
    QVERIFY2(messages.texts().first().endsWith(
                 QStringLiteral(": the file would grow past the allowed size.")),
             qPrintable(messages.texts().first()));
    QCOMPARE(disk(), old);
    // QDir::Hidden makes any leftover temporary dotfile from the failed save show up in the list.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("Hiscore.dat")});
}

// Gives up root for the unprivileged user "nobody", for good, before the application exists.
static void dropRoot()
{
    if (geteuid() != 0)
        return;
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    // The supplementary groups and the group ID have to be dropped while still root; after setuid
    // they can no longer be changed.
    if (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0) {
        std::perror("tst_hiscorefailures: could not drop root privileges");
        std::exit(EXIT_FAILURE);
    }
    // Trying setuid(0) proves the drop is permanent; if root can be regained, the permission
    // checks would mean nothing.
    if (setuid(0) == 0 || geteuid() == 0) {
        std::fputs("tst_hiscorefailures: root privileges could be regained\n", stderr);
        std::exit(EXIT_FAILURE);
    }
}

int main(int argc, char **argv)
{
    // Runs before QCoreApplication, so none of the application or test code ever runs as root.
    dropRoot();
    QCoreApplication app(argc, argv);
    TestHiscoreFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hiscorefailures.moc"
