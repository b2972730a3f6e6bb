// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: builds the maker's logo piece by piece with sound cues, then hands over
// to the game window.
#pragma once

#include <QTimer>

#include "forms/form.h"

class GameWindows;
class PictureControl;
class SoundCue;

class frmStart : public Form
{
    Q_OBJECT
public:
    frmStart(SoundCue &sound, GameWindows &windows);

signals:
    // Once, when the window's first picture has been drawn and handed to the window system:
    // work that the first window need not wait for can start then without slowing its way to
    // the screen (on a two-core machine the window manager and X server need the time).
    void onScreen();

protected:
    void showFirstTime() override;
    void frameClose() override;
    void applyColours() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TestAccess<frmStart>;

    void tmrTimer_Timer();
    void tmrTimer2_Timer();
    void tmrhide_Timer();
    void Form_Click();
    void imgLogo1_Click();
    void imgLogo2_Click();
    void imgLogoText_Click();

    void handOver();
    // The game window has been shown: the splash goes once it is on the screen.
    void gameShown();
    // Hides the splash for good, once the game window is on the screen.
    void leave();

    // Listed front to back, as they overlap.
    PictureControl *imgLogoText;
    PictureControl *imgLogo2;
    PictureControl *imgLogo1;
    QTimer tmrhide;
    QTimer tmrTimer2;
    QTimer tmrTimer;

    SoundCue &m_sound;
    GameWindows &m_windows;
    Form *m_showingGame = nullptr;     // the game window while the hand-over shows it
    QPointer<QWindow> m_awaitedWindow; // the game window's, until it is on the screen
    bool m_handedOver = false;
    bool m_leaving = false; // the game window is shown: the splash is on its way out
    bool m_clientPressed = false;
    bool m_painted = false;
    bool m_prepared = false; // the windows to come are readied
};
