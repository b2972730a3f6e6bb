// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table window: its layout, the insertion of a pending score with its yellow
// row, and Exit, which alone saves the table and gives the game window back.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include "access.h"
#include "forms/designfont.h"
#include "game/frmverorez.h"
#include "layout.h"
#include "rules/ranking.h"
#include "scores/frmhiscore.h"
#include "scores/hiscorefile.h"
#include "scores/hiscorestore.h"
#include "testprogram.h"

namespace {

using Column = std::array<QString, HiscorePlaces>;

const QColor Grey(0x40, 0x40, 0x40);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

Column column(std::initializer_list<const char *> texts)
{
    Column c;
    int i = 0;
    for (const char *t : texts)
        c[i++] = QString::fromUtf8(t);
    return c;
}

// The table most cases start from.
const Column StartNames = column({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
const Column StartPoints = column({"50", "40", "30", "20", "10", "8", "6", "4", "2", "1"});

// A box's text colour, the same in every colour group; an invalid colour where the groups differ
// (a box that turns grey or yellow only while the window is active is a fault too).
QColor textColour(const QLineEdit *box)
{
    const QPalette &p = box->palette();
    const QColor c = p.color(QPalette::Active, QPalette::Text);
    if (p.color(QPalette::Inactive, QPalette::Text) != c ||
        p.color(QPalette::Disabled, QPalette::Text) != c)
        return {};
    return c;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Another copy's turn on the file: a lock on all of it through a description of its own, held
// until the descriptor is closed; -1 when it could not be taken.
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

// Counts the paints of a widget while it lives.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintSeen() override { m_widget->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget *m_widget;
};

} // namespace

class TestFrmHiscore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutInTwips_data();
    void layoutInTwips();
    void coloursFontsAndFocus();
    void pendingScoreIsInserted_data();
    void pendingScoreIsInserted();
    void openedFromTheMenuExitRewritesTheSameTable();
    void everyWayOutSavesAndGivesBackTheGame_data();
    void everyWayOutSavesAndGivesBackTheGame();
    void failedSaveStillGivesBackTheGame();
    void aBusySaveIsMadeWhenTheGameEnds();
    void anEntryOutlivesAnotherCopysSave();
    void exitsDuringASaveWaitAreThatExit();
    void aShowDuringTheSaveComesAfterIt();
    void theEndWaitsForAnOutstandingSaveAFewSecondsAtMost_data();
    void theEndWaitsForAnOutstandingSaveAFewSecondsAtMost();

private:
    frmVerorez &game() { return m_test->program.gameWindow(); }
    frmHiscore &table() { return m_test->program.hiscoreWindow(); }
    GameState &state() { return m_test->program.state(); }
    // The hand-over from the score dialog: a pending score, the game window disabled.
    void openWithPendingScore(int rank, int score, const QString &name);
    void openFromMenu();
    void setTable(const Column &names, const Column &points);
    void compareBoxes(const Column &names, const Column &points);
    void compareRecords(const Column &names, const Column &points);
    std::unique_ptr<TestProgram> m_test;
};

void TestFrmHiscore::init()
{
    m_test = std::make_unique<TestProgram>();
    m_test->showGame(); // loads the table from the (new) file
    QVERIFY(QTest::qWaitForWindowActive(&game()));
}

void TestFrmHiscore::cleanup()
{
    m_test.reset();
}

void TestFrmHiscore::openWithPendingScore(int rank, int score, const QString &name)
{
    GameState &s = state();
    s.HiscoreRank = static_cast<qint16>(rank);
    s.Score = static_cast<qint16>(score);
    s.PlayerName = name;
    s.NewScorePending = True;
    game().setEnabled(false);
    table().showForm();
    QVERIFY(QTest::qWaitForWindowActive(&table()));
}

void TestFrmHiscore::openFromMenu()
{
    control<QAction>(game(), "mnuOptionsHigh")->trigger();
    QVERIFY(TestProgram::hasWindow(u"frmHiscore"));
    QVERIFY(QTest::qWaitForWindowActive(&table()));
}

void TestFrmHiscore::setTable(const Column &names, const Column &points)
{
    state().HiscoreNames = names;
    state().HiscorePoints = points;
}

void TestFrmHiscore::compareBoxes(const Column &names, const Column &points)
{
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(nameBox(table(), i + 1)->text(), names[i]);
        QCOMPARE(pointsBox(table(), i + 1)->text(), points[i]);
    }
}

