// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: its layout, the control of a game, the Verorez button's handlers, and a
// disabled window at the end of a game.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "access.h"
#include "forms/controls.h"
#include "game/frmverorez.h"
#include "layout.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

class TestFrmVerorez : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutInTwips_data();
    void layoutInTwips();
    void captionsMenusAndLines();
    void screenReaderTree();
    void loadSetsUpStateAndTable();
    void transitions_data();
    void transitions();
    void timerPhases_data();
    void timerPhases();
    void countdownEndsTheGame();
    void clicksOutsideARunningGameScoreNothing_data();
    void clicksOutsideARunningGameScoreNothing();
    void hitScoresJumpsAndSounds();
    void wanderUsesTwoDrawsPerTick();
    void keyCheck_data();
    void keyCheck();
    void disabledWindowIgnoresInput();
    void accessKeysClickAtOnce();
    void tabOrderSurvivesHits();
    void focusComesBackWithTheWindow();
    void exitsEndTheProgram_data();
    void exitsEndTheProgram();
    void helpEntriesDoNothing();
    void highScoreDuringAGameLeavesItRunning();
    void realTimersTick();

private:
    frmVerorez &window() { return m_test->program.gameWindow(); }
    void play(std::initializer_list<const char *> actions);
    std::unique_ptr<TestProgram> m_test;
};

void TestFrmVerorez::init()
{
    m_test = std::make_unique<TestProgram>();
    m_test->showGame();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void TestFrmVerorez::cleanup()
{
    m_test.reset();
}

// Runs named actions on the window, as a player would press them.
void TestFrmVerorez::play(std::initializer_list<const char *> actions)
{
    for (const char *a : actions) {
        const QByteArray action(a);
        if (action == "new")
            inside(window()).cmdNew_Click();
        else if (action == "start")
            inside(window()).cmdStart_Click();
        else if (action == "pause")
            inside(window()).cmdPause_Click();
        else if (action == "tick")
            inside(window()).tmrTimer_Timer();
        else if (action == "hit") {
            m_test->random.push({0.5f, 0.5f});
            inside(window()).cmdVerorez_Click();
        } else if (action == "end") {
            while (control<QLineEdit>(window(), "txtTimer")->text() != u"0"_qs &&
                   inside(window()).tmrTimer.isActive())
                inside(window()).tmrTimer_Timer();
        } else
            QFAIL(a);
    }
}

void TestFrmVerorez::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("lblCounter") << u"lblCounter"_qs << QRect(9840, 240, 1695, 495);
    QTest::newRow("txtCounter") << u"txtCounter"_qs << QRect(9840, 720, 1575, 675);
    QTest::newRow("lblTimer") << u"lblTimer"_qs << QRect(9840, 1920, 1695, 495);
    QTest::newRow("txtTimer") << u"txtTimer"_qs << QRect(9840, 2400, 1575, 675);
    QTest::newRow("cmdNew") << u"cmdNew"_qs << QRect(9840, 3960, 1695, 975);
    QTest::newRow("cmdStart") << u"cmdStart"_qs << QRect(9840, 5040, 1695, 975);
    QTest::newRow("cmdPause") << u"cmdPause"_qs << QRect(9840, 6120, 1695, 975);
    QTest::newRow("cmdExit") << u"cmdExit"_qs << QRect(9840, 7200, 1695, 975);
    QTest::newRow("cmdVerorez") << u"cmdVerorez"_qs << QRect(4680, 3120, 855, 375);
}

// Every control stands at its place in twips (15 twips to the pixel at 96 dpi).
void TestFrmVerorez::layoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    verifyPlaceInTwips(window(), name, twips);
}

