// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: which piece each tick reveals, the timeline with and without a click, the
// hand-over, and closing it early.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <map>
#include <utility>

#include "access.h"
#include "forms/controls.h"
#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "startup/frmstart.h"
#include "testprogram.h"

namespace {

// Keeps the given timers from firing while a test drives their handlers by hand and the event
// loop runs meanwhile (the game window's table is read off the window's thread, and its answer
// comes through the event loop).
class HeldTimers : public QObject
{
public:
    explicit HeldTimers(QList<const QObject *> timers) : m_timers(std::move(timers))
    {
        qApp->installEventFilter(this);
    }
    ~HeldTimers() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer && m_timers.contains(watched);
    }

private:
    QList<const QObject *> m_timers;
};

} // namespace

class TestFrmStart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void tickRules_data();
    void tickRules();
    void timeline_data();
    void timeline();
    void clicksHandOver_data();
    void clicksHandOver();
    void gameWindowShownBeforeTheSplashGoes();
    void secondHandOverLeavesTheActiveWindowAlone();
    void closingBeforeTheHandOverEndsTheProgram();
    void realTimers();
    void onScreenOnceAfterTheFirstPaint();
    void soundReadiedBeforeTheGameWindowShows();

private:
    frmStart &splash() { return m_test->program.startWindow(); }
    // The hand-over as the player sees it: the game window is up (the splash only readies it
    // before then, and nothing hides it again in these tests).
    bool handedOver() const
    {
        return TestProgram::hasWindow(u"frmVerorez") && m_test->program.gameWindow().isVisible();
    }
    std::unique_ptr<TestProgram> m_test;
};

void TestFrmStart::init()
{
    m_test = std::make_unique<TestProgram>();
}

void TestFrmStart::cleanup()
{
    m_test.reset();
}

