// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file when the disk or the directory will not cooperate: the game goes on, the
// player is told once why, in plain words and with the full path, and nothing that was on disk
// is lost, replaced or blocked on.
//
// Permission bits do not stop root, and the tests run as root in CI, so this test gives up root
// before anything else happens; what only root can set up (files of another owner) is made just
// before that (see main at the bottom).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <mutex>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "doubles.h"
#include "records.h"
#include "rules/ranking.h"
#include "scores/hiscorefile.h"
#include "system/filelock.h"
#include "system/fileprogress.h"

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Made by root before root is given up, removed by the test's end: directories and files that
// the unprivileged player does not own. Empty when the test did not start as root.
QString g_foreignRoot;

// A small valid file: tag, names "Old1".."Old10", points "50".."5", and a record 23 that
// belongs to nobody.
QByteArray oldFile()
{
    return records::table("Old", 50, 5) + records::text("keep me");
}

QStringList oldNames()
{
    return records::tableNames("Old");
}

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

QStringList names(const GameState &state)
{
    return QStringList(state.HiscoreNames.begin(), state.HiscoreNames.end());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Another copy's lock on the whole file, through a description of its own; -1 when not taken.
int lockFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Whether some open file holds a lock on the file that a copy's save would wait for.
bool lockedByAnother(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    if (fd >= 0)
        ::close(fd);
    return locked;
}

// Starts all the functions at once on threads of their own, and waits for them.
void together(const std::vector<std::function<void()>> &work)
{
    std::atomic<int> ready = 0;
    std::vector<std::thread> threads;
    for (const auto &w : work)
        threads.emplace_back([&ready, &w, n = int(work.size())] {
            ++ready;
            while (ready < n)
                std::this_thread::yield();
            w();
        });
    for (std::thread &t : threads)
        t.join();
}

} // namespace

class TestHiscoreFailures : public QObject
{
    Q_OBJECT

public:
    enum Cause { ReadOnlyDirectory, ReadOnlyFile, ForeignDirectory, ForeignFile };
    Q_ENUM(Cause)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadAndSaveFail_data();
    void loadAndSaveFail();
    void writableFileInAReadOnlyDirectorySaves();
    void specialFilesAreNeverOpenedOrReplaced_data();
    void specialFilesAreNeverOpenedOrReplaced();
    void aFailedLoadNeverWritesDefaultsOverTheTable();
    void twoCopiesKeepBothScores();
    void racingCopiesLoseNoScoreAndReadNoMix();
    void copiesStartingTogetherShareTheNewFile();
    void aCopyWaitsItsTurnAFewSecondsAtMost();
    void withoutAThreadToWaitWithASaveFailsAtOnce();
    void waitsRunNothingElseAndShareOneThread();
    void theFileKeepsItsIdentity();
    void aFileRenamedOverDuringASaveGetsTheScores();
    void aHugeSparseFileStaysSparse();
    void messagesTellTheTrueReason();
    void writeErrorPartWayLeavesTheOldFile_data();
    void writeErrorPartWayLeavesTheOldFile();

private:
    QString dir() const { return QDir::currentPath(); }
    QString path() const { return QDir::current().filePath(QStringLiteral("Hiscore.dat")); }
    void enter(const QString &directory);
    void loadOldThenSaveNew();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void TestHiscoreFailures::initTestCase()
{
    QVERIFY2(geteuid() != 0, "the test must not run as root: permission bits would not apply");
    QStandardPaths::setTestModeEnabled(true);
}

void TestHiscoreFailures::init()
{
    // In /tmp, where the unprivileged user can create it.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/verorez-hiscore-XXXXXX"));
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_previousDir = QDir::currentPath();
    enter(m_dir->path());
}

void TestHiscoreFailures::cleanup()
{
    // Whatever a failed test left behind must not keep the directory from being removed.
    QDir::setCurrent(m_previousDir);
    ::chmod(QFile::encodeName(m_dir->path()).constData(), 0700);
    const QString file = m_dir->filePath(QStringLiteral("Hiscore.dat"));
    if (QFileInfo(file).isFile())
        ::chmod(QFile::encodeName(file).constData(), 0600);
    m_dir.reset();
}

// Loads the old table, as it must be, and saves the new one over it without a word.
void TestHiscoreFailures::loadOldThenSaveNew()
{
    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    QCOMPARE(names(state), oldNames());
    state = newTable();
    QVERIFY(file.SaveHiscoreTable(state));
    QCOMPARE(messages.texts(), QStringList());
}

void TestHiscoreFailures::enter(const QString &directory)
{
    QVERIFY(QDir::setCurrent(directory));
}

void TestHiscoreFailures::loadAndSaveFail_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("reason");