void TestFrmVerorez::captionsMenusAndLines()
{
    frmVerorez &w = window();
    QCOMPARE(w.windowTitle(), u" Verorez 1.1"_qs);
    QVERIFY(w.isMaximized());
    QCOMPARE(control<QPushButton>(w, "cmdNew")->text(), u"&New"_qs);
    QCOMPARE(control<QPushButton>(w, "cmdStart")->text(), u"&Start"_qs);
    QCOMPARE(control<QPushButton>(w, "cmdPause")->text(), u"&Pause"_qs);
    QCOMPARE(control<QPushButton>(w, "cmdExit")->text(), u"E&xit"_qs);
    QCOMPARE(control<TwipsButton>(w, "cmdVerorez")->text(), u"Verorez!"_qs);
    QCOMPARE(control<QLabel>(w, "lblCounter")->text(), u"Counter:"_qs);
    QCOMPARE(control<QLabel>(w, "lblTimer")->text(), u"Timer:"_qs);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"0"_qs);
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"60"_qs);
    QVERIFY(control<QLineEdit>(w, "txtCounter")->isReadOnly() &&
            control<QLineEdit>(w, "txtTimer")->isReadOnly());
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->palette().color(QPalette::Text),
             QColor(0x00, 0xFF, 0x00));
    QCOMPARE(control<QLabel>(w, "lblCounter")->palette().color(QPalette::WindowText),
             QColor(0x80, 0x80, 0x80));
    QCOMPARE(control<TwipsButton>(w, "cmdVerorez")->font().pointSizeF(), 8.25);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->font().pointSizeF(), 27.75);
    QVERIFY(control<QPushButton>(w, "cmdNew")->font().bold());

    const QList<QPair<QAction *, QKeySequence>> entries = {
        {control<QAction>(w, "mnuFileExit"), QKeySequence(u"Ctrl+Q"_qs)},
        {control<QAction>(w, "mnuOptionsHigh"), QKeySequence(u"Ctrl+H"_qs)},
        {control<QAction>(w, "mnuQContents"), QKeySequence(u"Ctrl+C"_qs)},
        {control<QAction>(w, "mnuQHelp"), QKeySequence(u"F1"_qs)}};
    for (const auto &[action, shortcut] : entries)
        QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(control<QMenu>(w, "mnuFile")->title(), u"&File"_qs);
    QCOMPARE(control<QAction>(w, "mnuOptionsHigh")->text(), u"High &score"_qs);
    QCOMPARE(control<QMenu>(w, "mnuQ")->title(), u"?"_qs);

    QCOMPARE(control<LineControl>(w, "Line1")->lineInPixels(), QLine(624, -24, 624, 552));
    QCOMPARE(control<LineControl>(w, "Line3")->lineInPixels(), QLine(0, 552, 790, 552));
    // No button is the default: Esc and Enter press nothing.
    for (QPushButton *b : {control<QPushButton>(w, "cmdNew"), control<QPushButton>(w, "cmdStart"),
                           control<QPushButton>(w, "cmdPause"), control<QPushButton>(w, "cmdExit"),
                           static_cast<QPushButton *>(control<TwipsButton>(w, "cmdVerorez"))})
        QVERIFY(!b->isDefault() && !b->autoDefault());
}

// What a screen reader walks: each label names the box below it, and the lines, which only frame
// the play field, are not in the tree at all (it would read them as empty fillers).
void TestFrmVerorez::screenReaderTree()
{
    frmVerorez &w = window();
    const QList<QPair<QLabel *, QLineEdit *>> pairs = {
        {control<QLabel>(w, "lblCounter"), control<QLineEdit>(w, "txtCounter")},
        {control<QLabel>(w, "lblTimer"), control<QLineEdit>(w, "txtTimer")}};
    for (const auto &[label, box] : pairs) {
        const auto labels =
            QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), label);
    }
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(w.client());
    QCOMPARE(client->role(), QAccessible::Client);
    QSet<QObject *> shown;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface *c = client->child(i);
        QVERIFY(c);
        QCOMPARE(client->indexOfChild(c), i);
        shown.insert(c->object());
    }
    const QSet<QObject *> controls = {
        control<QLabel>(w, "lblCounter"),     control<QLineEdit>(w, "txtCounter"),
        control<QLabel>(w, "lblTimer"),       control<QLineEdit>(w, "txtTimer"),
        control<QPushButton>(w, "cmdNew"),    control<QPushButton>(w, "cmdStart"),
        control<QPushButton>(w, "cmdPause"),  control<QPushButton>(w, "cmdExit"),
        control<TwipsButton>(w, "cmdVerorez")};
    QCOMPARE(shown, controls);
    for (LineControl *line : {control<LineControl>(w, "Line1"), control<LineControl>(w, "Line2"),
                              control<LineControl>(w, "Line3"), control<LineControl>(w, "Line4")})
        QCOMPARE(client->indexOfChild(QAccessible::queryAccessibleInterface(line)), -1);
}

