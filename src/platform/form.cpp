// SPDX-License-Identifier: GPL-3.0-or-later
// The window base and the watcher that tells activation among our windows from a return to the
// program.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "platform/controls.h"
#include "platform/twips.h"

namespace {

// Sees every window activation of the application, and whether the program was left for
// another application since the last one.
class ActivationWatcher : public QObject
{
public:
    static void ensure()
    {
        static ActivationWatcher *watcher = nullptr;
        if (!watcher && qApp)
            watcher = new ActivationWatcher(qApp);
    }

    // The window that is the active one as far as the program's windows go: the one the
    // desktop last activated, or the one shown since, whether the desktop gave it the focus or
    // not. Disabled windows never are.
    static QPointer<Form> &current()
    {
        static QPointer<Form> form;
        return form;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            if (auto *form = qobject_cast<Form *>(watched); form && form->isWindow()) {
                // A disabled window takes no input, so it cannot really become the active one,
                // though a window manager may still focus it. Going there and back is no
                // activation among our windows: it must not run the other window's
                // Form_Activate again.
                if (!form->isEnabled()) {
                    m_cameFromOutside = true;
                    giveKeyboardBack(form);
                    return false;
                }
                current() = form;
                const bool fromOutside = m_cameFromOutside;
                m_cameFromOutside = false;
                form->windowActivated(fromOutside);
            }
        }
        return false;
    }

private:
    // A window manager activates a disabled window that is clicked (openbox and KWin both do),
    // raising it over the window it waits for, which then gets no keys: the player would be
    // stuck. As a modal dialog does towards its owner, the waiting window comes back to the
    // front and takes the keyboard; queued, so that it comes after the window manager's own
    // raise and focus.
    void giveKeyboardBack(Form *disabled)
    {
        QWidget *waiting = QApplication::activeModalWidget();
        if (!waiting)
            waiting = waitingWindow(disabled);
        if (!waiting)
            return;
        QTimer::singleShot(0, waiting, [waiting] {
            if (!waiting->isVisible())
                return;
            if (waiting->isMinimized())
                waiting->setWindowState(waiting->windowState() & ~Qt::WindowMinimized);
            waiting->raise();
            waiting->activateWindow();
        });
    }

    // The window the player used or was shown last, if it still takes input; otherwise any
    // other of ours that does (minimized ones too). The last one may have been hidden since, as
    // the table is when it is left while the score dialog still waits.
    QWidget *waitingWindow(Form *disabled) const
    {
        auto takesInput = [disabled](Form *form) {
            return form && form != disabled && form->isVisible() && form->isEnabled();
        };
        if (takesInput(current()))
            return current();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *form = qobject_cast<Form *>(window); takesInput(form))
                return form;
        }
        return nullptr;
    }

    explicit ActivationWatcher(QObject *parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        m_cameFromOutside = true;
                });
    }

    bool m_cameFromOutside = false;
};

} // namespace

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    ActivationWatcher::ensure();
    named(m_client, u"client");
    setCentralWidget(m_client);
    // Qt drops the focus of a window that is disabled and does not give it back; remember it,
    // so that the keyboard finds the window as it left it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            m_lastFocus = now;
    });
}

void Form::setClientSizeTwips(int width, int height)
{
    const QSize client(twips::toPixels(width, this), twips::toPixels(height, this));
    int menuHeight = 0;
    if (QWidget *bar = menuWidget())
        menuHeight = bar->sizeHint().height();
    resize(client.width(), client.height() + menuHeight);
}

void Form::showForm()
{
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        showFirstTime();
        // The control that holds the focus shows it from the start, as it would after Tab:
        // Space or Enter act on it, and the player should see which control that is.
        setAttribute(Qt::WA_KeyboardFocusChange);
    } else {
        const bool onScreen = isVisible();
        const bool minimized = isMinimized();
        if (minimized)
            setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        // Shown again while on the screen: a show all the same, unless it is the active window.
        // (A hidden window's show is seen by showEvent.)
        if (onScreen)
            shown(!minimized && ActivationWatcher::current() == this);
    }
    raise();
    activateWindow();
}

void Form::prepare()
{
    ensurePolished();
    winId();
}

void Form::windowActivated(bool cameFromOutside)
{
    const activation::Step s =
        activation::step(activation::Event::Activated, false, m_activationOwed, cameFromOutside);
    m_activationOwed = s.owed;
    if (s.runs)
        Form_Activate();
}

void Form::shown(bool alreadyActive)
{
    const activation::Step s =
        activation::step(activation::Event::Shown, alreadyActive, m_activationOwed, false);
    m_activationOwed = s.owed;
    if (!s.runs)
        return;
    if (isEnabled())
        ActivationWatcher::current() = this;
    Form_Activate();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The program hides its windows and never destroys them; a disabled window ignores even
    // the window manager's close button.
    event->ignore();
    if (isEnabled())
        frameClose();
}

void Form::showEvent(QShowEvent *event)
{
    // The desktop's own shows (a return from minimized) are none of the program's.
    if (!event->spontaneous())
        shown(false);
    QMainWindow::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    // A new scheme reaches a window that has no palette of its own as a change of its palette;
    // Qt 6 sends the application-wide event to few widgets.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::EnabledChange && isEnabled() && !focusWidget() && m_lastFocus &&
        m_lastFocus->isEnabled())
        m_lastFocus->setFocus();
    QMainWindow::changeEvent(event);
}