    QTest::newRow("read-only directory, no file yet")
        << ReadOnlyDirectory << false << QStringLiteral("the directory is read-only");
    QTest::newRow("read-only file")
        << ReadOnlyFile << true << QStringLiteral("the file is read-only");
    QTest::newRow("another user's directory")
        << ForeignDirectory << false
        << QStringLiteral("you have no permission to create files in its directory");
    QTest::newRow("another user's file, not writable for others")
        << ForeignFile << true << QStringLiteral("you have no permission to write to it");
}

// The load can read but not stamp, the save cannot write: one message each, naming the file
// and the reason; the table comes from the file where there is one, and nothing on disk moves.
void TestHiscoreFailures::loadAndSaveFail()
{
    QFETCH(Cause, cause);
    QFETCH(bool, withFile);
    QFETCH(QString, reason);

    const QByteArray old = oldFile();
    switch (cause) {
    case ReadOnlyDirectory:
        QVERIFY(QFile::setPermissions(dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case ReadOnlyFile:
        writeAll(path(), old);
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadOther));
        break;
    case ForeignDirectory:
    case ForeignFile:
        if (g_foreignRoot.isEmpty())
            QSKIP("needs files of another owner, which only a test started as root can make");
        enter(g_foreignRoot + (cause == ForeignDirectory ? u"/rootdir"_qs : u"/rootfile"_qs));
        break;
    }
    const QByteArray before = readAll(path());
    const QString quotedPath = u'"' + path() + u'"';

    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState loaded = newTable();
    file.LoadHiscoreTable(loaded);
    QCOMPARE(messages.texts().size(), 1);
    QCOMPARE(messages.texts().first(),
             (withFile ? u"Could not update the high score file %1: %2."_qs
                       : u"Could not create the high score file %1: %2."_qs)
                 .arg(quotedPath, reason));
    QStringList defaults;
    for (int p = 1; p <= 10; ++p)
        defaults << QStringLiteral("Name%1").arg(p);
    QCOMPARE(names(loaded), withFile ? oldNames() : defaults);

    messages.clear();
    GameState table = newTable();
    QVERIFY(!file.SaveHiscoreTable(table));
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to %1: %2."_qs.arg(quotedPath, reason)});
    QCOMPARE(readAll(path()), before);
    QCOMPARE(QFileInfo::exists(path()), withFile);
}

// A file the player may write is saved in place where its directory may not be written.
void TestHiscoreFailures::writableFileInAReadOnlyDirectorySaves()
{
    writeAll(path(), oldFile());
    QVERIFY(QFile::setPermissions(dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    loadOldThenSaveNew();
    const QByteArray saved = readAll(path());
    QCOMPARE(records::textOf(saved, 3), QByteArray("New1"));
    QCOMPARE(records::textOf(saved, 23), QByteArray("keep me"));
}

void TestHiscoreFailures::specialFilesAreNeverOpenedOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a named pipe") << u"fifo"_qs << u"it is a named pipe, not a regular file"_qs;
    QTest::newRow("a link to a named pipe")
        << u"link to fifo"_qs
        << u"it is a link to \"%1/pipe\", which is a named pipe, not a "
           "regular file"_qs;
    QTest::newRow("a link to an endless device")
        << u"link to /dev/zero"_qs
        << u"it is a link to \"/dev/zero\", which is a device, not a regular file"_qs;
    QTest::newRow("a link to the null device")
        << u"link to /dev/null"_qs
        << u"it is a link to \"/dev/null\", which is a device, not a regular file"_qs;
    QTest::newRow("a directory") << u"directory"_qs << u"it is a directory, not a regular file"_qs;
}

// A pipe would make the load wait for a writer, a device of zeros would never end, and a save
// must not put a regular file in place of either: the game plays on with the defaults.
void TestHiscoreFailures::specialFilesAreNeverOpenedOrReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray name = QFile::encodeName(path());
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == u"link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(dir() + u"/pipe"_qs).constData(), 0600), 0);
        QVERIFY(QFile::link(u"pipe"_qs, path()));
    } else if (kind.startsWith(u"link to /dev/"))
        QVERIFY(QFile::link(kind.mid(8), path()));
    else if (kind == u"directory")
        QVERIFY(QDir(dir()).mkdir(u"Hiscore.dat"_qs));
    else
        QFAIL(qPrintable(u"no special file called "_qs + kind));
    struct stat before = {};
    QCOMPARE(::lstat(name.constData(), &before), 0);
    const QString quotedPath = u'"' + path() + u'"';
    const QString why = reason.contains(u"%1") ? reason.arg(dir()) : reason;

    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not read the high scores from %1: %2."_qs.arg(quotedPath, why)});
    QCOMPARE(state.HiscoreNames[9], u"Name10"_qs);
    QCOMPARE(state.HiscorePoints[0], u"0"_qs);

    messages.clear();
    QVERIFY(!file.SaveHiscoreTable(state));
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to %1: the file that is there could "
                         "not be read (%2), so it is left as it is."_qs.arg(quotedPath, why)});
    struct stat after = {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

// After a load that could not read the file, the table shows defaults. Its Exit must not write
// them over the stored table: the save reads the file again and, once it reads, enters the
// scores played meanwhile into the stored table.
void TestHiscoreFailures::aFailedLoadNeverWritesDefaultsOverTheTable()
{
    const QByteArray old = oldFile();
    writeAll(path(), old);
    QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().endsWith(u": you have no permission to read it."_qs),
             qPrintable(messages.texts().first()));
    QCOMPARE(state.HiscoreNames[0], u"Name1"_qs);

    // A game: Ada's 33 enters the table of defaults at place 1, and the table is left.
    state.HiscoreNames = {u"Ada"_qs,   u"Name1"_qs, u"Name2"_qs, u"Name3"_qs, u"Name4"_qs,
                          u"Name5"_qs, u"Name6"_qs, u"Name7"_qs, u"Name8"_qs, u"Name9"_qs};
    state.HiscorePoints[0] = u"33"_qs;
    file.newEntry(u"Ada"_qs, u"33"_qs);
    messages.clear();
    QVERIFY(!file.SaveHiscoreTable(state));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().contains(u"so it is left as it is"_qs),
             qPrintable(messages.texts().first()));
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(path()), old);

    // Readable again: the stored table with Ada at her place among its scores (50, 45 ... 5).
    messages.clear();
    QVERIFY(file.SaveHiscoreTable(state));
    QCOMPARE(messages.texts(), QStringList());
    const QStringList merged = {u"Old1"_qs, u"Old2"_qs, u"Old3"_qs, u"Old4"_qs, u"Ada"_qs,
                                u"Old5"_qs, u"Old6"_qs, u"Old7"_qs, u"Old8"_qs, u"Old9"_qs};
    QCOMPARE(names(state), merged);
    QCOMPARE(state.HiscorePoints[4], u"33"_qs);
    QCOMPARE(state.HiscorePoints[5], u"30"_qs);
    const QByteArray saved = readAll(path());
    QCOMPARE(saved.size(), old.size());
    for (int p = 1; p <= 10; ++p)
        QCOMPARE(records::textOf(saved, p + 2), merged[p - 1].toLatin1());
    QCOMPARE(saved.left(256), old.left(256));
    QCOMPARE(saved.mid(22 * 128), old.mid(22 * 128));

    // From then on the table in memory is the stored one, saved as it is.
    state.HiscoreNames[0] = u"Bo"_qs;
    QVERIFY(file.SaveHiscoreTable(state));
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("Bo"));
}