// Load sets the maker's tag, clears the pending flag and reads the table with its defaults.
void TestFrmVerorez::loadSetsUpStateAndTable()
{
    const GameState &s = m_test->program.state();
    QCOMPARE(s.MakerTag, u"Rurodadivedo"_qs);
    QCOMPARE(s.NewScorePending, False);
    QCOMPARE(s.Score, 0);
    QCOMPARE(s.HiscoreRank, 0);
    QVERIFY(s.PlayerName.isEmpty());
    QCOMPARE(s.HiscoreNames[0], u"Name1"_qs);
    QCOMPARE(s.HiscoreNames[9], u"Name10"_qs);
    QCOMPARE(s.HiscorePoints[4], u"0"_qs);
    QCOMPARE(QFileInfo(m_test->hiscorePath()).size(), 256);
    QVERIFY(control<QPushButton>(window(), "cmdExit")->hasFocus());
}

void TestFrmVerorez::transitions_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("countdown");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("score");
    QTest::newRow("ready") << QStringList{} << u"60"_qs << u"0"_qs << false << 0;
    QTest::newRow("start after load starts the first game")
        << QStringList{u"start"_qs} << u"60"_qs << u"0"_qs << true << 0;
    QTest::newRow("new") << QStringList{u"new"_qs, u"tick"_qs} << u"59"_qs << u"0"_qs << true << 0;
    QTest::newRow("hits count") << QStringList{u"new"_qs, u"hit"_qs, u"hit"_qs, u"tick"_qs}
                                << u"59"_qs << u"2"_qs << true << 2;
    QTest::newRow("pause keeps the values")
        << QStringList{u"new"_qs, u"hit"_qs, u"tick"_qs, u"pause"_qs} << u"59"_qs << u"1"_qs
        << false << 1;
    QTest::newRow("start resumes")
        << QStringList{u"new"_qs, u"hit"_qs, u"tick"_qs, u"pause"_qs, u"start"_qs, u"tick"_qs}
        << u"58"_qs << u"1"_qs << true << 1;
    QTest::newRow("new mid-game starts over")
        << QStringList{u"new"_qs, u"hit"_qs, u"tick"_qs, u"new"_qs} << u"60"_qs << u"0"_qs << true
        << 0;
    QTest::newRow("new in a pause starts over")
        << QStringList{u"new"_qs, u"hit"_qs, u"tick"_qs, u"pause"_qs, u"new"_qs} << u"60"_qs
        << u"0"_qs << true << 0;
    QTest::newRow("start after the end does nothing")
        << QStringList{u"new"_qs, u"hit"_qs, u"end"_qs, u"start"_qs} << u"0"_qs << u"1"_qs << false
        << 1;
}

// The states of a game as the controls show them, and how New, Start and Pause move between.
void TestFrmVerorez::transitions()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, countdown);
    QFETCH(QString, counter);
    QFETCH(bool, running);
    QFETCH(int, score);
    for (const QString &a : actions) {
        const QByteArray name = a.toLatin1();
        play({name.constData()});
    }
    frmVerorez &w = window();
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), countdown);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), counter);
    QCOMPARE(inside(w).tmrTimer.isActive(), running);
    QCOMPARE(inside(w).tmrVerorez.isActive(), running); // always switched as a pair
    QCOMPARE(int(m_test->program.state().Score), score);
}

