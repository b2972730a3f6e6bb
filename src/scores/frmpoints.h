// SPDX-License-Identifier: GPL-3.0-or-later
// The score entry dialog: reports the points of the game just ended and asks for a name.
#pragma once

#include "forms/form.h"

class LineControl;
class MessageBox;
class MessageTip;
class QLineEdit;
class QPushButton;
class ScoreWindows;
struct GameState;

class frmPoints : public Form
{
    Q_OBJECT
public:
    frmPoints(GameState &state, MessageBox &messages, ScoreWindows &windows);

protected:
    void showFirstTime() override;
    void frameClose() override;
    void applyColours() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TestAccess<frmPoints>;

    void Form_Activate() override;
    void cmdOK_Click();

    void giveBackGameWindow();
    // The name box refused a change that held this character, which the file cannot store.
    void nameRefused(const QString &character);

    QLineEdit *txtName;
    QLineEdit *txtPoint;
    QPushButton *cmdOK;
    LineControl *Line1;
    LineControl *Line2;
    LineControl *Line3;
    LineControl *Line4;
    MessageTip *nameMessage; // why the name box refused a character

    QString m_storableName;    // the name box's last storable text
    bool m_offerWhole = false; // the name is to be selected when the box next gets the keyboard
    GameState &m_state;
    MessageBox &m_messages;
    ScoreWindows &m_windows;
};