// Two copies of the game started in one directory each read the table once. When the second
// leaves its table after the first has saved, the first one's score must not be lost: the
// second's new score goes into the table on disk instead.
void TestHiscoreFailures::twoCopiesKeepBothScores()
{
    writeAll(path(), oldFile());
    RecordingMessageBox messages;
    HiscoreFile alice(messages), bob(messages);
    GameState a = newTable(), b = newTable();
    alice.LoadHiscoreTable(a);
    bob.LoadHiscoreTable(b);
    QCOMPARE(names(a), oldNames());

    // Each enters a score at place 1 of the table it read (50, 45 ... 5) and leaves it.
    const auto enter = [](HiscoreFile &file, GameState &state, const QString &name, int points) {
        std::array<QString, HiscorePlaces> &n = state.HiscoreNames, &p = state.HiscorePoints;
        std::rotate(n.rbegin(), n.rbegin() + 1, n.rend());
        std::rotate(p.rbegin(), p.rbegin() + 1, p.rend());
        n[0] = name;
        p[0] = QString::number(points);
        file.newEntry(name, p[0]);
        QVERIFY(file.SaveHiscoreTable(state));
    };
    enter(alice, a, u"Alice"_qs, 60);
    enter(bob, b, u"Bob"_qs, 70);
    QCOMPARE(messages.texts(), QStringList());
    const QStringList both = {u"Bob"_qs,  u"Alice"_qs, u"Old1"_qs, u"Old2"_qs, u"Old3"_qs,
                              u"Old4"_qs, u"Old5"_qs,  u"Old6"_qs, u"Old7"_qs, u"Old8"_qs};
    QCOMPARE(names(b), both); // what Bob's table shows from now on
    const QByteArray saved = readAll(path());
    for (int p = 1; p <= 10; ++p)
        QCOMPARE(records::textOf(saved, p + 2), both[p - 1].toLatin1());
    QCOMPARE(records::textOf(saved, 13), QByteArray("70"));
    QCOMPARE(records::textOf(saved, 14), QByteArray("60"));

    // Alice plays on: her next save, too, keeps Bob's score, and enters her first one once.
    enter(alice, a, u"Alice"_qs, 65);
    const QStringList later = {u"Bob"_qs,  u"Alice"_qs, u"Alice"_qs, u"Old1"_qs, u"Old2"_qs,
                               u"Old3"_qs, u"Old4"_qs,  u"Old5"_qs,  u"Old6"_qs, u"Old7"_qs};
    QCOMPARE(names(a), later);
    QCOMPARE(a.HiscorePoints[1], u"65"_qs);
    QCOMPARE(a.HiscorePoints[2], u"60"_qs);
    const QByteArray again = readAll(path());
    for (int p = 1; p <= 10; ++p)
        QCOMPARE(records::textOf(again, p + 2), later[p - 1].toLatin1());
}

