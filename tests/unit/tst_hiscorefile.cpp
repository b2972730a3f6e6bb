// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file: its byte layout, loading with defaults, saving, and damaged files.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "doubles.h"
#include "records.h"
#include "scores/hiscorefile.h"

namespace {

// The maker tag: every GameState made by freshState carries it, and a load stamps it into record 2
// of the file.
const QString Tag = QStringLiteral("Rurodadivedo");

// A complete file as the program writes it: names "Ann1".."Ann10", points "100".."10".
QByteArray fullFile()
{
    // Built by the shared records helpers, with the maker tag in record 2, names in records 3 to
    // 12 and points in records 13 to 22, so 22 records of 128 bytes.
    return records::table("Ann", 100, 10);
}

// The ten names that fullFile holds, in place order, as a load should give them back.
QStringList fullNames()
{
    return records::tableNames("Ann");
}

QStringList fullPoints()
{
    return records::tablePoints(100, 10);
}

// What a load puts in an empty or unreadable name place: "Name" plus the place number, so place 4
// becomes "Name4".
QStringList defaultNames()
{
    QStringList names;
    for (int p = 1; p <= 10; ++p)
        names << QStringLiteral("Name%1").arg(p);
    return names;
}

// What a load puts in an empty or unreadable points place: the text "0", never a number.
QStringList defaultPoints()
{
    return QStringList(10, QStringLiteral("0"));
}

// Copies a fixed-size column into a QStringList so QCOMPARE can compare and print the whole column
// at once.
QStringList toList(const std::array<QString, HiscorePlaces> &column)
{
    return QStringList(column.begin(), column.end());
}

// The codec's file name is opened relative to the current directory, which init points at a fresh
// temporary directory for each test.
QByteArray diskBytes()
{
    QFile f(hiscorecodec::fileName());
    // A missing file gives a marker text rather than an empty array, so it cannot match an
    // expected empty file by accident.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<no file>");
    return f.readAll();
}

bool putOnDisk(const QByteArray &bytes)
{
    QFile f(hiscorecodec::fileName());
    // Truncates first so no bytes of an earlier file remain; true only when every byte was
    // written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

GameState freshState()
{
    // A blank state except for the maker tag, as the game has it before its first load.
    GameState s;
    s.MakerTag = Tag;
    return s;
}

// Records are numbered from 1; slice(bytes, 3, 3) is mid(256, 128), the 128 bytes of record 3.
QByteArray slice(const QByteArray &bytes, int fromRecord, int toRecord)
{
    const int from = (fromRecord - 1) * hiscorecodec::RecordSize;
    return bytes.mid(from, toRecord * hiscorecodec::RecordSize - from);
}

} // namespace

class TestHiscoreFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordLayout_data();
    void recordLayout();
    void readRecordOutsideTheFile();
    void firstStartAndFirstSave();
    void saveThenLoadGivesTheSameTable();
    void emptyPlacesLoadAsDefaults();
    void makerRecordContentDoesNotMatter_data();
    void makerRecordContentDoesNotMatter();
    void saveKeepsEverythingOutsideTheTable_data();
    void saveKeepsEverythingOutsideTheTable();
    void longAndUnmappableTexts();
    void damagedFiles_data();
    void damagedFiles();
    void fileFollowsTheCurrentDirectory();

private:
    // Held by pointer so init can make a fresh directory for every test and cleanup can remove it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The directory that was current before init, restored by cleanup.
    QString m_previousDir;
};

