// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: the play field with the Verorez button, the counter, the countdown, the
// buttons that control a game and the menu bar.
#pragma once

#include <QTimer>

#include "forms/form.h"

class GameWindows;
class HiscoreStore;
class LineControl;
class MessageBox;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RandomSource;
class SoundCue;
class TwipsButton;
struct GameState;

class frmVerorez : public Form
{
    Q_OBJECT
public:
    frmVerorez(GameState &state, HiscoreStore &hiscoreStore, RandomSource &random, SoundCue &sound,
               MessageBox &messages, GameWindows &windows);

protected:
    void showFirstTime() override;
    void frameClose() override;
    void applyColours() override;

private:
    friend class TestAccess<frmVerorez>;

    // Handlers, named after the control and the event.
    void Form_Load() override;
    void cmdNew_Click();
    void cmdStart_Click();
    void cmdPause_Click();
    void cmdExit_Click();
    void mnuFileExit_Click();
    void mnuOptionsHigh_Click();
    void mnuQContents_Click() {}
    void mnuQHelp_Click() {}
    void tmrTimer_Timer();
    void txtTimer_Change();
    void txtCounter_Change();
    void cmdVerorez_Click();
    // The key's virtual-key code and the shift state; the handler only looks at them.
    void cmdVerorez_KeyDown(qint16 keyCode, qint16 shift);
    void tmrVerorez_Timer();

    void createControls();
    void createMenus();
    void switchGameTimers(bool on, bool freshIntervals);

    QLabel *lblCounter;
    QLineEdit *txtCounter;
    QLabel *lblTimer;
    QLineEdit *txtTimer;
    QPushButton *cmdNew;
    QPushButton *cmdStart;
    QPushButton *cmdPause;
    QPushButton *cmdExit;
    TwipsButton *cmdVerorez;
    QTimer tmrTimer;
    QTimer tmrVerorez;
    LineControl *Line1;
    LineControl *Line2;
    LineControl *Line3;
    LineControl *Line4;
    QMenu *mnuFile;
    QAction *mnuFileExit;
    QMenu *mnuOptions;
    QAction *mnuOptionsHigh;
    QMenu *mnuQ;
    QAction *mnuQContents;
    QAction *mnuQHelp;

    GameState &m_state;
    HiscoreStore &m_hiscoreStore;
    RandomSource &m_random;
    SoundCue &m_sound;
    MessageBox &m_messages;
    GameWindows &m_windows;
};