// Copies whose saves start at the same instant, over and over, while yet another copy loads:
// each save's score is in the file at the end, and no load reads a table made of two. Every
// name carries its points ("P45" has 45), so a mix of two tables shows.
void TestHiscoreFailures::racingCopiesLoseNoScoreAndReadNoMix()
{
    constexpr int Rounds = 300, Copies = 3;
    QByteArray base = records::raw(0, {}) + records::text("Rurodadivedo");
    for (int p = 1; p <= 10; ++p)
        base += records::text("P" + QByteArray::number(55 - 5 * p));
    for (int p = 1; p <= 10; ++p)
        base += records::text(QByteArray::number(55 - 5 * p));
    std::mutex guard;
    QStringList faults;
    auto mixed = [](const GameState &s) {
        for (int i = 0; i < HiscorePlaces; ++i)
            if (s.HiscoreNames[i] != u'P' + s.HiscorePoints[i])
                return true;
        return false;
    };
    for (int round = 0; round < Rounds && faults.isEmpty(); ++round) {
        writeAll(path(), base);
        std::vector<std::unique_ptr<RecordingMessageBox>> boxes;
        std::vector<std::unique_ptr<HiscoreFile>> files;
        std::vector<GameState> states(Copies, newTable());
        for (int k = 0; k < Copies; ++k) {
            boxes.push_back(std::make_unique<RecordingMessageBox>());
            files.push_back(std::make_unique<HiscoreFile>(*boxes.back()));
            files[k]->LoadHiscoreTable(states[k]);
            const QString points = QString::number(60 + k);
            insertEntry(states[k].HiscoreNames, states[k].HiscorePoints, 1, u'P' + points, points);
            files[k]->newEntry(u'P' + points, points);
        }
        std::atomic<int> saving = Copies;
        std::vector<std::function<void()>> work;
        for (int k = 0; k < Copies; ++k)
            work.push_back([&, k] {
                files[k]->SaveHiscoreTable(states[k]);
                --saving;
            });
        work.push_back([&] {
            RecordingMessageBox messages;
            HiscoreFile reader(messages);
            while (saving > 0) {
                GameState read = newTable();
                reader.LoadHiscoreTable(read);
                if (mixed(read) || !messages.texts().isEmpty()) {
                    const std::lock_guard lock(guard);
                    faults << u"round %1: a load read %2 / %3 %4"_qs.arg(round).arg(
                        names(read).join(u' '),
                        QStringList(read.HiscorePoints.begin(), read.HiscorePoints.end())
                            .join(u' '),
                        messages.texts().join(u' '));
                    return;
                }
            }
        });
        together(work);
        for (int k = 0; k < Copies; ++k)
            if (!boxes[k]->texts().isEmpty())
                faults << u"round %1: %2"_qs.arg(round).arg(boxes[k]->texts().join(u' '));
        GameState final = newTable();
        hiscorecodec::fillTableFromBytes(final, readAll(path()));
        const QStringList stored = names(final);
        for (int k = 0; k < Copies; ++k)
            if (stored.count(u"P%1"_qs.arg(60 + k)) != 1)
                faults << u"round %1: the table on disk is %2"_qs.arg(round).arg(stored.join(u' '));
        if (mixed(final))
            faults << u"round %1: the table on disk is a mix"_qs.arg(round);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Copies started together where there is no file yet: one makes it, the others use it.
void TestHiscoreFailures::copiesStartingTogetherShareTheNewFile()
{
    constexpr int Rounds = 300, Copies = 3;
    QStringList faults;
    std::mutex guard;
    for (int round = 0; round < Rounds && faults.isEmpty(); ++round) {
        QFile::remove(path());
        std::vector<std::function<void()>> work;
        for (int k = 0; k < Copies; ++k)
            work.push_back([&] {
                RecordingMessageBox messages;
                GameState state = newTable();
                HiscoreFile(messages).LoadHiscoreTable(state);
                if (!messages.texts().isEmpty() || state.HiscoreNames[0] != u"Name1"_qs) {
                    const std::lock_guard lock(guard);
                    faults << u"round %1: %2"_qs.arg(round).arg(messages.texts().join(u' '));
                }
            });
        together(work);
        if (readAll(path()) != records::raw(0, {}) + records::text("Rurodadivedo"))
            faults << u"round %1: the new file holds %2"_qs.arg(round).arg(
                QString::fromLatin1(readAll(path()).toHex()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A copy whose turn on the file takes a moment is waited for; one that keeps it for good is
// given up on after a few seconds, with one message, and nothing on disk or in memory is lost.
void TestHiscoreFailures::aCopyWaitsItsTurnAFewSecondsAtMost()
{
    const QByteArray old = oldFile();
    writeAll(path(), old);
    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    state = newTable();
    file.newEntry(u"New1"_qs, u"99"_qs);

    int other = lockFile(path());
    QVERIFY(other >= 0);
    std::thread done([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ::close(other);
    });
    QElapsedTimer clock;
    clock.start();
    const bool saved = file.SaveHiscoreTable(state);
    const qint64 waited = clock.elapsed();
    done.join();
    QVERIFY(saved);
    QVERIFY2(waited >= 350, qPrintable(QString::number(waited)));
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("New1"));

    // Kept for good: the save gives up, says so once and keeps the table for the next Exit.
    other = lockFile(path());
    QVERIFY(other >= 0);
    const QByteArray before = readAll(path());
    state.HiscoreNames[0] = u"Later"_qs;
    clock.restart();
    QVERIFY(!file.SaveHiscoreTable(state));
    QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < 6000,
             qPrintable(QString::number(clock.elapsed())));
    const QString quotedPath = u'"' + path() + u'"';
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to %1: another program kept it "
                         "locked for 3 seconds. The table keeps them, and its next Exit, or the "
                         "end of the game, tries again."_qs.arg(quotedPath)});
    QCOMPARE(readAll(path()), before);
    QCOMPARE(state.HiscoreNames[0], u"Later"_qs);

    // A copy starting meanwhile says so and starts with the defaults, which it never saves over
    // the stored table.
    messages.clear();
    HiscoreFile starting(messages);
    GameState fresh = newTable();
    starting.LoadHiscoreTable(fresh);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not read the high scores from %1: another program kept it "
                         "locked for 3 seconds."_qs.arg(quotedPath)});
    QCOMPARE(fresh.HiscoreNames[0], u"Name1"_qs);
    ::close(other);

    messages.clear();
    QVERIFY(file.SaveHiscoreTable(state));
    QVERIFY(starting.SaveHiscoreTable(fresh));
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("Later"));
    QCOMPARE(names(fresh)[0], u"Later"_qs);

    // A save held up by another copy is owed, and tried once more when the game ends; if even
    // that finds the file busy, the player hears that the scores are lost.
    QVERIFY(!file.saveOwed());
    other = lockFile(path());
    QVERIFY(other >= 0);
    state.HiscoreNames[0] = u"AtTheEnd"_qs;
    file.newEntry(u"AtTheEnd"_qs, u"99"_qs);
    QVERIFY(!file.SaveHiscoreTable(state));
    QVERIFY(file.saveOwed());
    ::close(other);
    messages.clear();
    QVERIFY(file.saveAtEnd(state));
    QVERIFY(!file.saveOwed());
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("AtTheEnd"));
    other = lockFile(path());
    QVERIFY(other >= 0);
    state.HiscoreNames[0] = u"Lost"_qs;
    file.newEntry(u"Lost"_qs, u"99"_qs);
    QVERIFY(!file.SaveHiscoreTable(state));
    QVERIFY(file.saveOwed());
    messages.clear();
    QVERIFY(!file.saveAtEnd(state));
    ::close(other);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to %1: another program kept it "
                         "locked for 3 seconds. The scores played since the last save are "
                         "lost."_qs.arg(quotedPath)});
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("AtTheEnd"));
}