void TestHiscoreFile::initTestCase()
{
    // Qt's test mode keeps any standard-path lookup away from the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHiscoreFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDir = QDir::currentPath();
    // The file name is relative, so every test reads and writes its own empty directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestHiscoreFile::cleanup()
{
    // Leaves the temporary directory before it is deleted by the reset that follows.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestHiscoreFile::recordLayout_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("head");

    // A record starts with a two-byte length, low byte first, then the text bytes; the tag is 12
    // bytes, so the length field is 0x0C 0x00.
    QTest::newRow("maker tag in record 2") << 2 << Tag << QByteArray("\x0C\x00Rurodadivedo", 14);
    QTest::newRow("score 42 in record 13")
        << 13 << QStringLiteral("42") << QByteArray("\x02\x00\x34\x32", 4);
    QTest::newRow("score 7 is one byte")
        << 13 << QStringLiteral("7") << QByteArray("\x01\x00\x37", 3);
    // Empty text writes only a zero length field, and the rest of the record is zero.
    QTest::newRow("empty text") << 5 << QString() << QByteArray("\x00\x00", 2);
    // The euro sign is one byte, 0x80, in Windows-1252, so "€1" has a byte length of 2, not its
    // UTF-8 length of 4.
    QTest::newRow("euro sign in Windows-1252")
        << 3 << QStringLiteral("\u20AC1") << QByteArray("\x02\x00\x80\x31", 4);
}

void TestHiscoreFile::recordLayout()
{
    QFETCH(int, record);
    QFETCH(QString, text);
    QFETCH(QByteArray, head);

    // Into an empty file: everything before the record is zero, the record is whole.
    QByteArray file;
    // Writing record N into a shorter array grows it to N * 128 bytes and zero-fills the gap.
    hiscorecodec::writeRecord(file, record, text);
    QCOMPARE(file.size(), record * hiscorecodec::RecordSize);
    QCOMPARE(file.left((record - 1) * hiscorecodec::RecordSize),
             QByteArray((record - 1) * hiscorecodec::RecordSize, '\0'));
    QCOMPARE(slice(file, record, record), head + QByteArray(128 - head.size(), '\0'));
    QCOMPARE(hiscorecodec::readRecord(file, record), text);

    // Over an existing record: the neighbours stay, the old filler is zeroed.
    QByteArray busy(30 * hiscorecodec::RecordSize, '\xAB');
    const QByteArray before = busy;
    hiscorecodec::writeRecord(busy, record, text);
    QCOMPARE(busy.size(), before.size());
    QCOMPARE(slice(busy, record, record), head + QByteArray(128 - head.size(), '\0'));
    // Only the 128 bytes of the written record may change; everything before and after it stays
    // byte for byte.
    QCOMPARE(busy.left((record - 1) * 128), before.left((record - 1) * 128));
    QCOMPARE(busy.mid(record * 128), before.mid(record * 128));
}

void TestHiscoreFile::readRecordOutsideTheFile()
{
    const QByteArray file = fullFile();
    QCOMPARE(hiscorecodec::readRecord(file, 3), QStringLiteral("Ann1"));
    // Record 23 starts at byte 2816, where the 22-record file ends, so it reads as empty text.
    QCOMPARE(hiscorecodec::readRecord(file, 23), QString());
    QCOMPARE(hiscorecodec::readRecord(file, 1000), QString());
    // Record numbers below 1 also read as empty instead of reaching outside the array.
    QCOMPARE(hiscorecodec::readRecord(file, 0), QString());
    QCOMPARE(hiscorecodec::readRecord(file, -5), QString());
    QCOMPARE(hiscorecodec::readRecord(QByteArray(), 2), QString());
}

void TestHiscoreFile::firstStartAndFirstSave()
{
    RecordingMessageBox messages;
    GameState state = freshState();
    // With no file on disk, the load sends no message, fills in the defaults and creates the file.
    HiscoreFile(messages).LoadHiscoreTable(state);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(toList(state.HiscoreNames), defaultNames());
    QCOMPARE(toList(state.HiscorePoints), defaultPoints());

    const QByteArray afterLoad = diskBytes();
    // The load writes only the zeroed record 1 and the tag record 2: 2 * 128 bytes.
    QCOMPARE(afterLoad.size(), 256);
    QCOMPARE(afterLoad.left(128), QByteArray(128, '\0'));
    QCOMPARE(afterLoad.mid(128), records::text("Rurodadivedo"));

    QVERIFY(HiscoreFile(messages).SaveHiscoreTable(state));
    QCOMPARE(messages.texts(), QStringList());
    const QByteArray afterSave = diskBytes();
    // A save writes all 22 records: 22 * 128 = 2816 bytes.
    QCOMPARE(afterSave.size(), 2816);
    QCOMPARE(afterSave.left(256), afterLoad);
    // The defaults are written out like any other text.
    QCOMPARE(slice(afterSave, 3, 3), records::text("Name1"));
    // Record 22 holds the points of place 10, here the default "0".
    QCOMPARE(slice(afterSave, 22, 22), records::text("0"));
}

void TestHiscoreFile::saveThenLoadGivesTheSameTable()
{
    RecordingMessageBox messages;
    GameState saved = freshState();
    HiscoreFile(messages).LoadHiscoreTable(saved);
    // Apart from plain ASCII, the names use only characters that Windows-1252 can encode (ë, €, Š,
    // š), so they survive the round trip unchanged.
    const QStringList names = {QStringLiteral("Zo\u00EB"), QStringLiteral("\u20ACuro"),
                               QStringLiteral("Name3"),    QStringLiteral("  spaced  "),
                               QStringLiteral("O'Brien"),  QStringLiteral("x"),
                               QStringLiteral("Name7"),    QStringLiteral("\u0160\u0161"),
                               QStringLiteral("9"),        QStringLiteral("Last")};
    // Points are stored as text and never parsed, so "-3" and "abc" come back exactly as given.
    const QStringList points = {QStringLiteral("42"), QStringLiteral("41"), QStringLiteral("0"),
                                QStringLiteral("7"),  QStringLiteral("7"),  QStringLiteral("6"),
                                QStringLiteral("0"),  QStringLiteral("-3"), QStringLiteral("abc"),
                                QStringLiteral("0")};
    for (int i = 0; i < 10; ++i) {
        saved.HiscoreNames[i] = names[i];
        saved.HiscorePoints[i] = points[i];
    }
    QVERIFY(HiscoreFile(messages).SaveHiscoreTable(saved));
    QCOMPARE(slice(diskBytes(), 13, 13), records::text("42"));

    GameState loaded = freshState();
    HiscoreFile(messages).LoadHiscoreTable(loaded);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(toList(loaded.HiscoreNames), names);
    QCOMPARE(toList(loaded.HiscorePoints), points);
}

void TestHiscoreFile::emptyPlacesLoadAsDefaults()
{
    QByteArray file = fullFile();
    // Record 4 + 2 = 6 holds the name of place 4, and record 4 + 12 = 16 holds its points.
    hiscorecodec::writeRecord(file, 4 + 2, QString());
    hiscorecodec::writeRecord(file, 4 + 12, QString());
    // Blanks are text, not an empty place.
    hiscorecodec::writeRecord(file, 5 + 2, QStringLiteral(" "));
    hiscorecodec::writeRecord(file, 5 + 12, QStringLiteral(" "));
    QVERIFY(putOnDisk(file));

    RecordingMessageBox messages;
    GameState state = freshState();
    HiscoreFile(messages).LoadHiscoreTable(state);
    QCOMPARE(messages.texts(), QStringList());
    QStringList names = fullNames();
    QStringList points = fullPoints();
    // Index 3 is place 4, whose empty records load as the defaults "Name4" and "0".
    names[3] = QStringLiteral("Name4");
    points[3] = QStringLiteral("0");
    // Place 5's single blanks are kept exactly as stored, not replaced by defaults.
    names[4] = QStringLiteral(" ");
    points[4] = QStringLiteral(" ");
    QCOMPARE(toList(state.HiscoreNames), names);
    QCOMPARE(toList(state.HiscorePoints), points);
    // The defaults live only in memory: loading leaves the table records alone.
    QCOMPARE(diskBytes().mid(256), file.mid(256));
}

void TestHiscoreFile::makerRecordContentDoesNotMatter_data()
{
    QTest::addColumn<QByteArray>("record2");

    // Record 2 is replaced with each of these; none of them may change the loaded table or draw a
    // message.
    QTest::newRow("the tag") << records::text("Rurodadivedo");
    QTest::newRow("another text") << records::text("Somebody else entirely");
    QTest::newRow("empty") << records::text("");
    // A length of 0x1234 is far beyond what a 128-byte record can hold.
    QTest::newRow("damaged length") << records::raw(0x1234, "Rurodadivedo");
    QTest::newRow("garbage") << QByteArray(128, '\xFF');
}

void TestHiscoreFile::makerRecordContentDoesNotMatter()
{
    QFETCH(QByteArray, record2);
    QByteArray file = fullFile();
    // Record 2 covers bytes 128 to 255.
    file.replace(128, 128, record2);
    QVERIFY(putOnDisk(file));

    RecordingMessageBox messages;
    GameState state = freshState();
    HiscoreFile(messages).LoadHiscoreTable(state);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(toList(state.HiscoreNames), fullNames());
    QCOMPARE(toList(state.HiscorePoints), fullPoints());
    // The load stamps record 2 with the tag, so whatever it held, the file ends up equal to
    // fullFile again.
    QCOMPARE(diskBytes(), fullFile());
}

void TestHiscoreFile::saveKeepsEverythingOutsideTheTable_data()
{
    QTest::addColumn<QByteArray>("before");

    // Bytes that are no valid records at all, so nothing but byte-for-byte copying keeps them.
    QByteArray pattern(30 * 128, '\0');
    // A byte pattern that is not a multiple of 128 long and follows no record layout, so
    // neighbouring records differ.
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<char>((i * 7 + 3) % 251);
    QTest::newRow("30 records of noise") << pattern;
    // 24 * 128 + 77 = 3149 bytes, which ends past the table's last byte (2816) in the middle of
    // record 25.
    QTest::newRow("ends inside record 25") << pattern.left(24 * 128 + 77);
    // 300 bytes ends partway through record 3, the first name record.
    QTest::newRow("ends inside the table") << pattern.left(300);
    // Only records 1 and 2, both noise; the save does not stamp the tag into record 2.
    QTest::newRow("record 2 not the tag") << pattern.left(256);
}

void TestHiscoreFile::saveKeepsEverythingOutsideTheTable()
{
    QFETCH(QByteArray, before);
    QVERIFY(putOnDisk(before));

    GameState state = freshState();
    for (int p = 1; p <= 10; ++p) {
        state.HiscoreNames[p - 1] = QStringLiteral("P%1").arg(p);
        state.HiscorePoints[p - 1] = QString::number(p * 3);
    }
    RecordingMessageBox messages;
    QVERIFY(HiscoreFile(messages).SaveHiscoreTable(state));
    QCOMPARE(messages.texts(), QStringList());

    const QByteArray after = diskBytes();
    // A save grows a short file to 2816 bytes but never shrinks a longer one.
    QCOMPARE(after.size(), qMax(before.size(), qsizetype(2816)));
    QCOMPARE(after.left(256), before.left(256));
    // Bytes past record 22 are copied through unchanged; for files shorter than 2816 bytes, both
    // sides are empty.
    QCOMPARE(after.mid(2816), before.mid(2816));
    for (int p = 1; p <= 10; ++p) {
        QCOMPARE(slice(after, p + 2, p + 2), records::text("P" + QByteArray::number(p)));
        QCOMPARE(slice(after, p + 12, p + 12), records::text(QByteArray::number(p * 3)));
    }
}

void TestHiscoreFile::longAndUnmappableTexts()
{
    GameState state = freshState();
    // 200 characters, more than the 126 text bytes a 128-byte record holds after its 2-byte
    // length.
    const QString longName = QString(150, u'a') + QString(50, u'b');
    state.HiscoreNames[0] = longName;
    state.HiscoreNames[1] = QStringLiteral("\u03A9mega \u4E2D");
    state.HiscorePoints[0] = QString(300, u'9');
    for (int i = 2; i < 10; ++i)
        state.HiscoreNames[i] = QStringLiteral("n");
    for (int i = 1; i < 10; ++i)
        state.HiscorePoints[i] = QStringLiteral("1");
    RecordingMessageBox messages;
    QVERIFY(HiscoreFile(messages).SaveHiscoreTable(state));

    const QByteArray file = diskBytes();
    QCOMPARE(file.size(), 2816);
    // The text is cut to 128 - 2 = 126 bytes, so all the 'b's and 24 of the 'a's are lost.
    QCOMPARE(slice(file, 3, 3), records::text(QByteArray(126, 'a')));
    // Omega and the CJK character have no Windows-1252 byte and are stored as '?'.
    QCOMPARE(slice(file, 4, 4), records::text("?mega ?"));
    QCOMPARE(slice(file, 13, 13), records::text(QByteArray(126, '9')));

    GameState loaded = freshState();
    HiscoreFile(messages).LoadHiscoreTable(loaded);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(loaded.HiscoreNames[0], longName.left(126));
    QCOMPARE(loaded.HiscoreNames[1], QStringLiteral("?mega ?"));
    // Points are cut the same way as names: 300 nines become 126.
    QCOMPARE(loaded.HiscorePoints[0], QString(126, u'9'));
}

void TestHiscoreFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("points");

    QTest::newRow("empty file") << QByteArray() << defaultNames() << defaultPoints();
    QTest::newRow("only record 1") << QByteArray(128, '\0') << defaultNames() << defaultPoints();
    // 257 bytes: record 3 holds only the first byte of its length field, so no place can be read.
    QTest::newRow("length field cut in half")
        << QByteArray(256, '\0') + QByteArray(1, '\x05') << defaultNames() << defaultPoints();

    QByteArray file = fullFile();
    // A length of 127 is more than the 126 text bytes a record has room for, so place 1's name
    // falls back to its default.
    file.replace(2 * 128, 128, records::raw(127, QByteArray(126, 'X')));
    QStringList names = fullNames();
    names[0] = QStringLiteral("Name1");
    QTest::newRow("name length 127") << file << names << fullPoints();

    file = fullFile();
    // Record 13 holds the points of place 1; a length of 65535 cannot fit, so they load as "0".
    file.replace(12 * 128, 128, records::raw(0xFFFF, "12"));
    QStringList points = fullPoints();
    points[0] = QStringLiteral("0");
    QTest::newRow("points length 65535") << file << fullNames() << points;

    // The last record says 20 bytes of text but the file ends 10 bytes into it.
    file = fullFile().left(21 * 128) + records::raw(20, "0123456789").left(12);
    points = fullPoints();
    points[9] = QStringLiteral("0");
    QTest::newRow("text runs past the end") << file << fullNames() << points;

    // 300 bytes: record 3 is there in part, the rest of the table is missing.
    file = QByteArray(128, '\0') + records::text("Rurodadivedo") + records::text("Alice").left(44);
    names = defaultNames();
    names[0] = QStringLiteral("Alice");
    QTest::newRow("300 bytes, short text fits") << file << names << defaultPoints();
    // A length of 60 needs 62 bytes, but only 44 are present, so place 1 keeps its default.
    file = QByteArray(128, '\0') + records::text("Rurodadivedo") +
           records::raw(60, QByteArray(60, 'B')).left(44);
    QTest::newRow("300 bytes, text runs past") << file << defaultNames() << defaultPoints();

    // Every length field reads 0xFFFF, so every place falls back to its default.
    QTest::newRow("all bytes FF") << QByteArray(3000, '\xFF') << defaultNames() << defaultPoints();
}