// The pictures at their places and natural sizes, front to back, hidden at start.
void TestFrmStart::layout()
{
    m_test->program.start();
    frmStart &s = splash();
    PictureControl *logo1 = control<PictureControl>(s, "imgLogo1");
    PictureControl *logo2 = control<PictureControl>(s, "imgLogo2");
    PictureControl *logoText = control<PictureControl>(s, "imgLogoText");
    QCOMPARE(s.windowTitle(), u" Verorez 1.1"_qs);
    QVERIFY(s.isMaximized());
    QVERIFY(!s.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!s.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(s.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(logo1->geometry(), QRect(280, 160, 100, 150));
    QCOMPARE(logo2->geometry(), QRect(376, 168, 150, 150));
    QCOMPARE(logoText->geometry(), QRect(240, 280, 300, 50));
    QCOMPARE(logo1->picture().size(), QSize(100, 150));
    QCOMPARE(logo2->picture().size(), QSize(150, 150));
    QCOMPARE(logoText->picture().size(), QSize(300, 50));
    // Created back to front: each later sibling lies in front.
    const QObjectList order = s.client()->children();
    QVERIFY(order.indexOf(logo1) < order.indexOf(logo2));
    QVERIFY(order.indexOf(logo2) < order.indexOf(logoText));
    for (QWidget *p : {logo1, logo2, logoText})
        QVERIFY(p->isHidden());
    QVERIFY(inside(s).tmrTimer.isActive() && inside(s).tmrTimer2.isActive() &&
            inside(s).tmrhide.isActive());
    QCOMPARE(inside(s).tmrTimer.interval(), 1000);
    QCOMPARE(inside(s).tmrTimer2.interval(), 3500);
    QCOMPARE(inside(s).tmrhide.interval(), 8000);
    QVERIFY(!TestProgram::hasWindow(u"frmVerorez"));
    // The program's icon, 32 x 32, on the splash and on every later window.
    QTRY_VERIFY(!s.windowIcon().isNull());
    QVERIFY(s.windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(QApplication::windowIcon().cacheKey(), s.windowIcon().cacheKey());
}

void TestFrmStart::tickRules_data()
{
    QTest::addColumn<QString>("shown"); // which of logo1, logo2, text are shown before the tick
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("cue");
    QTest::newRow("none: logo1") << u"---"_qs << u"1--"_qs << u"ding2.wav"_qs;
    QTest::newRow("logo1: logo2") << u"1--"_qs << u"12-"_qs << u"ding2.wav"_qs;
    QTest::newRow("logo1 and logo2: the word-mark") << u"12-"_qs << u"12t"_qs << u"logoff2.wav"_qs;
    QTest::newRow("all shown: the word-mark again") << u"12t"_qs << u"12t"_qs << u"logoff2.wav"_qs;
    QTest::newRow("logo2 alone: the word-mark") << u"-2-"_qs << u"-2t"_qs << u"logoff2.wav"_qs;
    QTest::newRow("word-mark alone: logo1") << u"--t"_qs << u"1-t"_qs << u"ding2.wav"_qs;
}

// Each tick reveals the next piece from the visible flags alone and starts its cue.
void TestFrmStart::tickRules()
{
    QFETCH(QString, shown);
    QFETCH(QString, after);
    QFETCH(QString, cue);
    m_test->program.start();
    frmStart &s = splash();
    const QList<QWidget *> pictures = {control<PictureControl>(s, "imgLogo1"),
                                       control<PictureControl>(s, "imgLogo2"),
                                       control<PictureControl>(s, "imgLogoText")};
    for (int i = 0; i < 3; ++i)
        pictures[i]->setVisible(shown[i] != u'-');
    inside(s).tmrTimer_Timer();
    QString now;
    for (int i = 0; i < 3; ++i) {
        now += pictures[i]->isVisible() ? after[i] : u'-';
        // A shown piece shows its bitmap, though the pictures are read only when first shown.
        if (pictures[i]->isVisible())
            QVERIFY(!static_cast<QLabel *>(pictures[i])->pixmap().isNull());
    }
    QCOMPARE(now, after);
    QCOMPARE(m_test->sound.files(), QStringList{cue});
}

void TestFrmStart::timeline_data()
{
    QTest::addColumn<int>("clickAtMs");    // -1: no click
    QTest::addColumn<QStringList>("cues"); // "time file", in order
    const QString d = u"ding2.wav"_qs, l = u"logoff2.wav"_qs;
    QTest::newRow("no click") << -1
                              << QStringList{u"1000 "_qs + d, u"2000 "_qs + d, u"3000 "_qs + l};
    QTest::newRow("click at 0.5 s")
        << 500 << QStringList{u"1000 "_qs + d, u"2000 "_qs + d, u"3000 "_qs + l};
    QTest::newRow("click at 1.5 s")
        << 1500 << QStringList{u"1000 "_qs + d, u"2000 "_qs + d, u"3000 "_qs + d};
    QTest::newRow("click at 2.5 s")
        << 2500 << QStringList{u"1000 "_qs + d, u"2000 "_qs + d, u"3000 "_qs + d};
    QTest::newRow("click after 3 s")
        << 3200 << QStringList{u"1000 "_qs + d, u"2000 "_qs + d, u"3000 "_qs + l};
}

// The whole splash timeline, the timers driven by hand at their due times: the cues that play
// (also unseen, after a click), the hand-over at the click or at 8 s, and no second load.
void TestFrmStart::timeline()
{
    QFETCH(int, clickAtMs);
    QFETCH(QStringList, cues);
    m_test->program.start();
    frmStart &s = splash();
    const HeldTimers held({&inside(s).tmrTimer, &inside(s).tmrTimer2, &inside(s).tmrhide});
    std::multimap<int, std::function<void()>> due;
    for (int t = 1000; t <= 20000; t += 1000)
        due.emplace(t, [&s] {
            if (inside(s).tmrTimer.isActive())
                inside(s).tmrTimer_Timer();
        });
    for (int t = 3500; t <= 20000; t += 3500)
        due.emplace(t, [&s] {
            if (inside(s).tmrTimer2.isActive())
                inside(s).tmrTimer2_Timer();
        });
    for (int t = 8000; t <= 20000; t += 8000)
        due.emplace(t, [&s] {
            if (inside(s).tmrhide.isActive())
                inside(s).tmrhide_Timer();
        });
    if (clickAtMs >= 0)
        due.emplace(clickAtMs, [&s] {
            QTest::mouseClick(s.client(), Qt::LeftButton, {}, {20, 20});
        });

    QStringList heard;
    int handOverAt = -1;
    for (const auto &[t, run] : due) {
        const qsizetype before = m_test->sound.played().size();
        run();
        // The game window shows once its table is read; the splash stays until then.
        if (TestProgram::hasWindow(u"frmVerorez") && m_test->program.gameWindow().firstShowHeld())
            QVERIFY(s.isVisible());
        QVERIFY(m_test->settle());
        for (qsizetype i = before; i < m_test->sound.played().size(); ++i)
            heard << QString::number(t) + u' ' + m_test->sound.played()[i].file();
        if (handOverAt < 0 && handedOver())
            handOverAt = t;
        if (handOverAt == t) {
            QTRY_VERIFY(s.isHidden());
            QVERIFY(m_test->program.gameWindow().isVisible());
            // A marker that a second load would clear.
            m_test->program.state().NewScorePending = True;
        }
    }
    QCOMPARE(heard, cues);
    QCOMPARE(handOverAt, clickAtMs >= 0 ? clickAtMs : 8000);
    QVERIFY(!inside(s).tmrTimer.isActive());
    QVERIFY(!inside(s).tmrhide.isActive());
    QVERIFY(inside(s).tmrTimer2.isActive()); // runs on for the whole program, changing nothing
    QVERIFY(s.isHidden());
    for (QWidget *p :
         {control<PictureControl>(s, "imgLogo1"), control<PictureControl>(s, "imgLogo2"),
          control<PictureControl>(s, "imgLogoText")})
        QVERIFY(p->isHidden());
    QVERIFY(m_test->program.gameWindow().isVisible());
    QCOMPARE(m_test->program.state().NewScorePending, True); // loaded once only
}

void TestFrmStart::clicksHandOver_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("releasedOutside");
    QTest::newRow("the window") << 0 << u"client"_qs << false;
    QTest::newRow("where logo1 has yet to appear") << 0 << u"imgLogo1"_qs << false;
    QTest::newRow("logo1 shown") << 1 << u"imgLogo1"_qs << false;
    QTest::newRow("logo2 shown") << 2 << u"imgLogo2"_qs << false;
    QTest::newRow("word-mark shown") << 3 << u"imgLogoText"_qs << false;
    QTest::newRow("the window, released outside it") << 0 << u"client"_qs << true;
    QTest::newRow("logo1 shown, released outside the window") << 1 << u"imgLogo1"_qs << true;
}

// A click on the window or on any picture, shown or not yet shown, hands over at once. A press
// that the player drags out of the window before letting go is no click: the splash stays.
void TestFrmStart::clicksHandOver()
{
    QFETCH(int, ticks);
    QFETCH(QString, target);
    QFETCH(bool, releasedOutside);
    m_test->program.start();
    frmStart &s = splash();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    for (int i = 0; i < ticks; ++i)
        inside(s).tmrTimer_Timer();
    QWidget *picture = s.client()->findChild<QWidget *>(target);
    const QPoint at = picture ? picture->geometry().center() : QPoint(20, 20);
    QWidget *receiver = s.client()->childAt(at) ? s.client()->childAt(at) : s.client();
    const QPoint pressed = receiver->mapFrom(s.client(), at);
    if (releasedOutside) {
        // The pressed control has the mouse until the release, wherever the pointer is then.
        QTest::mousePress(receiver, Qt::LeftButton, {}, pressed);
        QTest::mouseRelease(receiver, Qt::LeftButton, {},
                            receiver->mapFrom(s.client(), QPoint(-10, s.client()->height() + 10)));
        QVERIFY(!handedOver());
        QVERIFY(s.isVisible());
        QVERIFY(!TestProgram::hasWindow(u"frmVerorez") ||
                !m_test->program.gameWindow().isVisible());
        return;
    }
    QTest::mouseClick(receiver, Qt::LeftButton, {}, pressed);
    // The game window shows once its table is read, and the splash stays until it is on the
    // screen: the screen is never without a window of the game.
    QVERIFY(!handedOver());
    QVERIFY(s.isVisible());
    QTRY_VERIFY(handedOver());
    QTRY_VERIFY(s.isHidden());
    QVERIFY(m_test->program.gameWindow().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&m_test->program.gameWindow()));
}

namespace {

// Notes what the splash and the game window look like as each of them changes hands.
class HandOverWatch : public QObject
{
public:
    HandOverWatch(QWidget &splash, QWidget &game) : m_splash(splash), m_game(game)
    {
        splash.installEventFilter(this);
        game.installEventFilter(this);
    }
    bool splashUpAtGameShow = false;
    QString splashTitleAtGameShow;
    bool gameExposedAtSplashHide = false;
    int splashHides = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_game && event->type() == QEvent::Show) {
            splashUpAtGameShow = m_splash.isVisible();
            splashTitleAtGameShow = m_splash.windowTitle();
        } else if (watched == &m_splash && event->type() == QEvent::Hide) {
            ++splashHides;
            gameExposedAtSplashHide = m_game.windowHandle() && m_game.windowHandle()->isExposed();
        }
        return false;
    }

private:
    QWidget &m_splash;
    QWidget &m_game;
};

} // namespace