// A save that finds the file locked by another copy waits for it on a thread of its own. Where
// the system has no thread left to give (here: the player may run no more processes), the save
// fails at once and says why, instead of waiting out the other copy's turn and blaming it. In a
// child process, which alone lives with the limit. (A limit on the address space would not do:
// the child would get the stack of a thread of the test that the fork left behind.)
void TestHiscoreFailures::withoutAThreadToWaitWithASaveFailsAtOnce()
{
    writeAll(path(), oldFile());
    const QByteArray before = readAll(path());
    const int other = lockFile(path());
    QVERIFY(other >= 0);
    int report[2];
    QCOMPARE(::pipe(report), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(report[0]);
        RecordingMessageBox messages;
        HiscoreFile file(messages);
        GameState state = newTable();
        QElapsedTimer clock;
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            std::_Exit(2);
        clock.start();
        const bool saved = file.SaveHiscoreTable(state);
        const QByteArray out = QByteArray::number(saved) + ' ' +
                               QByteArray::number(clock.elapsed()) + ' ' +
                               messages.texts().join(u'|').toUtf8();
        const bool written = ::write(report[1], out.constData(), size_t(out.size())) == out.size();
        std::_Exit(written ? 0 : 3);
    }
    ::close(report[1]);
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        out.append(buffer, n);
    }
    ::close(report[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    ::close(other);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(u"the saving child ended with status %1"_qs.arg(status)));
    const QList<QByteArray> fields = out.split(' ');
    QVERIFY2(fields.size() >= 3, out.constData());
    QCOMPARE(fields[0], QByteArray("0"));
    const QString message = QString::fromUtf8(out.mid(fields[0].size() + fields[1].size() + 2));
    QCOMPARE(message,
             u"Could not save the high scores to \"%1\": the computer ran out of memory."_qs.arg(
                 path()));
    QVERIFY2(fields[1].toLongLong() < 2000, fields[1].constData()); // no wait for the other copy
    QCOMPARE(readAll(path()), before);
}

