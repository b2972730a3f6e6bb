// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' one way to a window's handlers, timers and controls: inside(window) opens it. Each
// window names TestAccess<itself> as its only friend and defines nothing of it, so that a new
// test needs nothing new in the program, at most a line here.
#pragma once

#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "startup/frmstart.h"

template <> class TestAccess<frmVerorez>
{
public:
    explicit TestAccess(frmVerorez &w)
        : lblCounter(w.lblCounter), txtCounter(w.txtCounter), lblTimer(w.lblTimer),
          txtTimer(w.txtTimer), cmdNew(w.cmdNew), cmdStart(w.cmdStart), cmdPause(w.cmdPause),
          cmdExit(w.cmdExit), cmdVerorez(w.cmdVerorez), tmrTimer(w.tmrTimer),
          tmrVerorez(w.tmrVerorez), Line1(w.Line1), Line2(w.Line2), Line3(w.Line3), Line4(w.Line4),
          mnuFile(w.mnuFile), mnuFileExit(w.mnuFileExit), mnuOptions(w.mnuOptions),
          mnuOptionsHigh(w.mnuOptionsHigh), mnuQ(w.mnuQ), mnuQContents(w.mnuQContents),
          mnuQHelp(w.mnuQHelp), m_w(w)
    {
    }

    void Form_Load() { m_w.Form_Load(); }
    void cmdNew_Click() { m_w.cmdNew_Click(); }
    void cmdStart_Click() { m_w.cmdStart_Click(); }
    void cmdPause_Click() { m_w.cmdPause_Click(); }
    void cmdExit_Click() { m_w.cmdExit_Click(); }
    void mnuFileExit_Click() { m_w.mnuFileExit_Click(); }
    void mnuOptionsHigh_Click() { m_w.mnuOptionsHigh_Click(); }
    void mnuQContents_Click() { m_w.mnuQContents_Click(); }
    void mnuQHelp_Click() { m_w.mnuQHelp_Click(); }
    void tmrTimer_Timer() { m_w.tmrTimer_Timer(); }
    void txtTimer_Change() { m_w.txtTimer_Change(); }
    void txtCounter_Change() { m_w.txtCounter_Change(); }
    void cmdVerorez_Click() { m_w.cmdVerorez_Click(); }
    void cmdVerorez_KeyDown(qint16 keyCode, qint16 shift)
    {
        m_w.cmdVerorez_KeyDown(keyCode, shift);
    }
    void tmrVerorez_Timer() { m_w.tmrVerorez_Timer(); }

    QLabel *&lblCounter;
    QLineEdit *&txtCounter;
    QLabel *&lblTimer;
    QLineEdit *&txtTimer;
    QPushButton *&cmdNew;
    QPushButton *&cmdStart;
    QPushButton *&cmdPause;
    QPushButton *&cmdExit;
    TwipsButton *&cmdVerorez;
    QTimer &tmrTimer;
    QTimer &tmrVerorez;
    LineControl *&Line1;
    LineControl *&Line2;
    LineControl *&Line3;
    LineControl *&Line4;
    QMenu *&mnuFile;
    QAction *&mnuFileExit;
    QMenu *&mnuOptions;
    QAction *&mnuOptionsHigh;
    QMenu *&mnuQ;
    QAction *&mnuQContents;
    QAction *&mnuQHelp;

private:
    frmVerorez &m_w;
};

template <> class TestAccess<frmPoints>
{
public:
    explicit TestAccess(frmPoints &w)
        : txtName(w.txtName), txtPoint(w.txtPoint), cmdOK(w.cmdOK), Line1(w.Line1), Line2(w.Line2),
          Line3(w.Line3), Line4(w.Line4), nameMessage(w.nameMessage), m_w(w)
    {
    }

    void Form_Activate() { m_w.Form_Activate(); }
    void cmdOK_Click() { m_w.cmdOK_Click(); }

    QLineEdit *&txtName;
    QLineEdit *&txtPoint;
    QPushButton *&cmdOK;
    LineControl *&Line1;
    LineControl *&Line2;
    LineControl *&Line3;
    LineControl *&Line4;
    MessageTip *&nameMessage;

private:
    frmPoints &m_w;
};

template <> class TestAccess<frmHiscore>
{
public:
    explicit TestAccess(frmHiscore &w)
        : txtName(w.txtName), txtPoint(w.txtPoint), cmdExit(w.cmdExit), m_w(w)
    {
    }

    void Form_Activate() { m_w.Form_Activate(); }
    void cmdExit_Click() { m_w.cmdExit_Click(); }

    std::array<QLineEdit *, HiscorePlaces> &txtName;
    std::array<QLineEdit *, HiscorePlaces> &txtPoint;
    QPushButton *&cmdExit;

private:
    frmHiscore &m_w;
};

template <> class TestAccess<frmStart>
{
public:
    explicit TestAccess(frmStart &w)
        : imgLogoText(w.imgLogoText), imgLogo2(w.imgLogo2), imgLogo1(w.imgLogo1),
          tmrhide(w.tmrhide), tmrTimer2(w.tmrTimer2), tmrTimer(w.tmrTimer), m_w(w)
    {
    }

    void tmrTimer_Timer() { m_w.tmrTimer_Timer(); }
    void tmrTimer2_Timer() { m_w.tmrTimer2_Timer(); }
    void tmrhide_Timer() { m_w.tmrhide_Timer(); }
    void Form_Click() { m_w.Form_Click(); }
    void imgLogo1_Click() { m_w.imgLogo1_Click(); }
    void imgLogo2_Click() { m_w.imgLogo2_Click(); }
    void imgLogoText_Click() { m_w.imgLogoText_Click(); }

    PictureControl *&imgLogoText;
    PictureControl *&imgLogo2;
    PictureControl *&imgLogo1;
    QTimer &tmrhide;
    QTimer &tmrTimer2;
    QTimer &tmrTimer;

private:
    frmStart &m_w;
};

template <class Window> TestAccess<Window> inside(Window &window)
{
    return TestAccess<Window>(window);
}