void TestFrmVerorez::timerPhases_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("from"); // the action whose moment both timers' next ticks count from
    const QString wait = u"wait"_qs;
    QTest::newRow("New during a running game gives full intervals")
        << QStringList{u"new"_qs, wait, u"new"_qs} << 2;
    QTest::newRow("Start during a running game holds nothing back")
        << QStringList{u"new"_qs, wait, u"start"_qs, wait, u"start"_qs} << 0;
    QTest::newRow("Start after a pause gives full intervals")
        << QStringList{u"new"_qs, wait, u"pause"_qs, wait, u"start"_qs} << 4;
}

// When the next ticks of the real timers are due: New always starts both intervals afresh,
// Start leaves running timers alone, so that pressing it again and again does not hold the
// countdown back. The waits block without running the event loop, so no tick can come
// between the actions and the look at the timers.
void TestFrmVerorez::timerPhases()
{
    QFETCH(QStringList, actions);
    QFETCH(int, from);
    frmVerorez &w = window();
    QElapsedTimer clock;
    clock.start();
    qint64 before = 0, after = 0; // around the action that sets the phase
    for (int i = 0; i < actions.size(); ++i) {
        const qint64 t = clock.elapsed();
        if (actions[i] == u"wait"_qs)
            QThread::msleep(40); // all the waits of a row stay within the wander interval
        else
            play({actions[i].toLatin1().constData()});
        if (i == from) {
            before = t;
            after = clock.elapsed();
        }
    }
    for (QTimer *t : {&inside(w).tmrTimer, &inside(w).tmrVerorez}) {
        QVERIFY(t->isActive());
        // The timer is due between first + left and then + left, and must be due one interval
        // after the action, give or take the millisecond the timer rounds to: a phase kept or
        // restarted is off by a whole wait.
        const qint64 first = clock.elapsed();
        const qint64 left = t->remainingTime();
        const qint64 then = clock.elapsed();
        if (left == 0)
            continue; // overdue: the machine stalled past the wander tick, which tells nothing
        QVERIFY2(then + left >= before + t->interval() - 1 &&
                     first + left <= after + t->interval() + 1,
                 qPrintable(u"%1 is due %2 to %3 ms after the action, its interval is %4 ms"_qs
                                .arg(t->objectName())
                                .arg(first + left - before)
                                .arg(then + left - before)
                                .arg(t->interval())));
    }
}

// The 60th tick writes "0": both timers stop, the dialog opens with the hits, the window is
// disabled.
void TestFrmVerorez::countdownEndsTheGame()
{
    frmVerorez &w = window();
    play({"new", "hit", "hit", "hit"});
    for (int i = 1; i < 60; ++i)
        inside(w).tmrTimer_Timer();
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"1"_qs);
    QVERIFY(w.isEnabled());
    QVERIFY(!TestProgram::hasWindow(u"frmPoints"));
    inside(w).tmrTimer_Timer();
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"0"_qs);
    QVERIFY(!inside(w).tmrTimer.isActive() && !inside(w).tmrVerorez.isActive());
    QVERIFY(!w.isEnabled());
    QVERIFY(m_test->program.pointsWindow().isVisible());
    QCOMPARE(m_test->program.state().Score, 3);
    QVERIFY(QTest::qWaitForWindowActive(&m_test->program.pointsWindow()));
    QCOMPARE(control<QLineEdit>(m_test->program.pointsWindow(), "txtPoint")->text(),
             u"got 3 points"_qs);
}

void TestFrmVerorez::clicksOutsideARunningGameScoreNothing_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("ready") << QStringList{};
    QTest::newRow("paused") << QStringList{u"new"_qs, u"pause"_qs};
    QTest::newRow("over") << QStringList{u"new"_qs, u"end"_qs};
}

// Before the first game, in a pause and after the end a click changes nothing at all.
void TestFrmVerorez::clicksOutsideARunningGameScoreNothing()
{
    QFETCH(QStringList, actions);
    for (const QString &a : actions) {
        const QByteArray name = a.toLatin1();
        play({name.constData()});
    }
    frmVerorez &w = window();
    TwipsButton *verorez = control<TwipsButton>(w, "cmdVerorez");
    const QString counter = control<QLineEdit>(w, "txtCounter")->text();
    const float left = verorez->Left(), top = verorez->Top();
    inside(w).cmdVerorez_Click();
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), counter);
    QCOMPARE(verorez->Left(), left);
    QCOMPARE(verorez->Top(), top);
    QVERIFY(m_test->sound.files().isEmpty());
    QCOMPARE(m_test->random.drawn(), 0);
}