// A wait for the file's lock runs nothing else on the waiting thread (the file's owner waits on
// a thread of its own, and nothing may come in the middle of its load or save): a timer due
// meanwhile fires once the wait is over. Requests given up on are taken over by the next turn:
// however many turns give up, one thread and one descriptor wait, and both are let go once the
// lock is.
void TestHiscoreFailures::waitsRunNothingElseAndShareOneThread()
{
    writeAll(path(), oldFile());
    const QByteArray name = QFile::encodeName(path());
    struct stat st = {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    auto threads = [] {
        return QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    auto descriptors = [this] {
        int n = 0;
        const QDir fds(u"/proc/self/fd"_qs);
        for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System))
            n += QFile::symLinkTarget(fds.filePath(fd)) == path();
        return n;
    };
    int other = lockFile(path());
    QVERIFY(other >= 0);

    QObject context;
    bool waiting = false, timerRan = false, timerRanDuringWait = false;
    QTimer::singleShot(200, &context, [&] {
        timerRan = true;
        timerRanDuringWait = waiting;
    });
    qsizetype during = 0;
    for (int turn = 1; turn <= 4; ++turn) {
        int fd = filelock::takeOver(st.st_dev, st.st_ino);
        QCOMPARE(fd >= 0, turn > 1);
        if (fd < 0)
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        QElapsedTimer clock;
        clock.start();
        waiting = true;
        QCOMPARE(filelock::lockWhole(fd, true, QDeadlineTimer(400)), filelock::Outcome::Locked);
        waiting = false;
        QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
        if (turn == 1)
            during = threads();
        QCOMPARE(threads(), during);
        QCOMPARE(descriptors(), 2); // the other's and the one that waits
    }
    // Four waits of 400 ms are over: the timer was due long ago, and fires only now.
    QVERIFY(!timerRan);
    QTRY_VERIFY(timerRan);
    QVERIFY(!timerRanDuringWait);

    // The other lets go: the request given up on takes the lock and lets it go at once.
    ::close(other);
    QTRY_COMPARE(descriptors(), 0);
    other = lockFile(path());
    QVERIFY(other >= 0);
    ::close(other);

    // Uncontended, the same thread answers at once.
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    QCOMPARE(filelock::lockWhole(fd, true, QDeadlineTimer(400)), filelock::Outcome::Held);
    QVERIFY(lockedByAnother(path()));
    filelock::close(fd, QDeadlineTimer(400));
    QCOMPARE(descriptors(), 0);
    QVERIFY(!lockedByAnother(path()));
    QCOMPARE(threads(), during);
}

// Saved in place: another name of the file (a hard link) sees the new table, and a file of
// another owner that the player may write (a shared table in a sticky directory) keeps its
// owner.
void TestHiscoreFailures::theFileKeepsItsIdentity()
{
    writeAll(path(), oldFile());
    const QString other = dir() + u"/shared-table.dat"_qs;
    QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(other).constData()),
             0);
    loadOldThenSaveNew();
    QCOMPARE(QFileInfo(path()).size(), oldFile().size());
    QCOMPARE(records::textOf(readAll(other), 3), QByteArray("New1"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(2));

    if (g_foreignRoot.isEmpty())
        QSKIP("needs a file of another owner, which only a test started as root can make");
    enter(g_foreignRoot + u"/sticky"_qs);
    loadOldThenSaveNew();
    QCOMPARE(::stat("Hiscore.dat", &st), 0);
    QCOMPARE(st.st_uid, uid_t(0));
    QCOMPARE(records::textOf(readAll(path()), 3), QByteArray("New1"));
    QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Hiscore.dat"_qs});
}