// The desktop never shows through at the hand-over: the game window is on the screen before
// the splash goes, and the splash has given up its title by then, so that no desktop numbers
// the game window as a second window of the same title.
void TestFrmStart::gameWindowShownBeforeTheSplashGoes()
{
    m_test->program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&splash()));
    inside(splash()).tmrTimer_Timer();
    HandOverWatch watch(splash(), m_test->program.gameWindow());
    inside(splash()).Form_Click();
    // The game window's first show waits for its table; the splash stays meanwhile.
    QTRY_VERIFY(handedOver());
    QTRY_VERIFY(splash().isHidden());
    QVERIFY(watch.splashUpAtGameShow);
    QVERIFY(watch.splashTitleAtGameShow.trimmed() !=
            m_test->program.gameWindow().windowTitle().trimmed());
    QVERIFY(watch.gameExposedAtSplashHide);
    QCOMPARE(watch.splashHides, 1);
}

// After a click the 8-second tick hands over again without taking the keyboard from the
// high-score table the player has opened meanwhile.
void TestFrmStart::secondHandOverLeavesTheActiveWindowAlone()
{
    m_test->program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&splash()));
    inside(splash()).Form_Click();
    frmVerorez &game = m_test->program.gameWindow();
    QTRY_VERIFY(game.isVisible()); // once its table is read
    QVERIFY(QTest::qWaitForWindowActive(&game));
    control<QAction>(game, "mnuOptionsHigh")->trigger();
    QWidget *table = &m_test->program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(table));
    inside(splash()).tmrhide_Timer();
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), table);
    QVERIFY(game.isVisible());
    QVERIFY(splash().isHidden());
    QVERIFY(!inside(splash()).tmrhide.isActive());
}

