// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide watcher of window activations: it tells an activation among the program's
// own windows from a return from another application, and gives the keyboard back to the
// window the player must answer when the desktop activates a greyed one.
#pragma once

#include <QObject>
#include <QPointer>

#include "forms/activewindow.h"

class ActivationWatcher : public QObject, public ActiveWindow
{
public:
    // Watches every window of the application from now until it is destroyed; one at a time,
    // as each calls the windows back. The windows handed it (Form::setActiveWindow) tell it of
    // their shows.
    ActivationWatcher();
    ~ActivationWatcher() override;
    ActivationWatcher(const ActivationWatcher &) = delete;
    ActivationWatcher &operator=(const ActivationWatcher &) = delete;

    Form *current() const override { return m_current; }
    void setCurrent(Form *form) override { m_current = form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveKeyboardBack(Form *disabled);
    QWidget *waitingWindow(Form *disabled) const;

    QPointer<Form> m_current;
    bool m_cameFromOutside = false;
};