void TestHiscoreFile::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, points);
    QVERIFY(putOnDisk(file));

    RecordingMessageBox messages;
    GameState state = freshState();
    HiscoreFile(messages).LoadHiscoreTable(state);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(toList(state.HiscoreNames), names);
    QCOMPARE(toList(state.HiscorePoints), points);

    // The load stamps record 2 and leaves the damage for the next save to overwrite.
    const QByteArray after = diskBytes();
    // The stamp makes the file at least 256 bytes long and never shortens a longer one.
    QCOMPARE(after.size(), qMax(file.size(), qsizetype(256)));
    QCOMPARE(after.mid(128, 128), records::text("Rurodadivedo"));
    QCOMPARE(after.mid(256), file.mid(256));

    GameState again = freshState();
    // Decoding the same bytes in memory must give the same table as loading them from disk.
    hiscorecodec::fillTableFromBytes(again, file);
    QCOMPARE(toList(again.HiscoreNames), names);
    QCOMPARE(toList(again.HiscorePoints), points);
}

void TestHiscoreFile::fileFollowsTheCurrentDirectory()
{
    RecordingMessageBox messages;
    GameState state = freshState();
    HiscoreFile(messages).LoadHiscoreTable(state);
    state.HiscoreNames[0] = QStringLiteral("Here");
    QVERIFY(HiscoreFile(messages).SaveHiscoreTable(state));

    QTemporaryDir other;
    QVERIFY(other.isValid());
    // A second empty directory: the file name is looked up again here, not remembered from the
    // first load.
    QVERIFY(QDir::setCurrent(other.path()));
    GameState elsewhere = freshState();
    HiscoreFile(messages).LoadHiscoreTable(elsewhere);
    QCOMPARE(elsewhere.HiscoreNames[0], QStringLiteral("Name1"));
    // Loading in the new directory created its own 256-byte file there.
    QCOMPARE(QFileInfo(other.filePath(QStringLiteral("Hiscore.dat"))).size(), 256);

    // Back in the first directory, the saved name is still there, unaffected by the other file.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    GameState back = freshState();
    HiscoreFile(messages).LoadHiscoreTable(back);
    QCOMPARE(back.HiscoreNames[0], QStringLiteral("Here"));
    QCOMPARE(messages.texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestHiscoreFile)
#include "tst_hiscorefile.moc"
