// SPDX-License-Identifier: GPL-3.0-or-later
// The window base: load on first show, show-time and activation work, twips, hide on close.
#include "forms/form.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>
#include <optional>

#include "desktop/x11window.h"
#include "forms/activewindow.h"
#include "forms/controls.h"
#include "forms/twips.h"

namespace {

// A window's client area as the accessibility tree shows it: its controls, without the lines
// that only frame them, which a screen reader would read out as empty fillers.
class ClientAccessible final : public QAccessibleWidget
{
public:
    explicit ClientAccessible(QWidget *client) : QAccessibleWidget(client, QAccessible::Client) {}

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> c = controls();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c.at(index))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(controls().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> controls() const
    {
        QList<QWidget *> out;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !qobject_cast<LineControl *>(w))
                out.append(w);
        }
        return out;
    }
};

QAccessibleInterface *clientAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String("client") &&
        qobject_cast<Form *>(object->parent()))
        return new ClientAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    // Before the tree is first asked for a client area.
    static const bool accessibleClients = (QAccessible::installFactory(clientAccessible), true);
    Q_UNUSED(accessibleClients);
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
    m_designClient = QSize(width, height);
    resizeToClient();
}

void Form::resizeToClient()
{
    const QSize client(twips::toPixels(m_designClient.width(), this),
                       twips::toPixels(m_designClient.height(), this));
    int menuHeight = 0;
    if (QWidget *bar = menuWidget())
        menuHeight = bar->sizeHint().height();
    resize(client.width(), client.height() + menuHeight);
}

void Form::showForm()
{
    // The show that a load holds back is on its way: one show, when the load lets it go.
    if (m_firstShowHeld)
        return;
    // A window the program shows stands free: a transient parent that the activation watcher
    // gave it to keep it above a disabled window on Wayland is for that wait only.
    if (QWindow *window = windowHandle(); window && !isVisible())
        window->setTransientParent(nullptr);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        if (m_firstShowHeld)
            return;
        firstShow();
        return;
    }
    const bool onScreen = isVisible();
    const bool minimized = isMinimized();
    if (minimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Shown again while on the screen: a show all the same, unless it is the active window.
    // (A hidden window's show is seen by showEvent.)
    if (onScreen)
        shown(!minimized && m_activeWindow && m_activeWindow->current() == this);
    raise();
    activateWindow();
}

void Form::releaseFirstShow()
{
    if (!m_firstShowHeld)
        return;
    m_firstShowHeld = false;
    firstShow();
}

void Form::firstShow()
{
    fitToScreen();
    showFirstTime();
    // The control that holds the focus shows it from the start, as it would after Tab:
    // Space or Enter act on it, and the player should see which control that is.
    setAttribute(Qt::WA_KeyboardFocusChange);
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
    if (m_activeWindow && isEnabled())
        m_activeWindow->setCurrent(this);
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
    // Where the frame is known only once the window is shown, the layout fits it then.
    if (m_followsScreen)
        QMetaObject::invokeMethod(this, &Form::fitToScreen, Qt::QueuedConnection);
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

// The layout's fit to the screen, kept apart from the rest of the window's life.

namespace {

// The frame that the window manager last drew around any of the program's windows: the best
// guess for a window not yet framed, before its own frame is reported.
std::optional<QMargins> lastFrame;

// The size a font was designed at, before any layout scale.
constexpr char DesignPoints[] = "verorezDesignPoints";

void scaleFont(QWidget *widget, double scale)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QVariant designed = widget->property(DesignPoints);
    if (!designed.isValid()) {
        if (widget->font().pointSizeF() <= 0)
            return;
        designed = widget->font().pointSizeF();
        widget->setProperty(DesignPoints, designed);
    }
    QFont f = widget->font();
    f.setPointSizeF(designed.toDouble() * scale);
    widget->setFont(f);
}

} // namespace

double Form::layoutScale() const
{
    return twips::layoutScale(this);
}

void Form::fitLayoutTo(const QRect &area, const QMargins &frame)
{
    if (m_designClient.isEmpty())
        return;
    // The design size at the screen's dpi, as the window would have it unscaled.
    const int dpi = logicalDpiX();
    const QSize layout(twips::toPixels(m_designClient.width(), dpi),
                       twips::toPixels(m_designClient.height(), dpi));
    QMargins chrome = frame;
    if (QWidget *bar = menuWidget())
        chrome.setTop(chrome.top() + bar->sizeHint().height());
    const double scale = twips::fitScale(layout, chrome, area.size());
    if (scale == layoutScale())
        return;
    twips::setLayoutScale(this, scale);
    // Controls that take the window's font take it at the same scale; as designed, they take
    // it unchanged again.
    QFont inherited = font();
    inherited.setPointSizeF(inherited.pointSizeF() * scale);
    m_client->setFont(scale == 1.0 ? QFont() : inherited);
    for (QWidget *w : m_client->findChildren<QWidget *>()) {
        if (w->window() != this)
            continue; // a control's own pop-up window
        scaleFont(w, scale);
        if (auto *line = qobject_cast<LineControl *>(w))
            line->relayout();
        else if (auto *button = qobject_cast<TwipsButton *>(w))
            button->relayout();
        else
            twips::place(w);
        if (auto *picture = qobject_cast<PictureControl *>(w))
            picture->relayout();
    }
    // A maximized window or one of a fixed size keeps the size it has.
    const bool fixedSize = minimumSize() == maximumSize();
    if (!isVisible() ||
        (!fixedSize && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))))
        resizeToClient();
}

QMargins Form::frameAround()
{
    if (const std::optional<QMargins> reported = x11::frameExtents(this)) {
        // Reported in the X server's pixels; the layout is in logical ones.
        lastFrame = *reported / devicePixelRatioF();
        return *lastFrame;
    }
    if (const QWindow *window = windowHandle(); window && !window->frameMargins().isNull()) {
        lastFrame = window->frameMargins();
        return *lastFrame;
    }
    if (lastFrame)
        return *lastFrame;
    // Nothing framed yet: a title bar of about two lines of text, a thin border.
    const int title = 2 * fontMetrics().height();
    return QMargins(2, title, 2, 2);
}

void Form::fitToScreen()
{
    // The platform's own frame, where it draws one, is known once the native window exists.
    winId();
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    fitLayoutTo(s->availableGeometry(), frameAround());
    if (m_followsScreen)
        return;
    m_followsScreen = true;
    x11::onFrameExtentsChange(this, [this] { fitToScreen(); });
    QWindow *window = windowHandle();
    auto follow = [this](QScreen *screen) {
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, &Form::fitToScreen,
                    Qt::UniqueConnection);
        fitToScreen();
    };
    connect(window, &QWindow::screenChanged, this, follow);
    connect(s, &QScreen::availableGeometryChanged, this, &Form::fitToScreen, Qt::UniqueConnection);
}