void TestFrmHiscore::compareRecords(const Column &names, const Column &points)
{
    const QByteArray file = readFile(m_test->hiscorePath());
    QCOMPARE(file.size(), 22 * 128);
    for (int p = 1; p <= HiscorePlaces; ++p) {
        QCOMPARE(hiscorecodec::readRecord(file, p + 2), names[p - 1]);
        QCOMPARE(hiscorecodec::readRecord(file, p + 12), points[p - 1]);
    }
    QCOMPARE(hiscorecodec::readRecord(file, 2), u"Rurodadivedo"_qs); // untouched by a save
}

void TestFrmHiscore::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Place p's row is at 240 + 720 * (p - 1) twips.
    QTest::newRow("txtName1") << u"txtName1"_qs << QRect(360, 240, 3855, 540);
    QTest::newRow("txtPoint1") << u"txtPoint1"_qs << QRect(4680, 240, 1455, 540);
    QTest::newRow("txtName6") << u"txtName6"_qs << QRect(360, 3840, 3855, 540);
    QTest::newRow("place 7's name box is txtNAme7")
        << u"txtNAme7"_qs << QRect(360, 4560, 3855, 540);
    QTest::newRow("txtPoint10") << u"txtPoint10"_qs << QRect(4680, 6720, 1455, 540);
    QTest::newRow("txtName10") << u"txtName10"_qs << QRect(360, 6720, 3855, 540);
    QTest::newRow("cmdExit") << u"cmdExit"_qs << QRect(2520, 7560, 1215, 495);
}

void TestFrmHiscore::layoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    openFromMenu();
    verifyPlaceInTwips(table(), name, twips);
}