// A hit adds one, takes the focus off the button, jumps to r * 8400, r * 7800 and sounds.
void TestFrmVerorez::hitScoresJumpsAndSounds()
{
    frmVerorez &w = window();
    TwipsButton *verorez = control<TwipsButton>(w, "cmdVerorez");
    play({"new"});
    verorez->setFocus();
    QVERIFY(verorez->hasFocus());
    m_test->random.push({0.5f, 0.25f});
    QTest::mouseClick(verorez, Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"1"_qs);
    QCOMPARE(m_test->program.state().Score, 1);
    QCOMPARE(verorez->Left(), 4200.0f);
    QCOMPARE(verorez->Top(), 1950.0f);
    QCOMPARE(verorez->pos(), QPoint(280, 130));
    QVERIFY(!verorez->hasFocus());
    QVERIFY(verorez->isEnabled());
    QCOMPARE(m_test->sound.files(), QStringList{u"mcitest.wav"_qs});

    m_test->random.push({0.123456f, 0.654321f});
    inside(w).cmdVerorez_Click();
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"2"_qs);
    QCOMPARE(verorez->Left(), 0.123456f * 8400.0f);
    QCOMPARE(verorez->Top(), 0.654321f * 7800.0f);
    QCOMPARE(m_test->sound.files().size(), 2);
}

// Every tick draws twice, edge or not, and the button keeps its place between games.
void TestFrmVerorez::wanderUsesTwoDrawsPerTick()
{
    frmVerorez &w = window();
    TwipsButton *verorez = control<TwipsButton>(w, "cmdVerorez");
    play({"new"});
    m_test->random.push({0.7f, 0.2f, 0.1f, 0.9f});
    inside(w).tmrVerorez_Timer();
    QCOMPARE(verorez->Left(), 4955.0f);
    QCOMPARE(verorez->Top(), 2845.0f);
    inside(w).tmrVerorez_Timer();
    QCOMPARE(verorez->Left(), 4680.0f);
    QCOMPARE(verorez->Top(), 3120.0f);

    verorez->setLeft(100);
    verorez->setTop(100);
    m_test->random.push({0.9f, 0.9f, 0.1f, 0.1f});
    inside(w).tmrVerorez_Timer(); // an edge tick still uses its pair
    QCOMPARE(verorez->Left(), 375.0f);
    QCOMPARE(verorez->Top(), 100.0f);
    QCOMPARE(m_test->random.drawn(), 6);

    verorez->setLeft(5000);
    verorez->setTop(5000);
    play({"new"});
    QCOMPARE(verorez->Left(), 5000.0f);
}

void TestFrmVerorez::keyCheck_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("message");
    QTest::newRow("Execute, no game") << int(Qt::Key_Execute) << 0u << false << true;
    QTest::newRow("Execute, running") << int(Qt::Key_Execute) << 0u << true << true;
    QTest::newRow("Execute as X delivers it") << 0 << 0xFF62u << true << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0u << true << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0u << false << false;
    QTest::newRow("a letter") << int(Qt::Key_C) << 0u << true << false;
}

// Key code 43 on the focused button brings up "Did you try to cheet." and changes nothing.
void TestFrmVerorez::keyCheck()
{
    QFETCH(int, key);
    QFETCH(quint32, keysym);
    QFETCH(bool, running);
    QFETCH(bool, message);
    frmVerorez &w = window();
    TwipsButton *verorez = control<TwipsButton>(w, "cmdVerorez");
    if (running)
        play({"new"});
    verorez->setFocus();
    const float left = verorez->Left(), top = verorez->Top();
    // Sent as events: QTest's key helpers know no Execute key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, keysym, 0);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, 0, keysym, 0);
    QApplication::sendEvent(verorez, &press);
    QApplication::sendEvent(verorez, &release);
    QCOMPARE(m_test->messages.texts(),
             message ? QStringList{u"Did you try to cheet."_qs} : QStringList{});
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"0"_qs);
    QCOMPARE(verorez->Left(), left);
    QCOMPARE(verorez->Top(), top);
    QCOMPARE(inside(w).tmrTimer.isActive(), running);
}