// Another program puts a file of its own in the table's place on the same disk while a save is
// written, keeping the old one as a backup (as editors and sync tools do): the save went into
// the file that is no longer at the name, so it goes once more into the one that is, and the
// score is not lost.
void TestHiscoreFailures::aFileRenamedOverDuringASaveGetsTheScores()
{
    writeAll(path(), oldFile());
    const QString other = dir() + u"/Hiscore.dat.new"_qs;
    writeAll(other, records::table("Other", 40, 4));
    struct ReplaceWhileSyncing final : FileProgress
    {
        QByteArray table, backup, replacement;
        bool armed = false, done = false;
        void step(fileprogress::Step step) override
        {
            if (step == fileprogress::Step::Syncing && armed && !done)
                done = ::rename(table.constData(), backup.constData()) == 0 &&
                       ::rename(replacement.constData(), table.constData()) == 0;
        }
    } progress;
    progress.table = QFile::encodeName(path());
    progress.backup = QFile::encodeName(path() + u'~');
    progress.replacement = QFile::encodeName(other);

    RecordingMessageBox messages;
    HiscoreFile file(messages, &progress);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    QCOMPARE(names(state), oldNames());
    QVERIFY(!progress.done);
    // A score of 60 at place 1 of the table read (50, 45 ... 5).
    std::array<QString, HiscorePlaces> &n = state.HiscoreNames, &p = state.HiscorePoints;
    std::rotate(n.rbegin(), n.rbegin() + 1, n.rend());
    std::rotate(p.rbegin(), p.rbegin() + 1, p.rend());
    n[0] = u"Ada"_qs;
    p[0] = u"60"_qs;
    file.newEntry(n[0], p[0]);
    progress.armed = true; // at the save's sync, after its write
    QVERIFY(file.SaveHiscoreTable(state));
    QVERIFY(progress.done);
    QCOMPARE(messages.texts(), QStringList());
    // The score went into the table now at the name, at its rank.
    const QByteArray saved = readAll(path());
    QCOMPARE(records::textOf(saved, 3), QByteArray("Ada"));
    QCOMPARE(records::textOf(saved, 4), QByteArray("Other1"));
    QCOMPARE(names(state).mid(0, 2), QStringList({u"Ada"_qs, u"Other1"_qs}));
}

// Only the table's records are read and written: a 4 GiB file with holes costs no more than a
// small one, keeps its size and its holes.
void TestHiscoreFailures::aHugeSparseFileStaysSparse()
{
    writeAll(path(), oldFile());
    constexpr qint64 Huge = qint64(4) << 30;
    QVERIFY(QFile::resize(path(), Huge));
    loadOldThenSaveNew();
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), Huge);
    QVERIFY2(qint64(st.st_blocks) * 512 <= 1 << 20, qPrintable(QString::number(st.st_blocks)));
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(records::textOf(f.read(4096), 3), QByteArray("New1"));
}

// The reasons a player reads: the directory removed from under the game, and a link to a place
// that does not exist, each with the full path.
void TestHiscoreFailures::messagesTellTheTrueReason()
{
    const QString gone = dir() + u"/gone"_qs;
    QVERIFY(QDir(dir()).mkdir(u"gone"_qs));
    enter(gone);
    RecordingMessageBox messages;
    HiscoreFile file(messages);
    GameState state = newTable();
    file.LoadHiscoreTable(state);
    QCOMPARE(messages.texts(), QStringList());
    QVERIFY(QDir(gone).removeRecursively());
    QVERIFY(!file.SaveHiscoreTable(state));
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to \"%1/Hiscore.dat\": its directory no "
                         "longer exists."_qs.arg(gone)});

    // A file that somebody made mode 000 during the game is not read-only: it may not be read
    // either.
    enter(m_dir->path());
    messages.clear();
    HiscoreFile closed(messages);
    closed.LoadHiscoreTable(state);
    QVERIFY(QFile::setPermissions(path(), {}));
    QVERIFY(!closed.SaveHiscoreTable(state));
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to \"%1\": you have no permission to "
                         "read or write it."_qs.arg(path())});
    QVERIFY(QFile::remove(path()));

    // A directory that is there but makes no files (the process's own in /proc) is not gone.
    enter(u"/proc/self"_qs);
    messages.clear();
    HiscoreFile inProc(messages);
    inProc.LoadHiscoreTable(state);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not create the high score file \"%1\": no file can be made in "
                         "its directory."_qs.arg(path())});
    enter(m_dir->path());

    QVERIFY(QFile::link(u"/nonexistent-verorez/scores/Hiscore.dat"_qs, path()));
    messages.clear();
    HiscoreFile linked(messages);
    linked.LoadHiscoreTable(state);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not create the high score file \"%1\": it is a link to "
                         "\"/nonexistent-verorez/scores/Hiscore.dat\", in a directory that does "
                         "not exist."_qs.arg(path())});

    // A relative link is followed from the link's own directory, and named so, as it stands.
    QVERIFY(QFile::remove(path()));
    QCOMPARE(::symlink("../nonexistent-verorez/Hiscore.dat", "Hiscore.dat"), 0);
    messages.clear();
    HiscoreFile relative(messages);
    relative.LoadHiscoreTable(state);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not create the high score file \"%1\": it is a link to "
                         "\"%2/../nonexistent-verorez/Hiscore.dat\", in a directory that does "
                         "not exist."_qs.arg(path(), dir())});
}