// Caption, colours, fonts, alignment, read-only boxes, and Exit as the only tab stop.
void TestFrmHiscore::coloursFontsAndFocus()
{
    openFromMenu();
    frmHiscore &t = table();
    QCOMPARE(t.windowTitle(), u"Verorez 1.1 ( Hi score )"_qs);
    QCOMPARE(t.client()->size(), QSize(434, 559));
    QVERIFY(t.client()->autoFillBackground());
    QCOMPARE(t.client()->palette().color(QPalette::Window), QColor(0, 0, 0));
    QVERIFY(!t.findChild<QLineEdit *>(u"txtName7"_qs));
    QVERIFY(t.findChild<QLineEdit *>(u"txtNAme7"_qs));

    const QFont boxFont = designfont::font(u"Zurich Blk BT"_qs, 18, true);
    for (int i = 0; i < HiscorePlaces; ++i) {
        for (QLineEdit *box : {nameBox(t, i + 1), pointsBox(t, i + 1)}) {
            QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus); // selectable, not a tab stop
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), Red);
            QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Base), Red);
            QCOMPARE(textColour(box), Grey);
            QCOMPARE(box->font().family(), boxFont.family());
            QCOMPARE(box->font().pointSizeF(), 18.0);
            QVERIFY(box->font().bold());
        }
        QCOMPARE(nameBox(t, i + 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(pointsBox(t, i + 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    QCOMPARE(control<QPushButton>(t, "cmdExit")->text(), u"E&xit"_qs);
    QCOMPARE(control<QPushButton>(t, "cmdExit")->palette().color(QPalette::Button), Red);
    QCOMPARE(control<QPushButton>(t, "cmdExit")->font().family(), boxFont.family());
    QCOMPARE(control<QPushButton>(t, "cmdExit")->font().pointSizeF(), 18.0);
    QVERIFY(!control<QPushButton>(t, "cmdExit")->isDefault() &&
            !control<QPushButton>(t, "cmdExit")->autoDefault());
    verifyFlatFace(control<QPushButton>(t, "cmdExit"), Red);

    // Exit holds the focus when the window first shows, and Tab finds nothing else to go to.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(t, "cmdExit"));
    QTest::keyClick(control<QPushButton>(t, "cmdExit"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(t, "cmdExit"));
    QTest::keyClick(control<QPushButton>(t, "cmdExit"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(t, "cmdExit"));
}

void TestFrmHiscore::pendingScoreIsInserted_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("score");
    QTest::addColumn<Column>("names");
    QTest::addColumn<Column>("points");
    QTest::newRow("rank 1: all move down, the tenth drops out")
        << 1 << 60 << column({"New", "A", "B", "C", "D", "E", "F", "G", "H", "I"})
        << column({"60", "50", "40", "30", "20", "10", "8", "6", "4", "2"});
    QTest::newRow("rank 4: the rows above stay")
        << 4 << 25 << column({"A", "B", "C", "New", "D", "E", "F", "G", "H", "I"})
        << column({"50", "40", "30", "25", "20", "10", "8", "6", "4", "2"});
    QTest::newRow("rank 10: only the last row changes")
        << 10 << 1 << column({"A", "B", "C", "D", "E", "F", "G", "H", "I", "New"})
        << column({"50", "40", "30", "20", "10", "8", "6", "4", "2", "1"});
    QTest::newRow("rank 0: nothing changes") << 0 << 0 << StartNames << StartPoints;
}

// The activation after the score dialog inserts the pending score in yellow, but only Exit puts
// it into the shared table and the file, and turns every row grey again.
void TestFrmHiscore::pendingScoreIsInserted()
{
    QFETCH(int, rank);
    QFETCH(int, score);
    QFETCH(Column, names);
    QFETCH(Column, points);
    setTable(StartNames, StartPoints);
    const QByteArray fileBefore = readFile(m_test->hiscorePath());

    openWithPendingScore(rank, score, u"New"_qs);
    frmHiscore &t = table();
    compareBoxes(names, points);
    for (int p = 1; p <= HiscorePlaces; ++p) {
        const QColor expected = p == rank ? Yellow : Grey;
        QCOMPARE(textColour(nameBox(t, p)), expected);
        QCOMPARE(textColour(pointsBox(t, p)), expected);
    }
    QCOMPARE(state().NewScorePending, False);
    // A screen reader reads the focused Exit as the window opens, and with it what is new.
    const QString said =
        rank > 0 ? u"New entry at place %1: New, %2 points."_qs.arg(rank).arg(score) : QString();
    QCOMPARE(control<QPushButton>(t, "cmdExit")->accessibleDescription(), said);
    QCOMPARE(state().HiscoreNames, StartNames);
    QCOMPARE(state().HiscorePoints, StartPoints);
    QCOMPARE(readFile(m_test->hiscorePath()), fileBefore);

    // The player may step over to the (disabled) game window and back before Exit, or minimize
    // the table and restore it: neither the activation nor the desktop's own show of the
    // restored window may lose the new entry or its colour.
    game().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game()));
    t.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    compareBoxes(names, points);
    for (int p = 1; p <= HiscorePlaces; ++p)
        QCOMPARE(textColour(nameBox(t, p)), p == rank ? Yellow : Grey);
    t.showMinimized();
    QTRY_VERIFY(t.isMinimized());
    t.showNormal();
    QTRY_VERIFY(!t.isMinimized() && t.isVisible());
    compareBoxes(names, points);
    for (int p = 1; p <= HiscorePlaces; ++p) {
        QCOMPARE(textColour(nameBox(t, p)), p == rank ? Yellow : Grey);
        QCOMPARE(textColour(pointsBox(t, p)), p == rank ? Yellow : Grey);
    }

    QCOMPARE(control<QPushButton>(t, "cmdExit")->accessibleDescription(), said);

    QTest::mouseClick(control<QPushButton>(t, "cmdExit"), Qt::LeftButton);
    QVERIFY(m_test->settle());
    QVERIFY(!t.isVisible());
    QCOMPARE(control<QPushButton>(t, "cmdExit")->accessibleDescription(), QString());
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(textColour(nameBox(t, i + 1)), Grey);
        QCOMPARE(textColour(pointsBox(t, i + 1)), Grey);
    }
    QCOMPARE(state().HiscoreNames, names);
    QCOMPARE(state().HiscorePoints, points);
    compareRecords(names, points);
    QCOMPARE(state().Score, 0);
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&game()));

    // The next showing starts grey, with what Exit kept.
    openFromMenu();
    compareBoxes(names, points);
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(textColour(nameBox(t, i + 1)), Grey);
        QCOMPARE(textColour(pointsBox(t, i + 1)), Grey);
    }
}

