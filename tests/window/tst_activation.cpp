// SPDX-License-Identifier: GPL-3.0-or-later
// Activation among the program's windows: which activations run Form_Activate.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "access.h"
#include "forms/messagebox.h"
#include "game/frmverorez.h"
#include "records.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

class TestActivation : public QObject
{
    Q_OBJECT
private slots:
    void switchingBetweenOurWindowsActivates();
    void aWindowShownWithoutTheFocusDoesItsWork_data();
    void aWindowShownWithoutTheFocusDoesItsWork();
    void aDisabledWindowCannotTakeTheActivationAway();
    void theWaitingWindowTakesTheKeyboardBack_data();
    void theWaitingWindowTakesTheKeyboardBack();
    void theDialogTakesTheKeyboardBackOnceTheTableIsLeft();
    void theWindowUsedLastTakesTheKeyboardBack_data();
    void theWindowUsedLastTakesTheKeyboardBack();
    void aMessageStillTakesItsOkWhenTheGameWindowGreys();
};

// Clicking from one of our windows to another runs the new one's Form_Activate.
void TestActivation::switchingBetweenOurWindowsActivates()
{
    TestProgram t;
    frmVerorez &game = t.program.gameWindow();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    frmHiscore &table = t.program.hiscoreWindow();
    table.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Name1"_qs);

    t.program.state().HiscoreNames[0] = u"Changed"_qs;
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Changed"_qs); // refilled by the activation
}

namespace {

// A desktop that shows windows without activating them, as GNOME's focus-stealing prevention
// does for a window shown without a fresh input event: while it lives, no window of the program
// learns that it became the active one.
class RefusedActivation : public QObject
{
public:
    RefusedActivation() { qApp->installEventFilter(this); } // seen before the program's watcher
    ~RefusedActivation() override { qApp->removeEventFilter(this); }
    int refused = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType() ||
            !static_cast<QWidget *>(watched)->isWindow())
            return false;
        ++refused;
        return true;
    }
};

} // namespace

void TestActivation::aWindowShownWithoutTheFocusDoesItsWork_data()
{
    QTest::addColumn<bool>("tableLeftOpen");  // opened from the menu during the game
    QTest::addColumn<bool>("focusComesLate"); // the desktop activates the table after all
    QTest::newRow("dialog and table shown") << false << false;
    QTest::newRow("the table's activation comes late") << false << true;
    QTest::newRow("table left open, shown again") << true << false;
}

// The score dialog and the table do their work when they are shown, whether or not the desktop
// activates them: the dialog reports the points, the table enters the new score in yellow and
// its Exit saves it. An activation that comes after all does not do the work again, which would
// fill the table's boxes afresh and lose the entry.
void TestActivation::aWindowShownWithoutTheFocusDoesItsWork()
{
    QFETCH(bool, tableLeftOpen);
    QFETCH(bool, focusComesLate);
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    frmHiscore &table = t.program.hiscoreWindow();
    if (tableLeftOpen) {
        control<QAction>(game, "mnuOptionsHigh")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
    }
    auto refusal = std::make_unique<RefusedActivation>();
    t.playGame(4);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(points.isVisible());
    QTRY_VERIFY(refusal->refused > 0); // the desktop's answer to the show has come
    QCOMPARE(control<QLineEdit>(points, "txtPoint")->text(), u"got 4 points"_qs);

    control<QLineEdit>(points, "txtName")->setText(u"Ada"_qs);
    inside(points).cmdOK_Click();
    QVERIFY(table.isVisible());
    const QColor yellow(0xFF, 0xFF, 0x00), grey(0x40, 0x40, 0x40);
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(nameBox(table, i + 1)->text(), i == 0 ? u"Ada"_qs : u"Name%1"_qs.arg(i));
        QCOMPARE(pointsBox(table, i + 1)->text(), i == 0 ? u"4"_qs : u"0"_qs);
        QCOMPARE(nameBox(table, i + 1)->palette().color(QPalette::Text), i == 0 ? yellow : grey);
    }
    if (focusComesLate) {
        refusal.reset();
        // Offscreen, the table already is Qt's active window; the desktop's word comes now.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&table, &activate);
        QCOMPARE(nameBox(table, 1)->text(), u"Ada"_qs);
        QCOMPARE(nameBox(table, 1)->palette().color(QPalette::Text), yellow);
    }

    inside(table).cmdExit_Click();
    QVERIFY(t.settle());
    QFile f(t.hiscorePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(records::textOf(bytes, 3), QByteArray("Ada"));
    QCOMPARE(records::textOf(bytes, 13), QByteArray("4"));
    QCOMPARE(records::textOf(bytes, 4), QByteArray("Name1"));
}

