// The splash window: builds the maker's logo piece by piece with sound cues, then hands over
// to the game window.
#pragma once

#include <QLabel>
#include <QTimer>

#include "platform/form.h"

class Program;
class SoundCue;

// A picture that reports a click on itself. Its bitmap is read when it is first shown or asked
// for, so that a window whose pictures start hidden does not wait for them.
class PictureControl : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The bitmap file (a BMP) the picture shows.
    void setPictureFile(const QString &path);
    // The picture's bitmap, read now if it has not been.
    QPixmap picture();
    void setVisible(bool visible) override;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_file;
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
    void handOver();
    void keepOutOfTaskBar();

    SoundCue &m_sound;
    Program &m_program;
    bool m_handedOver = false;
    bool m_clientPressed = false;
    bool m_painted = false;
};