// Opened from the menu, the table shows the shared table and Exit writes the same texts back.
void TestFrmHiscore::openedFromTheMenuExitRewritesTheSameTable()
{
    setTable(StartNames, StartPoints);
    state().Score = 7;
    QCOMPARE(readFile(m_test->hiscorePath()).size(), 256); // only the maker's tag so far
    openFromMenu();
    compareBoxes(StartNames, StartPoints);
    QVERIFY(game().isEnabled());

    control<QPushButton>(table(), "cmdExit")->click();
    QVERIFY(m_test->settle());
    compareRecords(StartNames, StartPoints);
    QCOMPARE(state().HiscoreNames, StartNames);
    QCOMPARE(state().HiscorePoints, StartPoints);
    QCOMPARE(state().Score, 0);
    QVERIFY(!table().isVisible());
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&game()));
    QVERIFY(m_test->messages.texts().isEmpty());
}

void TestFrmHiscore::everyWayOutSavesAndGivesBackTheGame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << u"button"_qs;
    QTest::newRow("Alt+X") << u"alt"_qs;
    QTest::newRow("Space on the focused Exit") << u"space"_qs;
    QTest::newRow("close through the frame") << u"frame"_qs;
}

// However the table is left after a game, the new entry is saved and the game window comes back
// enabled; leaving by the frame is no way to lose the entry or to lock the game window.
void TestFrmHiscore::everyWayOutSavesAndGivesBackTheGame()
{
    QFETCH(QString, how);
    setTable(StartNames, StartPoints);
    openWithPendingScore(2, 45, u"Zoe"_qs);
    // The player may have minimized the greyed game window meanwhile.
    game().showMinimized();
    frmHiscore &t = table();
    if (how == u"button")
        QTest::mouseClick(control<QPushButton>(t, "cmdExit"), Qt::LeftButton);
    else if (how == u"alt")
        QTest::keyClick(&t, Qt::Key_X, Qt::AltModifier); // an access key clicks at once
    else if (how == u"space")
        QTest::keyClick(control<QPushButton>(t, "cmdExit"), Qt::Key_Space);
    else if (how == u"frame")
        t.close();
    else
        QFAIL(qPrintable(u"no way out called "_qs + how));
    QVERIFY(m_test->settle());
    QTRY_VERIFY(!t.isVisible());
    const Column names = column({"A", "Zoe", "B", "C", "D", "E", "F", "G", "H", "I"});
    const Column points = column({"50", "45", "40", "30", "20", "10", "8", "6", "4", "2"});
    compareRecords(names, points);
    QCOMPARE(state().HiscoreNames, names);
    QCOMPARE(state().Score, 0);
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QVERIFY(!game().isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&game()));
    QCOMPARE(m_test->endCalls, 0);
}

// A save that fails says so once, and Exit still gives the game window back; the entry is kept
// in the shared table, so a later Exit, once the cause is gone, saves it.
void TestFrmHiscore::failedSaveStillGivesBackTheGame()
{
    setTable(StartNames, StartPoints);
    const QString path = m_test->hiscorePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(m_test->dir()).mkdir(u"Hiscore.dat"_qs));

    openWithPendingScore(1, 99, u"Max"_qs);
    control<QPushButton>(table(), "cmdExit")->click();
    QVERIFY(m_test->settle());
    QCOMPARE(m_test->messages.texts().size(), 1);
    QVERIFY2(m_test->messages.texts().first().contains(u"Hiscore.dat"_qs),
             qPrintable(m_test->messages.texts().first()));
    QVERIFY(!table().isVisible());
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&game()));
    QCOMPARE(state().Score, 0);
    QCOMPARE(state().HiscoreNames[0], u"Max"_qs);

    QVERIFY(QDir(m_test->dir()).rmdir(u"Hiscore.dat"_qs));
    openFromMenu();
    QCOMPARE(nameBox(table(), 1)->text(), u"Max"_qs);
    control<QPushButton>(table(), "cmdExit")->click();
    QVERIFY(m_test->settle());
    QCOMPARE(m_test->messages.texts().size(), 1);
    const QByteArray file = readFile(path);
    QCOMPARE(file.size(), 22 * 128);
    QCOMPARE(hiscorecodec::readRecord(file, 3), u"Max"_qs);
    QCOMPARE(hiscorecodec::readRecord(file, 13), u"99"_qs);
    QCOMPARE(hiscorecodec::readRecord(file, 4), u"A"_qs);
    QCOMPARE(hiscorecodec::readRecord(file, 22), u"2"_qs);
}

