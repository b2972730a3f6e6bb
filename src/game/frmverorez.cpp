// SPDX-License-Identifier: GPL-3.0-or-later
// The game window and the control of a game: new, start, pause, the countdown, its end.
#include "game/frmverorez.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include "forms/controls.h"
#include "forms/designfont.h"
#include "forms/messagebox.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "forms/virtualkey.h"
#include "game/gamewindows.h"
#include "rules/numtext.h"
#include "rules/randomsource.h"
#include "rules/verorezrules.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "scores/hiscorestore.h"
#include "soundcue/soundcue.h"
#include "state/gamestate.h"

namespace {

constexpr int ClientWidth = 11880;
constexpr int ClientHeight = 8310;
constexpr int GameSeconds = 60;
constexpr int CountdownMs = 1000;
constexpr int WanderMs = 150;
// The least a translated caption on the game's buttons shrinks to, of its designed size: below
// it, a word is better chosen shorter.
constexpr double CaptionFloor = 0.55;
const QColor LabelText(0x80, 0x80, 0x80);
const QColor CounterText(0x00, 0xFF, 0x00);

} // namespace

frmVerorez::frmVerorez(GameState &state, HiscoreStore &hiscoreStore, RandomSource &random,
                       SoundCue &sound, MessageBox &messages, GameWindows &windows)
    : m_state(state), m_hiscoreStore(hiscoreStore), m_random(random), m_sound(sound),
      m_messages(messages), m_windows(windows)
{
    named(this, u"frmVerorez");
    setWindowTitle(QStringLiteral(" Verorez 1.1"));
    createMenus();
    createControls();
    applyColours();
    setClientSizeTwips(ClientWidth, ClientHeight);

    // Precise timers: Qt's default coarse timer may fire up to 5% early, which would shorten
    // a 60-second game by up to three seconds.
    named(&tmrTimer, u"tmrTimer");
    tmrTimer.setTimerType(Qt::PreciseTimer);
    tmrTimer.setInterval(CountdownMs);
    connect(&tmrTimer, &QTimer::timeout, this, &frmVerorez::tmrTimer_Timer);
    named(&tmrVerorez, u"tmrVerorez");
    tmrVerorez.setTimerType(Qt::PreciseTimer);
    tmrVerorez.setInterval(WanderMs);
    connect(&tmrVerorez, &QTimer::timeout, this, &frmVerorez::tmrVerorez_Timer);
}

void frmVerorez::createMenus()
{
    QMenuBar *bar = named(menuBar(), u"menuBar");
    mnuFile = named(bar->addMenu(QCoreApplication::translate("frmVerorez", "&File")), u"mnuFile");
    mnuFileExit =
        named(mnuFile->addAction(QCoreApplication::translate("frmVerorez", "E&xit", "menu")),
              u"mnuFileExit");
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuFileExit, &QAction::triggered, this, &frmVerorez::mnuFileExit_Click);

    mnuOptions =
        named(bar->addMenu(QCoreApplication::translate("frmVerorez", "&Options")), u"mnuOptions");
    mnuOptionsHigh =
        named(mnuOptions->addAction(QCoreApplication::translate("frmVerorez", "High &score")),
              u"mnuOptionsHigh");
    mnuOptionsHigh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(mnuOptionsHigh, &QAction::triggered, this, &frmVerorez::mnuOptionsHigh_Click);

    mnuQ = named(bar->addMenu(QCoreApplication::translate("frmVerorez", "?")), u"mnuQ");
    mnuQContents = named(mnuQ->addAction(QCoreApplication::translate("frmVerorez", "&Contents")),
                         u"mnuQContents");
    mnuQContents->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuQContents, &QAction::triggered, this, &frmVerorez::mnuQContents_Click);
    mnuQHelp =
        named(mnuQ->addAction(QCoreApplication::translate("frmVerorez", "&Help")), u"mnuQHelp");
    mnuQHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuQHelp, &QAction::triggered, this, &frmVerorez::mnuQHelp_Click);
}