// While the score entry is open the game window takes no click, key, shortcut or frame close.
void TestFrmVerorez::disabledWindowIgnoresInput()
{
    frmVerorez &w = window();
    play({"new", "hit", "end"});
    QVERIFY(!w.isEnabled());
    QTest::mouseClick(control<QPushButton>(w, "cmdNew"), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250); // whatever the keys might have queued has run by now
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"0"_qs);
    QVERIFY(!inside(w).tmrTimer.isActive());
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    QTest::mouseClick(control<QPushButton>(w, "cmdExit"), Qt::LeftButton);
    QVERIFY(!w.close());
    QTest::qWait(250);
    QCOMPARE(m_test->endCalls, 0);
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!TestProgram::hasWindow(u"frmHiscore"));
    QVERIFY(w.isVisible());
}

// Alt+N, Alt+P and Alt+S act at once, as a click does: a game is timed from the key press.
void TestFrmVerorez::accessKeysClickAtOnce()
{
    frmVerorez &w = window();
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QVERIFY(inside(w).tmrTimer.isActive());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "cmdNew"));
    inside(w).tmrTimer_Timer();
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    QVERIFY(!inside(w).tmrTimer.isActive());
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QVERIFY(inside(w).tmrTimer.isActive());
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"59"_qs);
}

// Tab cycles Exit, Start, Pause, New after any number of hits.
void TestFrmVerorez::tabOrderSurvivesHits()
{
    frmVerorez &w = window();
    QPushButton *exit = control<QPushButton>(w, "cmdExit");
    play({"new", "hit", "hit", "hit", "pause"});
    exit->setFocus();
    const QList<QWidget *> cycle = {
        control<QPushButton>(w, "cmdStart"), control<QPushButton>(w, "cmdPause"),
        control<QPushButton>(w, "cmdNew"), exit, control<QPushButton>(w, "cmdStart")};
    for (QWidget *next : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QList<QWidget *> chain;
    for (QWidget *x = exit->nextInFocusChain(); x != exit && chain.size() < 50;
         x = x->nextInFocusChain())
        if (x->focusPolicy() != Qt::NoFocus && x->parentWidget() == w.client())
            chain << x;
    QCOMPARE(chain, (QList<QWidget *>{
                        control<QLineEdit>(w, "txtCounter"), control<TwipsButton>(w, "cmdVerorez"),
                        control<QLineEdit>(w, "txtTimer"), control<QPushButton>(w, "cmdStart"),
                        control<QPushButton>(w, "cmdPause"), control<QPushButton>(w, "cmdNew")}));
}

// Disabling drops the focus; when the score entry gives the window back, it has it again.
void TestFrmVerorez::focusComesBackWithTheWindow()
{
    frmVerorez &w = window();
    control<QPushButton>(w, "cmdStart")->setFocus();
    play({"new", "end"});
    QVERIFY(!w.isEnabled());
    m_test->program.pointsWindow().close(); // skips the entry and gives the window back
    QVERIFY(w.isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "cmdStart"));
}

void TestFrmVerorez::exitsEndTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << u"button"_qs;
    QTest::newRow("Alt+X") << u"alt"_qs;
    QTest::newRow("File > Exit") << u"menu"_qs;
    QTest::newRow("Ctrl+Q") << u"ctrl"_qs;
    QTest::newRow("close through the frame") << u"frame"_qs;
}