// Another copy of the game keeps the file busy when the table's Exit saves a new entry: the
// player is told, and the entry is saved when the game ends, once the other copy is done.
void TestFrmHiscore::aBusySaveIsMadeWhenTheGameEnds()
{
    setTable(StartNames, StartPoints);
    openWithPendingScore(2, 45, u"Zoe"_qs);
    const QByteArray before = readFile(m_test->hiscorePath());
    const int other = lockFile(m_test->hiscorePath());
    QVERIFY(other >= 0);
    control<QPushButton>(table(), "cmdExit")->click();
    QVERIFY(m_test->settle()); // the save waits for the other copy, then gives up
    ::close(other);
    QCOMPARE(m_test->messages.texts().size(), 1);
    QVERIFY2(m_test->messages.texts().first().contains(u"another program"_qs),
             qPrintable(m_test->messages.texts().first()));
    QCOMPARE(readFile(m_test->hiscorePath()), before);
    QVERIFY(game().isEnabled());
    QCOMPARE(m_test->endCalls, 0);

    QTest::mouseClick(control<QPushButton>(game(), "cmdExit"), Qt::LeftButton);
    QTRY_COMPARE(m_test->endCalls, 1);
    const Column names = column({"A", "Zoe", "B", "C", "D", "E", "F", "G", "H", "I"});
    const Column points = column({"50", "45", "40", "30", "20", "10", "8", "6", "4", "2"});
    compareRecords(names, points);
    QCOMPARE(m_test->messages.texts().size(), 1);
}

// Another copy of the game saves its own score while this one's table shows a new entry: the
// table's Exit puts this entry into the table on disk instead of either losing the other's
// score or its own.
void TestFrmHiscore::anEntryOutlivesAnotherCopysSave()
{
    openWithPendingScore(1, 45, u"Zoe"_qs);

    RecordingMessageBox otherMessages;
    HiscoreFile other(otherMessages);
    GameState copy;
    copy.MakerTag = u"Rurodadivedo"_qs;
    other.LoadHiscoreTable(copy);
    insertEntry(copy.HiscoreNames, copy.HiscorePoints, 1, u"Kim"_qs, u"47"_qs);
    other.newEntry(u"Kim"_qs, u"47"_qs);
    QVERIFY(other.SaveHiscoreTable(copy));
    QCOMPARE(otherMessages.texts(), QStringList());

    control<QPushButton>(table(), "cmdExit")->click();
    QVERIFY(m_test->settle());
    const Column names = column(
        {"Kim", "Zoe", "Name1", "Name2", "Name3", "Name4", "Name5", "Name6", "Name7", "Name8"});
    const Column points = column({"47", "45", "0", "0", "0", "0", "0", "0", "0", "0"});
    compareRecords(names, points);
    QCOMPARE(state().HiscoreNames, names);
    QVERIFY(m_test->messages.texts().isEmpty());
}

// Exit's save waits for another program's lock off the window's thread: the windows draw
// meanwhile, and the table stays, with the game window still its to give back, until the save
// is done. A second Exit meanwhile (the button again, the frame's close button, a press through
// the accessibility tree) is that same Exit: one save, one message, one return of the game.
void TestFrmHiscore::exitsDuringASaveWaitAreThatExit()
{
    setTable(StartNames, StartPoints);
    openWithPendingScore(2, 45, u"Zoe"_qs);
    const QByteArray before = readFile(m_test->hiscorePath());
    const int other = lockFile(m_test->hiscorePath());
    QVERIFY(other >= 0);
    const HiscoreStore &store = m_test->program.hiscoreStore();
    frmHiscore &t = table();
    inside(t).cmdExit_Click();

    PaintSeen painted(t.client());
    t.client()->update();
    QTRY_VERIFY(painted.count > 0);
    QVERIFY(store.busy()); // drawn while the save still waits for the lock
    QVERIFY(t.isVisible());
    QVERIFY(!game().isEnabled());

    control<QPushButton>(t, "cmdExit")->click();
    t.close();
    inside(t).cmdExit_Click();
    QVERIFY(t.isVisible());
    QVERIFY(store.busy());

    QVERIFY(m_test->settle()); // the save gives up on the lock
    ::close(other);
    QCOMPARE(m_test->messages.texts().size(), 1);
    QVERIFY2(m_test->messages.texts().first().contains(u"another program"_qs),
             qPrintable(m_test->messages.texts().first()));
    QCOMPARE(readFile(m_test->hiscorePath()), before);
    QVERIFY(!t.isVisible());
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QCOMPARE(state().Score, 0);
    QCOMPARE(state().HiscoreNames[1], u"Zoe"_qs);
    QVERIFY(store.saveOwed());
    QCOMPARE(m_test->endCalls, 0);
}