void TestHiscoreFailures::writeErrorPartWayLeavesTheOldFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("reason");
    // The process may not write past byte 1000 of a file: the save's write, from byte 256 to
    // 2816, fails after some bytes went out, as on a full disk.
    QTest::newRow("a file that the save makes longer")
        << QByteArray(QByteArray(256, '\0') + QByteArray(500, 'x'))
        << u"the file would grow past the allowed size"_qs;
    // The limit stops a write at its offset, even where the file does not grow.
    QTest::newRow("a whole table, written in place")
        << oldFile()
        << u"the file-size limit set for the game (ulimit -f) stops writes past its first 1000 "
           "bytes"_qs;
}

void TestHiscoreFailures::writeErrorPartWayLeavesTheOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, reason);
    writeAll(path(), old);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    RecordingMessageBox messages;
    bool lockedWhileShown = true;
    messages.whileShown = [&] {
        lockedWhileShown = lockedByAnother(path());
    };
    GameState state = newTable();
    const bool ok = HiscoreFile(messages).SaveHiscoreTable(state);

    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    QVERIFY(!ok);
    QCOMPARE(messages.texts(),
             QStringList{u"Could not save the high scores to \"%1\": %2."_qs.arg(path(), reason)});
    QCOMPARE(readAll(path()), old);
    QCOMPARE(QDir(dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("Hiscore.dat")});
    // The other copies need not wait for the player to read the message.
    QVERIFY(!lockedWhileShown);
}

// As root: the fixtures of another owner, for the unprivileged player to meet.
//   rootdir/           root's, 0755: no file can be made in it
//   rootfile/          the player's, holding root's Hiscore.dat, 0644
//   sticky/            1777, holding root's Hiscore.dat, 0666: a table shared by all
static QString makeForeignFixtures()
{
    char pattern[] = "/tmp/verorez-foreign-XXXXXX";
    if (!::mkdtemp(pattern))
        return {};
    const QString root = QString::fromLatin1(pattern);
    const QByteArray table = oldFile();
    auto file = [&table](const QString &path, mode_t mode) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, mode);
        const bool ok = fd >= 0 && ::write(fd, table.constData(), size_t(table.size())) ==
                                       ssize_t(table.size());
        if (fd >= 0)
            ::close(fd);
        return ok && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    auto mkdir = [&root](const char *name, mode_t mode) {
        const QByteArray path = QFile::encodeName(root) + '/' + name;
        return ::mkdir(path.constData(), mode) == 0 && ::chmod(path.constData(), mode) == 0;
    };
    const bool ok =
        ::chmod(pattern, 0755) == 0 && mkdir("rootdir", 0755) && mkdir("rootfile", 0755) &&
        mkdir("sticky", 01777) && file(root + u"/rootfile/Hiscore.dat"_qs, 0644) &&
        ::chown(QFile::encodeName(root + u"/rootfile"_qs).constData(), Nobody, NoGroup) == 0 &&
        file(root + u"/sticky/Hiscore.dat"_qs, 0666);
    return ok ? root : QString();
}

// Gives up root for the unprivileged user "nobody", for good, before the application exists.
static void dropRoot()
{
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0) {
        std::perror("tst_hiscorefailures: could not drop root privileges");
        std::exit(EXIT_FAILURE);
    }
    if (setuid(0) == 0 || geteuid() == 0) {
        std::fputs("tst_hiscorefailures: root privileges could be regained\n", stderr);
        std::exit(EXIT_FAILURE);
    }
}

int main(int argc, char **argv)
{
    const bool root = geteuid() == 0;
    if (root) {
        g_foreignRoot = makeForeignFixtures();
        if (g_foreignRoot.isEmpty()) {
            std::perror("tst_hiscorefailures: could not make the fixtures of another owner");
            return EXIT_FAILURE;
        }
    }
    // The fixtures are removed by a child that keeps root while the test runs without it: it
    // waits until the test closes its end of a pipe, or dies, and then cleans up.
    int done[2] = {-1, -1};
    pid_t keeper = -1;
    if (root && ::pipe(done) == 0) {
        keeper = ::fork();
        if (keeper == 0) {
            // A time-out stops the whole process group; the cleaner outlives the test for that.
            for (int sig : {SIGTERM, SIGINT, SIGHUP})
                ::signal(sig, SIG_IGN);
            ::close(done[1]);
            char byte;
            while (::read(done[0], &byte, 1) < 0 && errno == EINTR) {
            }
            QDir(g_foreignRoot).removeRecursively();
            std::_Exit(0);
        }
        ::close(done[0]);
    }
    dropRoot();
    int status;
    {
        QCoreApplication app(argc, argv);
        TestHiscoreFailures test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (keeper > 0) {
        ::close(done[1]);
        ::waitpid(keeper, nullptr, 0);
    }
    return status;
}

#include "tst_hiscorefailures.moc"
