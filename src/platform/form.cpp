// SPDX-License-Identifier: GPL-3.0-or-later
// The window base: load on first show, show-time and activation work, twips, hide on close.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include "platform/activationwatcher.h"
#include "platform/controls.h"
#include "platform/twips.h"

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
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
    // A show asked for while the load still runs (its wait for a file lets timers fire) is the
    // one that the load ends with.
    if (m_loading)
        return;
    if (!m_loaded) {
        m_loaded = true;
        m_loading = true;
        Form_Load();
        m_loading = false;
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
            shown(!minimized && ActivationWatcher::instance() &&
                  ActivationWatcher::instance()->current() == this);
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
    if (auto *watcher = ActivationWatcher::instance(); watcher && isEnabled())
        watcher->setCurrent(this);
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
