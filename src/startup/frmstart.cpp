// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window and its timeline: a logo piece a second from 1 s to 3 s, the piece timer
// stopped at 3.5 s, the hand-over at 8 s or at a click.
#include "startup/frmstart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "desktop/x11window.h"
#include "forms/controls.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "game/gamewindows.h"
#include "scores/frmpoints.h"
#include "soundcue/soundcue.h"

namespace {

constexpr int PieceMs = 1000;
constexpr int StopPiecesMs = 3500;
constexpr int HandOverMs = 8000;
// The longest the splash waits for the window manager to put the game window on the screen.
constexpr int AwaitGameWindowMs = 2000;

} // namespace

frmStart::frmStart(SoundCue &sound, GameWindows &windows) : m_sound(sound), m_windows(windows)
{
    named(this, u"frmStart");
    setWindowTitle(QStringLiteral(" Verorez 1.1"));
    // A fixed dialog frame: a title bar with the caption and a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    client()->setAutoFillBackground(true);
    client()->installEventFilter(this);

    auto picture = [&](const char16_t *name, const QString &description, const char16_t *file,
                       int left, int top, int width, int height) {
        auto *p = named(new PictureControl(client()), name);
        p->setAccessibleName(description);
        p->setPictureFile(QString::fromUtf16(file));
        twips::place(p, left, top, width, height);
        p->hide();
        return p;
    };
    // Created back to front, so that each lies in front of the ones before it.
    imgLogo1 = picture(u"imgLogo1", QCoreApplication::translate("frmStart", "Logo, first piece"),
                       u":/images/logo1.bmp", 4200, 2400, 1500, 2250);
    imgLogo2 = picture(u"imgLogo2", QCoreApplication::translate("frmStart", "Logo, second piece"),
                       u":/images/logo2.bmp", 5640, 2520, 2250, 2250);
    imgLogoText = picture(u"imgLogoText", QCoreApplication::translate("frmStart", "Logo, name"),
                          u":/images/logotext.bmp", 3600, 4200, 4500, 750);
    connect(imgLogo1, &PictureControl::clicked, this, &frmStart::imgLogo1_Click);
    connect(imgLogo2, &PictureControl::clicked, this, &frmStart::imgLogo2_Click);
    connect(imgLogoText, &PictureControl::clicked, this, &frmStart::imgLogoText_Click);
    applyColours();
    setClientSizeTwips(11880, 8595);

    // All three run from the creation of the window, precisely: the hand-over is due at 8 s.
    const std::initializer_list<std::pair<QTimer *, int>> timers = {
        {&tmrhide, HandOverMs}, {&tmrTimer2, StopPiecesMs}, {&tmrTimer, PieceMs}};
    for (auto [timer, ms] : timers) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(ms);
        timer->start();
    }
    named(&tmrhide, u"tmrhide");
    named(&tmrTimer2, u"tmrTimer2");
    named(&tmrTimer, u"tmrTimer");
    connect(&tmrTimer, &QTimer::timeout, this, &frmStart::tmrTimer_Timer);
    connect(&tmrTimer2, &QTimer::timeout, this, &frmStart::tmrTimer2_Timer);
    connect(&tmrhide, &QTimer::timeout, this, &frmStart::tmrhide_Timer);
}

void frmStart::applyColours()
{
    setColour(client(), QPalette::Window, syscolor::color(syscolor::ButtonText));
}

void frmStart::showFirstTime()
{
    x11::keepOutOfTaskBar(this);
    if (!x11::fixDialogFrame(this)) {
        showMaximized();
        return;
    }
    // A fixed frame: a window manager will not maximize a window that may be neither moved nor
    // resized, so the window takes the whole work area itself, as a maximized one would. Its
    // frame's size is known once the window manager has framed it, and some report it late, or
    // anew (KWin), so the window fits itself again at each report. The size is fixed, too, for
    // window managers that read no Motif hints (mutter offers resizing otherwise).
    const QRect area = screen()->availableGeometry();
    move(area.topLeft());
    setFixedSize(area.size());
    show();
    x11::keepOutOfTaskBar(this);
    auto fit = [this, area] {
        if (!isVisible())
            return;
        // Qt's own idea of the frame, for a window manager that reports none. The report is
        // in the X server's pixels, the area in logical ones.
        const std::optional<QMargins> reported = x11::frameExtents(this);
        const QMargins frame = reported
                                   ? *reported / devicePixelRatioF()
                                   : (QMargins(geometry().left() - frameGeometry().left(),
                                               geometry().top() - frameGeometry().top(),
                                               frameGeometry().right() - geometry().right(),
                                               frameGeometry().bottom() - geometry().bottom()));
        // A frame still being made may be reported as one that cannot be: the next report counts.
        const std::optional<QSize> inside = x11::insideOfFrame(area.size(), frame);
        if (!inside)
            return;
        setFixedSize(*inside);
        move(area.topLeft());
    };
    connect(this, &frmStart::onScreen, this, fit);
    x11::onFrameExtentsChange(this, fit);
}