void frmVerorez::createControls()
{
    QWidget *c = client();
    c->setAutoFillBackground(true);
    const QFont balloon24 = designfont::font(QStringLiteral("Balloon Bd BT"), 24);
    const QFont balloon2775 = designfont::font(QStringLiteral("Balloon Bd BT"), 27.75);

    auto label = [&](const char16_t *name, const QString &text, int top) {
        auto *l = named(new QLabel(text, c), name);
        l->setFont(balloon24);
        twips::place(l, 9840, top, 1695, 495);
        return l;
    };
    auto numberBox = [&](const char16_t *name, const QString &text, int top) {
        auto *t = named(new QLineEdit(text, c), name);
        t->setFont(balloon2775);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        t->setTextMargins(0, 0, 0, 0);
        twips::place(t, 9840, top, 1575, 675);
        return t;
    };
    auto button = [&](const char16_t *name, const QString &caption, double points, int top) {
        auto *b = named(new QPushButton(caption, c), name);
        b->setFont(designfont::font(QStringLiteral("Comic Sans MS"), points, true));
        b->setAutoDefault(false);
        clickAtOnceOnAccessKey(b);
        twips::place(b, 9840, top, 1695, 975);
        shrinkCaptionToFit(b, CaptionFloor);
        return b;
    };

    lblCounter = label(u"lblCounter", QCoreApplication::translate("frmVerorez", "Counter:"), 240);
    txtCounter = numberBox(u"txtCounter", QStringLiteral("0"), 720);
    txtCounter->setAccessibleName(QCoreApplication::translate("frmVerorez", "Counter"));
    lblTimer = label(u"lblTimer", QCoreApplication::translate("frmVerorez", "Timer:"), 1920);
    txtTimer = numberBox(u"txtTimer", QStringLiteral("60"), 2400);
    txtTimer->setAccessibleName(QCoreApplication::translate("frmVerorez", "Timer"));
    // Each label names the box below it, for a screen reader.
    lblCounter->setBuddy(txtCounter);
    lblTimer->setBuddy(txtTimer);
    cmdNew = button(u"cmdNew", QCoreApplication::translate("frmVerorez", "&New"), 36, 3960);
    cmdStart =
        button(u"cmdStart", QCoreApplication::translate("frmVerorez", "&Start"), 27.75, 5040);
    cmdPause =
        button(u"cmdPause", QCoreApplication::translate("frmVerorez", "&Pause"), 27.75, 6120);
    cmdExit =
        button(u"cmdExit", QCoreApplication::translate("frmVerorez", "E&xit", "button"), 36, 7200);

    cmdVerorez = named(new TwipsButton(QStringLiteral("Verorez!"), c), u"cmdVerorez");
    cmdVerorez->setFont(designfont::font(QStringLiteral("Comic Sans MS"), 8.25, true));
    cmdVerorez->setAutoDefault(false);
    cmdVerorez->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    cmdVerorez->setTwipsGeometry(4680, 3120, 855, 375);
    // The button's rounded corners are filled with the field's colour, so that it is opaque:
    // Qt then moves it by copying its pixels instead of drawing it again at every step.
    cmdVerorez->setBackgroundRole(QPalette::Window);
    cmdVerorez->setAutoFillBackground(true);

    auto line = [&](const char16_t *name, int x1, int y1, int x2, int y2, int width) {
        auto *l = named(new LineControl(c), name);
        l->setLine(x1, y1, x2, y2, width);
        l->setSystemColour(syscolor::ButtonShadow);
        return l;
    };
    Line1 = line(u"Line1", 9360, -360, 9360, 8280, 3);
    Line2 = line(u"Line2", 0, 0, 0, 8250, 5);
    Line3 = line(u"Line3", 0, 8280, 11850, 8280, 3);
    Line4 = line(u"Line4", 11850, 0, 11850, 8250, 3);

    connect(cmdNew, &QPushButton::clicked, this, &frmVerorez::cmdNew_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmVerorez::cmdStart_Click);
    connect(cmdPause, &QPushButton::clicked, this, &frmVerorez::cmdPause_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVerorez::cmdExit_Click);
    connect(cmdVerorez, &QPushButton::clicked, this, &frmVerorez::cmdVerorez_Click);
    connect(cmdVerorez, &TwipsButton::keyDown, this, [this](int code, int shift) {
        cmdVerorez_KeyDown(static_cast<qint16>(code), static_cast<qint16>(shift));
    });
    connect(txtTimer, &QLineEdit::textChanged, this, &frmVerorez::txtTimer_Change);
    connect(txtCounter, &QLineEdit::textChanged, this, &frmVerorez::txtCounter_Change);

    // Tab order: Exit, the counter, the Verorez button, the countdown, Start, Pause, New. Only
    // the four buttons of the column are tab stops, so Tab cycles Exit, Start, Pause, New.
    QWidget::setTabOrder(cmdExit, txtCounter);
    QWidget::setTabOrder(txtCounter, cmdVerorez);
    QWidget::setTabOrder(cmdVerorez, txtTimer);
    QWidget::setTabOrder(txtTimer, cmdStart);
    QWidget::setTabOrder(cmdStart, cmdPause);
    QWidget::setTabOrder(cmdPause, cmdNew);
}