// Every way out ends the program at once, even mid-game, without saving.
void TestFrmVerorez::exitsEndTheProgram()
{
    QFETCH(QString, how);
    frmVerorez &w = window();
    play({"new", "hit"});
    const QByteArray before = [&] {
        QFile f(m_test->hiscorePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    if (how == u"button")
        QTest::mouseClick(control<QPushButton>(w, "cmdExit"), Qt::LeftButton);
    else if (how == u"alt")
        QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    else if (how == u"menu")
        control<QAction>(w, "mnuFileExit")->trigger();
    else if (how == u"ctrl")
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    else if (how == u"frame")
        w.close();
    else
        QFAIL(qPrintable(u"no way out called "_qs + how));
    QCOMPARE(m_test->endCalls, 1);
    QFile f(m_test->hiscorePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// "?" > Contents and Help, and Ctrl+C and F1, do nothing.
void TestFrmVerorez::helpEntriesDoNothing()
{
    frmVerorez &w = window();
    play({"new", "hit"});
    control<QAction>(w, "mnuQContents")->trigger();
    control<QAction>(w, "mnuQHelp")->trigger();
    QTest::keyClick(&w, Qt::Key_F1);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"1"_qs);
    QVERIFY(inside(w).tmrTimer.isActive());
    QVERIFY(w.isActiveWindow());
    QCOMPARE(m_test->endCalls, 0);
    QVERIFY(m_test->messages.texts().isEmpty());
}

// Ctrl+H shows the table and the game runs on behind it; the dialog still reports the hits
// the counter shows even though the table's Exit reset Score.
void TestFrmVerorez::highScoreDuringAGameLeavesItRunning()
{
    frmVerorez &w = window();
    play({"new", "hit", "hit"});
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(table.isVisible());
    QVERIFY(inside(w).tmrTimer.isActive() && inside(w).tmrVerorez.isActive());
    QVERIFY(w.isEnabled());
    // The game runs on while Exit's save is out: its wander timer draws meanwhile.
    for (int i = 0; i < 1000; ++i)
        m_test->random.push({0.5f, 0.5f});
    inside(table).cmdExit_Click();
    QVERIFY(m_test->settle());
    QCOMPARE(m_test->program.state().Score, 0);
    QCOMPARE(control<QLineEdit>(w, "txtCounter")->text(), u"2"_qs);
    play({"end"});
    QVERIFY(QTest::qWaitForWindowActive(&m_test->program.pointsWindow()));
    QCOMPARE(control<QLineEdit>(m_test->program.pointsWindow(), "txtPoint")->text(),
             u"got 2 points"_qs);
}

// The real timers: precise, 1000 ms and 150 ms, both driving their handlers.
void TestFrmVerorez::realTimersTick()
{
    frmVerorez &w = window();
    QCOMPARE(inside(w).tmrTimer.interval(), 1000);
    QCOMPARE(inside(w).tmrVerorez.interval(), 150);
    QCOMPARE(inside(w).tmrTimer.timerType(), Qt::PreciseTimer);
    QCOMPARE(inside(w).tmrVerorez.timerType(), Qt::PreciseTimer);
    for (int i = 0; i < 40; ++i)
        m_test->random.push({0.9f, 0.9f});
    QSignalSpy wanderTicks(&inside(w).tmrVerorez, &QTimer::timeout);
    QTest::mouseClick(control<QPushButton>(w, "cmdNew"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLineEdit>(w, "txtTimer")->text(), u"59"_qs, 3000);
    // However busy the machine, the wander timer ticked meanwhile, two draws a tick.
    QVERIFY(wanderTicks.count() >= 1);
    QCOMPARE(m_test->random.drawn(), 2 * int(wanderTicks.count()));
    QVERIFY(control<TwipsButton>(w, "cmdVerorez")->Left() > 4680.0f);
    QTest::mouseClick(control<QPushButton>(w, "cmdPause"), Qt::LeftButton);
    const int drawn = m_test->random.drawn();
    QTest::qWait(400);
    QCOMPARE(m_test->random.drawn(), drawn);
    QCOMPARE(control<QLineEdit>(w, "txtTimer")->text(), u"59"_qs);
}

QTEST_MAIN(TestFrmVerorez)
#include "tst_frmverorez.moc"