void frmStart::tmrTimer_Timer()
{
    // Which piece comes next is decided from the visible flags alone.
    if (imgLogo2->isVisibleTo(client())) {
        imgLogoText->show();
        m_sound.play(Cue::LogoName);
    } else if (!imgLogo1->isVisibleTo(client())) {
        imgLogo1->show();
        m_sound.play(Cue::LogoPiece);
    } else {
        imgLogo2->show();
        m_sound.play(Cue::LogoPiece);
    }
}

void frmStart::tmrTimer2_Timer()
{
    // Runs on for the whole program; its later ticks stop a stopped timer and change nothing.
    tmrTimer.stop();
    // The logo is complete and the splash has nothing left to do until the hand-over: build the
    // game window and the score dialog now, short of loading and showing them, so that the
    // hand-over at 8 s only has to load and show the one, and the end of a game only to show
    // the other (its first show would cost some 40 ms). Once: the later ticks have nothing to do.
    if (m_prepared)
        return;
    m_prepared = true;
    QTimer::singleShot(0, this, [this] {
        m_windows.gameWindow().prepare();
        m_windows.pointsWindow().prepare();
    });
}

void frmStart::tmrhide_Timer()
{
    handOver();
    tmrhide.stop();
}

void frmStart::Form_Click()
{
    handOver();
}

void frmStart::imgLogo1_Click()
{
    handOver();
}

void frmStart::imgLogo2_Click()
{
    handOver();
}

void frmStart::imgLogoText_Click()
{
    handOver();
}

void frmStart::handOver()
{
    imgLogo1->hide();
    imgLogo2->hide();
    imgLogoText->hide();
    m_handedOver = true;
    // The 8-second tick repeats the hand-over after a click. The game window is on screen by
    // then, and bringing it to the front again would take the keyboard from whatever the player
    // is doing (Alt+X meant for the high-score table would end the game unsaved).
    Form &game = m_windows.gameWindow();
    // The sound system is ready before the game window can start a game: a splash clicked
    // away before it was drawn has not loaded it, and the first hit would wait for it.
    m_sound.prepare();
    // The game window maps first and the splash goes once it is on the screen and drawn, so
    // that the desktop never shows through between the two. KWin tells a window from a shown
    // one of the same title by a number in its caption ("<2>") and keeps that number for the
    // window's life, so the splash gives up its title just as the game window is about to map
    // (at its show event, after any message its load shows over the splash). That first show
    // waits for the table to come from the disk; the splash stays meanwhile.
    if (!game.isVisible()) {
        if (!m_showingGame) {
            m_showingGame = &game;
            game.installEventFilter(this);
        }
        game.showForm();
        if (!game.isVisible())
            return; // gameShown() follows the game window's show
    }
    gameShown();
}

void frmStart::gameShown()
{
    if (m_showingGame) {
        m_showingGame->removeEventFilter(this);
        m_showingGame = nullptr;
    }
    if (m_leaving)
        return;
    m_leaving = true;
    QWindow *shown = m_windows.gameWindow().windowHandle();
    if (!isVisible() || !shown || shown->isExposed()) {
        leave();
        return;
    }
    // The window manager maps the game window in its own time; a queued call lets the game
    // window draw its first picture before the splash goes. One that is never shown (kept
    // minimized) lets the splash go a moment later all the same.
    m_awaitedWindow = shown;
    shown->installEventFilter(this);
    QTimer::singleShot(AwaitGameWindowMs, this, &frmStart::leave);
}

void frmStart::leave()
{
    if (m_awaitedWindow) {
        m_awaitedWindow->removeEventFilter(this);
        m_awaitedWindow = nullptr;
    }
    hide();
    // Hidden for good: give back the native window and its screen-sized backing store.
    if (windowHandle())
        destroy();
}

void frmStart::frameClose()
{
    // Before the game window is on the screen no other window is, so closing the splash ends the
    // program (also while the hand-over waits for the table to come from the disk).
    if (!m_handedOver || !m_windows.gameWindow().isVisible())
        m_windows.endProgram();
}

bool frmStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_showingGame && event->type() == QEvent::Show && isVisible()) {
        setWindowTitle(QString());
        QMetaObject::invokeMethod(this, &frmStart::gameShown, Qt::QueuedConnection);
    }
    if (watched == m_awaitedWindow && event->type() == QEvent::Expose &&
        m_awaitedWindow->isExposed())
        QMetaObject::invokeMethod(this, &frmStart::leave, Qt::QueuedConnection);
    if (watched == client()) {
        if (event->type() == QEvent::Paint && !m_painted) {
            // Queued, so that the first paint is finished and flushed to the window system
            // before the held-back work starts.
            m_painted = true;
            QMetaObject::invokeMethod(this, &frmStart::onScreen, Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click on the client area outside a shown picture: hidden pictures take no
            // clicks, so a click where a piece has yet to appear counts as one on the window.
            m_clientPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_clientPressed && mouse->button() == Qt::LeftButton &&
                               client()->rect().contains(mouse->position().toPoint());
            m_clientPressed = false;
            if (click)
                Form_Click();
        }
    }
    return Form::eventFilter(watched, event);
}
