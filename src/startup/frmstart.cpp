// The splash window and its timeline: a logo piece a second from 1 s to 3 s, the piece timer
// stopped at 3.5 s, the hand-over at 8 s or at a click.
#include "startup/frmstart.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>

#include "game/frmverorez.h"
#include "platform/imagefile.h"
#include "platform/soundcue.h"
#include "platform/syscolors.h"
#include "platform/twips.h"
#include "startup/program.h"

#ifdef VEROREZ_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

constexpr int PieceMs = 1000;
constexpr int StopPiecesMs = 3500;
constexpr int HandOverMs = 8000;

} // namespace

void PictureControl::setPictureFile(const QString &path)
{
    m_file = path;
    setPixmap(QPixmap());
}

QPixmap PictureControl::picture()
{
    if (pixmap().isNull() && !m_file.isEmpty())
        setPixmap(QPixmap::fromImage(imagefile::read(m_file, "BMP")));
    return pixmap();
}

void PictureControl::setVisible(bool visible)
{
    if (visible)
        picture();
    QLabel::setVisible(visible);
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (click)
        emit clicked();
}

frmStart::frmStart(SoundCue &sound, Program &program) : m_sound(sound), m_program(program)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral(" Verorez 1.1"));
    // A fixed dialog frame: a title bar with the caption and a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    client()->setAutoFillBackground(true);
    client()->installEventFilter(this);

    auto picture = [&](const char16_t *name, const QString &description, const char16_t *file,
                       int left, int top, int width, int height) {
        auto *p = new PictureControl(client());
        p->setObjectName(QString::fromUtf16(name));
        p->setAccessibleName(description);
        p->setPictureFile(QString::fromUtf16(file));
        twips::place(p, left, top, width, height);
        p->hide();
        return p;
    };
    // Created back to front, so that each lies in front of the ones before it.
    imgLogo1 = picture(u"imgLogo1", QStringLiteral("Logo, first piece"), u":/images/logo1.bmp",
                       4200, 2400, 1500, 2250);
    imgLogo2 = picture(u"imgLogo2", QStringLiteral("Logo, second piece"), u":/images/logo2.bmp",
                       5640, 2520, 2250, 2250);
    imgLogoText = picture(u"imgLogoText", QStringLiteral("Logo, name"), u":/images/logotext.bmp",
                          3600, 4200, 4500, 750);
    connect(imgLogo1, &PictureControl::clicked, this, &frmStart::imgLogo1_Click);
    connect(imgLogo2, &PictureControl::clicked, this, &frmStart::imgLogo2_Click);
    connect(imgLogoText, &PictureControl::clicked, this, &frmStart::imgLogoText_Click);
    applyColours();
    setClientSizeTwips(11880, 8595);

    // All three run from the creation of the window, precisely: the hand-over is due at 8 s.
    const std::initializer_list<std::pair<QTimer *, int>> timers = {
        {&tmrhide, HandOverMs}, {&tmrTimer2, StopPiecesMs}, {&tmrTimer, PieceMs}};
    for (auto [timer, ms] : timers) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(ms);
        timer->start();
    }
    tmrhide.setObjectName(QStringLiteral("tmrhide"));
    tmrTimer2.setObjectName(QStringLiteral("tmrTimer2"));
    tmrTimer.setObjectName(QStringLiteral("tmrTimer"));
    connect(&tmrTimer, &QTimer::timeout, this, &frmStart::tmrTimer_Timer);
    connect(&tmrTimer2, &QTimer::timeout, this, &frmStart::tmrTimer2_Timer);
    connect(&tmrhide, &QTimer::timeout, this, &frmStart::tmrhide_Timer);
}

void frmStart::applyColours()
{
    QPalette p = client()->palette();
    p.setColor(QPalette::Window, syscolor::color(syscolor::ButtonText));
    client()->setPalette(p);
}

void frmStart::showFirstTime()
{
    keepOutOfTaskBar();
    showMaximized();
    keepOutOfTaskBar();
}

void frmStart::keepOutOfTaskBar()
{
#ifdef VEROREZ_HAVE_XCB
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    // Both requests go out before either reply is read: one round trip to the server.
    auto request = [c](const char *name) {
        return xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    };
    auto reply = [c](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, cookie, nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    const xcb_intern_atom_cookie_t stateCookie = request("_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skipCookie = request("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = reply(stateCookie);
    const xcb_atom_t skip = reply(skipCookie);
    const auto window = static_cast<xcb_window_t>(winId());
    if (!isVisible()) {
        // Before the window is mapped the window manager reads the property itself; Qt keeps
        // the atoms it does not manage when it adds its own.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &skip);
    } else {
        // A mapped window asks the window manager (_NET_WM_STATE_ADD = 1, from an application).
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = state;
        message.data.data32[0] = 1;
        message.data.data32[1] = skip;
        message.data.data32[3] = 1;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }
    xcb_flush(c);
#endif
}

void frmStart::tmrTimer_Timer()
{
    // Which piece comes next is decided from the visible flags alone.
    if (imgLogo2->isVisibleTo(client())) {
        imgLogoText->show();
        m_sound.play(QStringLiteral("logoff2.wav"));
    } else if (!imgLogo1->isVisibleTo(client())) {
        imgLogo1->show();
        m_sound.play(QStringLiteral("ding2.wav"));
    } else {
        imgLogo2->show();
        m_sound.play(QStringLiteral("ding2.wav"));
    }
}

void frmStart::tmrTimer2_Timer()
{
    // Runs on for the whole program; its later ticks stop a stopped timer and change nothing.
    tmrTimer.stop();
    // The logo is complete and the splash has nothing left to do until the hand-over: build the
    // game window's widgets now (its load still waits for its first show), so that the
    // hand-over at 8 s only has to load and show it.
    QTimer::singleShot(0, this, [this] { m_program.verorezWindow(); });
}

void frmStart::tmrhide_Timer()
{
    handOver();
    tmrhide.stop();
}

void frmStart::Form_Click()
{
    handOver();
}

void frmStart::imgLogo1_Click()
{
    handOver();
}

void frmStart::imgLogo2_Click()
{
    handOver();
}

void frmStart::imgLogoText_Click()
{
    handOver();
}

void frmStart::handOver()
{
    imgLogo1->hide();
    imgLogo2->hide();
    imgLogoText->hide();
    m_handedOver = true;
    // The 8-second tick repeats the hand-over after a click. The game window is on screen by
    // then, and bringing it to the front again would take the keyboard from whatever the player
    // is doing (Alt+X meant for the high-score table would end the game unsaved).
    frmVerorez &game = m_program.verorezWindow();
    if (!game.isVisible())
        game.showForm();
    hide();
    // Hidden for good: give back the native window and its screen-sized backing store.
    if (windowHandle())
        destroy();
}

void frmStart::frameClose()
{
    // Before the hand-over no other window exists, so closing the splash ends the program.
    if (!m_handedOver)
        m_program.endProgram();
}

bool frmStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client()) {
        if (event->type() == QEvent::Paint && !m_painted) {
            // Queued, so that the first paint is finished and flushed to the window system
            // before the held-back work starts.
            m_painted = true;
            QMetaObject::invokeMethod(this, &frmStart::onScreen, Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click on the client area outside a shown picture: hidden pictures take no
            // clicks, so a click where a piece has yet to appear counts as one on the window.
            m_clientPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_clientPressed && mouse->button() == Qt::LeftButton &&
                               client()->rect().contains(mouse->position().toPoint());
            m_clientPressed = false;
            if (click)
                Form_Click();
        }
    }
    return Form::eventFilter(watched, event);
}