// At the end of a game the new entry lives only in the table's boxes until Exit. A window
// manager may focus the disabled game window; coming back from it must not refill the boxes
// and lose the entry.
void TestActivation::aDisabledWindowCannotTakeTheActivationAway()
{
    TestProgram t;
    frmVerorez &game = t.program.gameWindow();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    t.playGame(1);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    control<QLineEdit>(points, "txtName")->setText(u"Ada"_qs);
    inside(points).cmdOK_Click();
    frmHiscore &table = t.program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Ada"_qs);

    QVERIFY(!game.isEnabled());
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Ada"_qs);
    QCOMPARE(pointsBox(table, 1)->text(), u"1"_qs);

    inside(table).cmdExit_Click();
    QVERIFY(t.settle());
    QCOMPARE(t.program.state().HiscoreNames[0], u"Ada"_qs);

    // The trip to the disabled window is over: switching between our windows activates again.
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    t.program.state().HiscoreNames[0] = u"Changed"_qs;
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Changed"_qs);
}

void TestActivation::theWaitingWindowTakesTheKeyboardBack_data()
{
    QTest::addColumn<bool>("qualifying");
    QTest::newRow("the score dialog") << false;
    QTest::newRow("the table with the new entry") << true;
}

// A window manager hands the disabled game window the activation when it is clicked. The window
// it waits for comes back to the front with the keyboard, so the entry can be finished by keys.
void TestActivation::theWaitingWindowTakesTheKeyboardBack()
{
    QFETCH(bool, qualifying);
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    t.playGame(1);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    Form *waiting = &points;
    if (qualifying) {
        control<QLineEdit>(points, "txtName")->setText(u"Ada"_qs);
        inside(points).cmdOK_Click();
        waiting = &t.program.hiscoreWindow();
        QVERIFY(QTest::qWaitForWindowActive(waiting));
    }
    const QWidget *focus = QApplication::focusWidget();

    QSignalSpy gameActivated(game.windowHandle(), &QWindow::activeChanged);
    game.activateWindow();
    QTRY_VERIFY(!gameActivated.isEmpty());
    QTRY_COMPARE(QApplication::activeWindow(), waiting);
    QCOMPARE(QApplication::focusWidget(), focus);
    if (!qualifying) {
        QTest::keyClicks(QApplication::focusWidget(), u"Bo"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(&t.program.hiscoreWindow()));
        QCOMPARE(t.program.state().PlayerName, u"Bo"_qs); // typing replaced the offered name
    }
}

// The table opened from the menu during a game is used and left while the score dialog still
// waits. A click on the greyed game window must then give the keyboard to the dialog, brought
// back from the task bar if need be: the table, hidden, can no longer take it, and the player
// would be left with nothing but a greyed window.
void TestActivation::theDialogTakesTheKeyboardBackOnceTheTableIsLeft()
{
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    control<QAction>(game, "mnuOptionsHigh")->trigger();
    frmHiscore &table = t.program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    t.playGame(1);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    inside(table).cmdExit_Click();
    QVERIFY(t.settle());
    QVERIFY(!table.isVisible());
    QVERIFY(!game.isEnabled());
    points.setWindowState(points.windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(points.isMinimized());

    game.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &points);
    QVERIFY(!points.isMinimized());
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(points, "txtName"));
}

void TestActivation::theWindowUsedLastTakesTheKeyboardBack_data()
{
    QTest::addColumn<bool>("tableLast");
    QTest::newRow("the dialog used last") << false;
    QTest::newRow("the table used last") << true;
}

// The table opened from the menu and left open when the game ends: two windows wait beside the
// greyed game window. A click on that gives the keyboard back to the one the player used last,
// with its focus, whichever of the two that is.
void TestActivation::theWindowUsedLastTakesTheKeyboardBack()
{
    QFETCH(bool, tableLast);
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    control<QAction>(game, "mnuOptionsHigh")->trigger();
    frmHiscore &table = t.program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    t.playGame(1);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    QVERIFY(table.isVisible() && table.isEnabled());
    Form *last = &points, *other = &table;
    if (tableLast)
        std::swap(last, other);
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    last->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(last));
    const QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == last);

    QSignalSpy gameActivated(game.windowHandle(), &QWindow::activeChanged);
    game.activateWindow();
    QTRY_VERIFY(!gameActivated.isEmpty());
    QTRY_COMPARE(QApplication::activeWindow(), last);
    QCOMPARE(QApplication::focusWidget(), focus);
}

// The key check's message, asked for by the game window, may still be open when the countdown
// runs out and greys that window. The message must still take its OK: it is modal to the whole
// program, which would otherwise wait on it with no way out but the frame's close button.
void TestActivation::aMessageStillTakesItsOkWhenTheGameWindowGreys()
{
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    inside(game).cmdNew_Click();
    bool closedByOk = false;
    QTimer::singleShot(0, &game, [&] {
        for (int tick = 0; tick < 60; ++tick)
            inside(game).tmrTimer_Timer();
        QVERIFY(!game.isEnabled());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
        closedByOk = !box->isVisible();
        if (!closedByOk)
            box->reject(); // the test must not wait on it either
    });
    QtMessageBox().show(u"Did you try to cheet."_qs);
    QVERIFY(closedByOk);
}

QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
