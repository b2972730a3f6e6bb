// SPDX-License-Identifier: GPL-3.0-or-later
// A save whose bytes were written but whose sync failed, as on a disk that reports a failing
// device only when the data goes out: the file is put back as it was. Only a file that this hold
// created goes away again; a file that was there before stays, even an empty one (made by the
// player, or left empty by a crash of another program).
//
// The disk's failure comes from this test's own fdatasync: the test program defines the
// function, so the file code linked into it calls that one, which fails while armed and hands
// every other call on to the C library's.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records.h"
#include "system/lockedfile.h"

namespace {

// How many of the coming syncs fail with EIO; -1 for all of them.
std::atomic<int> g_failingSyncs{0};
std::atomic<int> g_failedSyncs{0};

} // namespace

extern "C" int fdatasync(int fd)
{
    int left = g_failingSyncs.load();
    while (left != 0) {
        if (g_failingSyncs.compare_exchange_weak(left, left < 0 ? left : left - 1)) {
            ++g_failedSyncs;
            errno = EIO;
            return -1;
        }
    }
    using Sync = int (*)(int);
    static const auto next = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    return next(fd);
}

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

ino_t inode(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestLockedFileUndo : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { g_failingSyncs = 0; }
    void aFailedSyncPutsTheFileBack_data();
    void aFailedSyncPutsTheFileBack();
};

void TestLockedFileUndo::aFailedSyncPutsTheFileBack_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("failingSyncs");
    QTest::addColumn<bool>("undoFailed");
    const QByteArray table = records::table("Old", 50, 5);
    // The save's sync fails, the undo's succeeds.
    QTest::newRow("an empty file the game did not make stays")
        << true << QByteArray() << 1 << false;
    QTest::newRow("a file the hold made goes again") << false << QByteArray() << 1 << false;
    QTest::newRow("a table gets its bytes back") << true << table << 1 << false;
    // The undo's sync fails too: the file is still cut back to what it held, and the result
    // says that the disk may not have it so.
    QTest::newRow("an empty file stays when the undo's sync fails too")
        << true << QByteArray() << -1 << true;
    QTest::newRow("a made file goes when the undo's sync fails too")
        << false << QByteArray() << -1 << false;
}

void TestLockedFileUndo::aFailedSyncPutsTheFileBack()
{
    QFETCH(bool, existed);
    QFETCH(QByteArray, before);
    QFETCH(int, failingSyncs);
    QFETCH(bool, undoFailed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hiscore.dat"));
    if (existed) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(before), before.size());
    }
    const ino_t was = inode(path);

    LockedFile file(path);
    const regularfile::ReadResult read = file.readStart(LockedFile::AtomicSpan);
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(read.exists, existed);
    QCOMPARE(read.bytes, before);
    g_failedSyncs = 0;
    g_failingSyncs = failingSyncs;
    const LockedFile::WriteResult written =
        file.writeAt(0, records::table("New", 99, 90) + records::text("new"));
    g_failingSyncs = 0;

    QVERIFY(g_failedSyncs > 0);
    QVERIFY(!written.ok);
    QVERIFY(!written.reason.isEmpty());
    QCOMPARE(written.undoFailed, undoFailed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             existed ? QStringList{QStringLiteral("Hiscore.dat")} : QStringList());
    if (existed) {
        QCOMPARE(contents(path), before);
        QCOMPARE(inode(path), was); // the same file, not one made anew
    }
}

QTEST_GUILESS_MAIN(TestLockedFileUndo)

#include "tst_lockedfileundo.moc"
