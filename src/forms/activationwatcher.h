// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide watcher of window activations: it tells an activation among the program's
// own windows from a return from another application, and gives the keyboard back to the
// window the player must answer when the desktop activates a greyed one.
#pragma once

#include <QObject>
#include <QPointer>

class Form;

class ActivationWatcher : public QObject
{
public:
    // Watches every window of the application from now until it is destroyed. One at a time.
    ActivationWatcher();
    ~ActivationWatcher() override;
    ActivationWatcher(const ActivationWatcher &) = delete;
    ActivationWatcher &operator=(const ActivationWatcher &) = delete;

    // The watcher at work, or none (a window built without the program around it).
    static ActivationWatcher *instance() { return s_instance; }

    // The window that is the active one as far as the program's windows go: the one the
    // desktop last activated, or the one the program showed since, whether the desktop gave it
    // the focus or not. Disabled windows never are.
    Form *current() const { return m_current; }
    void setCurrent(Form *form) { m_current = form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveKeyboardBack(Form *disabled);
    QWidget *waitingWindow(Form *disabled) const;

    static inline ActivationWatcher *s_instance = nullptr;
    QPointer<Form> m_current;
    bool m_cameFromOutside = false;
};
