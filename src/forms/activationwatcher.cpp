// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide watcher of window activations.
#include "forms/activationwatcher.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "forms/form.h"

ActivationWatcher::ActivationWatcher()
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    m_cameFromOutside = true;
            });
}

ActivationWatcher::~ActivationWatcher() = default;

bool ActivationWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate)
        return false;
    auto *form = qobject_cast<Form *>(watched);
    if (!form || !form->isWindow())
        return false;
    // A disabled window takes no input, so it cannot really become the active one, though a
    // window manager may still focus it. Going there and back is no activation among our
    // windows: it must not run the other window's Form_Activate again.
    if (!form->isEnabled()) {
        m_cameFromOutside = true;
        giveKeyboardBack(form);
        return false;
    }
    m_current = form;
    const bool fromOutside = m_cameFromOutside;
    m_cameFromOutside = false;
    form->windowActivated(fromOutside);
    return false;
}

namespace {

// Keeps the show and hide events of a window from it while the window is mapped anew: to the
// window nothing happens, it stays as the player left it (its text, its selection).
class Unseen final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Show || event->type() == QEvent::Hide;
    }
};

// Wayland lets no program raise a window, and Qt 6.4 asks for the focus (xdg_activation) only
// with a token from a recent input event of its own, which an activation by the desktop does
// not give. What every compositor measured (KWin 5.27, mutter 43, weston 10) does put on top and
// activate is a window newly mapped while another of the same program is the active one; made
// transient for the disabled window, it stays above it too. Qt passes a transient parent to the
// compositor only when the window is mapped.
void mapAnew(QWidget *waiting, Form *disabled)
{
    QWindow *window = waiting->windowHandle();
    if (!window || !disabled->windowHandle())
        return;
    window->setTransientParent(disabled->windowHandle());
    Unseen unseen;
    waiting->installEventFilter(&unseen);
    waiting->hide();
    waiting->show();
    waiting->removeEventFilter(&unseen);
}

} // namespace

// A window manager activates a disabled window that is clicked (openbox and KWin both do),
// raising it over the window it waits for, which then gets no keys: the player would be stuck.
// As a modal dialog does towards its owner, the waiting window comes back to the front and takes
// the keyboard; queued, so that it comes after the window manager's own raise and focus.
void ActivationWatcher::giveKeyboardBack(Form *disabled)
{
    QWidget *waiting = QApplication::activeModalWidget();
    if (!waiting)
        waiting = waitingWindow(disabled);
    if (!waiting)
        return;
    QPointer<Form> from(disabled);
    QTimer::singleShot(0, waiting, [waiting, from] {
        if (!waiting->isVisible())
            return;
        if (waiting->isMinimized())
            waiting->setWindowState(waiting->windowState() & ~Qt::WindowMinimized);
        // A modal box is left alone: hiding it would end the loop it runs in.
        if (QGuiApplication::platformName() == QLatin1String("wayland") && from &&
            qobject_cast<Form *>(waiting))
            mapAnew(waiting, from);
        waiting->raise();
        waiting->activateWindow();
    });
}

// The window the player used or was shown last, if it still takes input; otherwise any other of
// ours that does (minimized ones too). The last one may have been hidden since, as the table is
// when it is left while the score dialog still waits.
QWidget *ActivationWatcher::waitingWindow(Form *disabled) const
{
    auto takesInput = [disabled](Form *form) {
        return form && form != disabled && form->isVisible() && form->isEnabled();
    };
    if (takesInput(m_current))
        return m_current;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *form = qobject_cast<Form *>(window); takesInput(form))
            return form;
    }
    return nullptr;
}
