// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' two ways into a window. A control is found by the object name that its window gives
// it, as windows themselves are: control<Type>(window, name). What has no name to be found by,
// the handlers and the member timers, is reached through inside(window): each window names
// TestAccess<itself> as its only friend and defines nothing of it, so that a new test needs
// nothing new in the program, at most a line here.
#pragma once

#include <QAction>
#include <QAnyStringView>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include "forms/controls.h"
#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "startup/frmstart.h"

// The one control of that name and type in the window, never null. A misspelt name, a control
// that is gone, one of another type or two of one name stop the test binary with the window's and
// the control's names: every later step would reach through a null pointer, and a test function
// cannot return early from inside an expression.
template <class T> T *control(const QObject &window, QAnyStringView name)
{
    const QByteArray form = window.objectName().toUtf8();
    const QString wanted = name.toString();
    const QList<QObject *> found = window.findChildren<QObject *>(wanted);
    if (found.size() != 1) {
        const QByteArray how = found.isEmpty() ? "no" : QByteArray::number(found.size());
        qFatal("%s has %s controls called %s", form.constData(), how.constData(),
               qUtf8Printable(wanted));
    }
    T *typed = qobject_cast<T *>(found.first());
    if (!typed)
        qFatal("%s's %s is a %s, not a %s", form.constData(), qUtf8Printable(wanted),
               found.first()->metaObject()->className(), T::staticMetaObject.className());
    return typed;
}

// The high-score table's name box and points box of a place, 1 to HiscorePlaces (the name box of
// place 7 is called txtNAme7).
inline QLineEdit *nameBox(const frmHiscore &table, int place)
{
    return control<QLineEdit>(table, place == 7 ? QStringLiteral("txtNAme7")
                                                : QStringLiteral("txtName%1").arg(place));
}
inline QLineEdit *pointsBox(const frmHiscore &table, int place)
{
    return control<QLineEdit>(table, QStringLiteral("txtPoint%1").arg(place));
}

template <> class TestAccess<frmVerorez>
{
public:
    explicit TestAccess(frmVerorez &w) : tmrTimer(w.tmrTimer), tmrVerorez(w.tmrVerorez), m_w(w) {}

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

    QTimer &tmrTimer;
    QTimer &tmrVerorez;

private:
    frmVerorez &m_w;
};

template <> class TestAccess<frmPoints>
{
public:
    explicit TestAccess(frmPoints &w) : m_w(w) {}

    void Form_Activate() { m_w.Form_Activate(); }
    void cmdOK_Click() { m_w.cmdOK_Click(); }

private:
    frmPoints &m_w;
};

template <> class TestAccess<frmHiscore>
{
public:
    explicit TestAccess(frmHiscore &w) : m_w(w) {}

    void Form_Activate() { m_w.Form_Activate(); }
    void cmdExit_Click() { m_w.cmdExit_Click(); }

private:
    frmHiscore &m_w;
};

template <> class TestAccess<frmStart>
{
public:
    explicit TestAccess(frmStart &w)
        : tmrhide(w.tmrhide), tmrTimer2(w.tmrTimer2), tmrTimer(w.tmrTimer), m_w(w)
    {
    }

    void tmrTimer_Timer() { m_w.tmrTimer_Timer(); }
    void tmrTimer2_Timer() { m_w.tmrTimer2_Timer(); }
    void tmrhide_Timer() { m_w.tmrhide_Timer(); }
    void Form_Click() { m_w.Form_Click(); }
    void imgLogo1_Click() { m_w.imgLogo1_Click(); }
    void imgLogo2_Click() { m_w.imgLogo2_Click(); }
    void imgLogoText_Click() { m_w.imgLogoText_Click(); }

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