void frmVerorez::applyColours()
{
    // The scheme's colours, as far as the fixed colours of the labels and counters stay legible
    // on them.
    setColour(client(), QPalette::Window, syscolor::legibleWith(syscolor::ButtonText, LabelText));
    for (QLabel *l : {lblCounter, lblTimer})
        setColour(l, QPalette::WindowText, LabelText);
    for (QLineEdit *t : {txtCounter, txtTimer}) {
        setColour(t, QPalette::Base, syscolor::legibleWith(syscolor::Desktop, CounterText));
        setColour(t, QPalette::Text, CounterText);
    }
}

void frmVerorez::showFirstTime()
{
    // Restored, the window sits at the top left corner of the screen; it opens maximized.
    if (const QScreen *s = screen())
        move(s->availableGeometry().topLeft());
    showMaximized();
    cmdExit->setFocus();
}

void frmVerorez::frameClose()
{
    // The splash window stays hidden for the whole run, so a close that left the program
    // running would leave it without a window: end it, as Exit does.
    m_windows.endProgram();
}

void frmVerorez::Form_Load()
{
    m_state.NewScorePending = False;
    m_state.MakerTag = QStringLiteral("Rurodadivedo");
    // The table comes from the disk off the window's thread: the window shows once it is here,
    // after any word about the file.
    holdFirstShow();
    m_hiscoreStore.load(m_state.MakerTag, this, [this](const HiscoreStore::Outcome &loaded) {
        loaded.table.copyTo(m_state);
        if (!loaded.message.isEmpty())
            m_messages.show(loaded.message);
        releaseFirstShow();
    });
}

void frmVerorez::switchGameTimers(bool on, bool freshIntervals)
{
    // Always as a pair, the countdown first.
    for (QTimer *t : {&tmrTimer, &tmrVerorez}) {
        if (!on)
            t->stop();
        else if (freshIntervals || !t->isActive())
            t->start();
    }
}

void frmVerorez::cmdNew_Click()
{
    txtTimer->setText(numtext::fromWhole(GameSeconds));
    txtCounter->setText(QStringLiteral("0"));
    // A new game always gets its full intervals, whatever was running before.
    switchGameTimers(true, true);
}

void frmVerorez::cmdStart_Click()
{
    // A running timer runs on: pressing Start again and again must not hold the countdown back.
    if (numtext::toDouble(txtTimer->text()) != 0)
        switchGameTimers(true, false);
}

void frmVerorez::cmdPause_Click()
{
    switchGameTimers(false, false);
}

void frmVerorez::cmdExit_Click()
{
    m_windows.endProgram();
}

void frmVerorez::mnuFileExit_Click()
{
    m_windows.endProgram();
}

void frmVerorez::mnuOptionsHigh_Click()
{
    m_windows.hiscoreWindow().showForm();
}

void frmVerorez::tmrTimer_Timer()
{
    txtTimer->setText(numtext::fromWhole(numtext::toDouble(txtTimer->text()) - 1));
}

void frmVerorez::txtTimer_Change()
{
    if (numtext::toDouble(txtTimer->text()) != 0)
        return;
    switchGameTimers(false, false);
    // The table window's Exit resets Score; take it from the counter again so that the dialog
    // always reports the hits the counter shows.
    txtCounter_Change();
    // The last tick's 0 goes on the screen now, not after the dialog has been built.
    txtTimer->repaint();
    m_windows.pointsWindow().showForm();
    setEnabled(false);
}

void frmVerorez::txtCounter_Change()
{
    m_state.Score = numtext::toInt16(numtext::toDouble(txtCounter->text()));
}

void frmVerorez::cmdVerorez_Click()
{
    if (!tmrTimer.isActive())
        return;
    txtCounter->setText(numtext::fromWhole(numtext::toDouble(txtCounter->text()) + 1));
    // A disabled control cannot hold the focus; enabling it again does not give it back.
    cmdVerorez->setEnabled(false);
    cmdVerorez->setEnabled(true);
    const float r1 = m_random.next();
    const float r2 = m_random.next();
    const verorez::Position to = verorez::jump(r1, r2);
    cmdVerorez->setPosition(to.left, to.top);
    m_sound.play(Cue::Hit);
}

void frmVerorez::cmdVerorez_KeyDown(qint16 keyCode, qint16 /*shift*/)
{
    if (keyCode == virtualkey::Execute)
        m_messages.show(QCoreApplication::translate("frmVerorez", "Did you try to cheet."));
}

void frmVerorez::tmrVerorez_Timer()
{
    const float r1 = m_random.next();
    const float r2 = m_random.next();
    const verorez::Position to = verorez::wander({cmdVerorez->Left(), cmdVerorez->Top()}, r1, r2);
    cmdVerorez->setPosition(to.left, to.top);
}