// The table asked for from the menu while its Exit's save waits comes back once the save is
// done, from the table as stored: not in the middle, and not lost to the Exit's hide.
void TestFrmHiscore::aShowDuringTheSaveComesAfterIt()
{
    setTable(StartNames, StartPoints);
    openFromMenu();
    int other = lockFile(m_test->hiscorePath());
    QVERIFY(other >= 0);
    const HiscoreStore &store = m_test->program.hiscoreStore();
    inside(table()).cmdExit_Click();
    control<QAction>(game(), "mnuOptionsHigh")->trigger();
    QVERIFY(store.busy());
    // The other program lets go while the save waits: the save goes through.
    QTimer::singleShot(300, &table(), [&other] {
        ::close(other);
        other = -1;
    });
    QVERIFY(m_test->settle());
    QCOMPARE(other, -1);
    QVERIFY(m_test->messages.texts().isEmpty());
    compareRecords(StartNames, StartPoints);
    QVERIFY(table().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&table()));
    compareBoxes(StartNames, StartPoints);
    QVERIFY(game().isEnabled());
}

void TestFrmHiscore::theEndWaitsForAnOutstandingSaveAFewSecondsAtMost_data()
{
    QTest::addColumn<int>("releaseAfterMs"); // when the other program lets go; -1: never
    QTest::newRow("the other program lets go meanwhile") << 500;
    QTest::newRow("the other program keeps the file") << -1;
}

// The program's end asked for while Exit's save waits for the file (the game window's close
// button, twice) waits for that save a few seconds at most: saved when the other program lets
// go in time, with no word; otherwise the player hears once, at the end, that the scores are
// lost, and the file is as it was.
void TestFrmHiscore::theEndWaitsForAnOutstandingSaveAFewSecondsAtMost()
{
    QFETCH(int, releaseAfterMs);
    setTable(StartNames, StartPoints);
    openWithPendingScore(2, 45, u"Zoe"_qs);
    const QByteArray before = readFile(m_test->hiscorePath());
    int other = lockFile(m_test->hiscorePath());
    QVERIFY(other >= 0);
    inside(table()).cmdExit_Click();
    QElapsedTimer clock;
    clock.start();
    m_test->program.endProgram();
    m_test->program.endProgram();
    QCOMPARE(m_test->endCalls, 0);
    if (releaseAfterMs >= 0)
        QTimer::singleShot(releaseAfterMs, &table(), [&other] {
            ::close(other);
            other = -1;
        });
    QTRY_VERIFY_WITH_TIMEOUT(m_test->endCalls > 0, 15000);
    const qint64 waited = clock.elapsed();
    if (other >= 0)
        ::close(other);
    QVERIFY(m_test->settle());
    QCOMPARE(m_test->endCalls, 1);

    const Column names = column({"A", "Zoe", "B", "C", "D", "E", "F", "G", "H", "I"});
    const Column points = column({"50", "45", "40", "30", "20", "10", "8", "6", "4", "2"});
    if (releaseAfterMs >= 0) {
        QVERIFY2(waited >= releaseAfterMs, qPrintable(QString::number(waited)));
        QCOMPARE(m_test->messages.texts(), QStringList());
        compareRecords(names, points);
        return;
    }
    // Three seconds, and half a second more for a lock's own answer; timers come late under load.
    QVERIFY2(waited >= 2900 && waited < 6000, qPrintable(QString::number(waited)));
    QCOMPARE(m_test->messages.texts().size(), 1);
    const QString told = m_test->messages.texts().first();
    QVERIFY2(told.startsWith(
                 u"Could not save the high scores to \"%1\": "_qs.arg(m_test->hiscorePath())) &&
                 told.endsWith(u"The scores played since the last save are lost."_qs),
             qPrintable(told));
    QCOMPARE(readFile(m_test->hiscorePath()), before);
}

QTEST_MAIN(TestFrmHiscore)
#include "tst_frmhiscore.moc"
