// The splash window: builds the maker's logo piece by piece with sound cues, then hands over
// to the game window.
#pragma once

#include <QLabel>
#include <QTimer>

#include "platform/form.h"

class Program;
class SoundCue;

// A picture that reports a click on itself.
class PictureControl : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

class frmStart : public Form
{
    Q_OBJECT
public:
    frmStart(SoundCue &sound, Program &program);

    void tmrTimer_Timer();
    void tmrTimer2_Timer();
    void tmrhide_Timer();
    void Form_Click();
    void imgLogo1_Click();
    void imgLogo2_Click();
    void imgLogoText_Click();

    // Listed front to back, as they overlap.
    PictureControl *imgLogoText;
    PictureControl *imgLogo2;
    PictureControl *imgLogo1;
    QTimer tmrhide;
    QTimer tmrTimer2;
    QTimer tmrTimer;

    // Whether the hand-over has happened at least once.
    bool handedOver() const { return m_handedOver; }

protected:
    void showFirstTime() override;
    void frameClose() override;
    void applyColours() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOver();
    void keepOutOfTaskBar();

    SoundCue &m_sound;
    Program &m_program;
    bool m_handedOver = false;
    bool m_clientPressed = false;
};