// Before the hand-over no other window exists: closing the splash ends the program.
void TestFrmStart::closingBeforeTheHandOverEndsTheProgram()
{
    m_test->program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&splash()));
    splash().close();
    QCOMPARE(m_test->endCalls, 1);
    QVERIFY(!TestProgram::hasWindow(u"frmVerorez"));
}

// The real timers: three cues at whole seconds, none early, and the hand-over at 8 s.
void TestFrmStart::realTimers()
{
    QElapsedTimer clock;
    clock.start();
    m_test->program.start();
    QTRY_VERIFY_WITH_TIMEOUT(handedOver(), 12000);
    const qint64 handOverMs = clock.elapsed();
    const QList<RecordingSoundCue::Played> &played = m_test->sound.played();
    QCOMPARE(m_test->sound.files(),
             (QStringList{u"ding2.wav"_qs, u"ding2.wav"_qs, u"logoff2.wav"_qs}));
    // Precise timers never fire early; lateness is for the benchmarks to judge.
    QVERIFY2(played[0].atMs >= 1000 && played[1].atMs >= 2000 && played[2].atMs >= 3000,
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(played[0].atMs)
                            .arg(played[1].atMs)
                            .arg(played[2].atMs)));
    QVERIFY(handOverMs >= 8000);
    QVERIFY(m_test->program.gameWindow().isVisible());
    QVERIFY(!inside(splash()).tmrhide.isActive());
}

// What the first window need not wait for (the icon, the sound system) starts once the window
// has been drawn, and only once.
void TestFrmStart::onScreenOnceAfterTheFirstPaint()
{
    QApplication::setWindowIcon(QIcon()); // an earlier test's program set it
    QSignalSpy onScreen(&splash(), &frmStart::onScreen);
    m_test->program.start();
    QCOMPARE(onScreen.count(), 0);
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(onScreen.wait(5000));
    QVERIFY(!QApplication::windowIcon().isNull());
    splash().client()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(onScreen.count(), 1);
}

// A splash clicked away at once, before it was drawn, readies the sound system before the game
// window is shown, so that the first hit need not wait for it.
void TestFrmStart::soundReadiedBeforeTheGameWindowShows()
{
    m_test->program.start();
    frmStart &s = splash();
    int gameShownAtPrepare = -1;
    m_test->sound.whenPrepared = [&] {
        gameShownAtPrepare = m_test->program.gameWindow().isVisible();
    };
    QTest::mouseClick(s.client(), Qt::LeftButton, {}, {20, 20});
    QTRY_VERIFY(handedOver());
    QCOMPARE(m_test->sound.prepared(), 1);
    QCOMPARE(gameShownAtPrepare, 0);
    QVERIFY(m_test->program.gameWindow().isVisible());
}

QTEST_MAIN(TestFrmStart)
#include "tst_frmstart.moc"
