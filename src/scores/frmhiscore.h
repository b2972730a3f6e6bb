// The high-score table window: ten rows of name and points, the newest entry in yellow.
#pragma once

#include <array>

#include "game/gamestate.h"
#include "platform/form.h"

class MessageBox;
class QLineEdit;
class QPushButton;
class ScoreWindows;

class frmHiscore : public Form
{
    Q_OBJECT
public:
    frmHiscore(GameState &state, MessageBox &messages, ScoreWindows &windows);

    void Form_Activate() override;
    void cmdExit_Click();

    // txtName[p - 1] is the name box of place p (place 7's is called txtNAme7), txtPoint[p - 1]
    // its points box.
    std::array<QLineEdit *, HiscorePlaces> txtName;
    std::array<QLineEdit *, HiscorePlaces> txtPoint;
    QPushButton *cmdExit;

protected:
    void frameClose() override;

private:
    void setTextColour(QLineEdit *box, const QColor &colour);

    GameState &m_state;
    MessageBox &m_messages;
    ScoreWindows &m_windows;
};
