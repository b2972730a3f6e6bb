// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's side of a window, on X11: what Qt's window flags cannot ask for.
#include "desktop/x11window.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#ifdef VEROREZ_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace x11 {

#ifdef VEROREZ_HAVE_XCB
namespace {

// Null when Qt does not run on xcb; the functions below that use it then do nothing or return
// empty or false.
xcb_connection_t *connection()
{
    auto *native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// Only sends the request; pairing it with internReply lets several requests travel before the
// first reply is awaited. only_if_exists is 0, so the server creates the atom if it lacks it.
auto internRequest(xcb_connection_t *c, const char *name)
{
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
}

// Blocks until the server answers; a failed request gives XCB_ATOM_NONE, and the reply is freed
// here.
xcb_atom_t internReply(xcb_connection_t *c, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t *c)
{
    // Interned once per process on the first caller's connection; later calls return that atom
    // without asking the server.
    static const xcb_atom_t atom = internReply(c, internRequest(c, "_NET_FRAME_EXTENTS"));
    return atom;
}

// Passes on the window manager's reports of one window's frame, as they come.
class FrameExtentsWatcher final : public QObject, public QAbstractNativeEventFilter
{
public:
    // Parented to the window so it is deleted with it, and the destructor then uninstalls the
    // filter. winId() makes the window native if it was not.
    FrameExtentsWatcher(QWidget *window, xcb_atom_t atom, std::function<void()> callback)
        : QObject(window), m_window(static_cast<xcb_window_t>(window->winId())), m_atom(atom),
          m_callback(std::move(callback))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameExtentsWatcher() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        // The top bit marks events sent by another client, so it is masked off to catch those as
        // well.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        auto *property = static_cast<xcb_property_notify_event_t *>(message);
        // Queued, so the callback runs later from the event loop rather than inside the native
        // filter.
        if (property->window == m_window && property->atom == m_atom)
            QMetaObject::invokeMethod(this, m_callback, Qt::QueuedConnection);
        // Never consumes the event; Qt goes on handling every property change itself.
        return false;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_atom;
    std::function<void()> m_callback;
};

} // namespace
#endif

std::optional<QSize> insideOfFrame(QSize area, QMargins frame)
{
    // Each frame sum must stay below half its side (integer halves). Example: 800x600 with left 4,
    // right 4, top 30, bottom 4 gives 8 < 400 and 34 < 300, so the inside is 792x562.
    const bool possible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                          frame.bottom() >= 0 && frame.left() + frame.right() < area.width() / 2 &&
                          frame.top() + frame.bottom() < area.height() / 2;
    if (!possible)
        return std::nullopt;
    return area.shrunkBy(frame);
}

std::optional<QMargins> frameExtents(QWidget *window)
{
#ifdef VEROREZ_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, frameExtentsAtom(c), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> extents;
    // An unset property or any other size or format leaves the result empty; the length is in
    // bytes, so 16 means four values.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // left, right, top, bottom
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so v[2] and v[1] trade places.
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    free(reply);
    return extents;
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}

void onFrameExtentsChange(QWidget *window, std::function<void()> callback)
{
#ifdef VEROREZ_HAVE_XCB
    if (xcb_connection_t *c = connection())
        new FrameExtentsWatcher(window, frameExtentsAtom(c), std::move(callback));
#else
    Q_UNUSED(window);
    Q_UNUSED(callback);
#endif
}

bool fixDialogFrame(QWidget *window)
{
#ifdef VEROREZ_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    // Interned anew on every call, a blocking round trip each time.
    const xcb_atom_t hints = internReply(c, internRequest(c, "_MOTIF_WM_HINTS"));
    // flags, functions, decorations, input mode, status
    enum : uint32_t { HasFunctions = 1, HasDecorations = 2 };
    enum : uint32_t { FunctionClose = 0x20 };
    enum : uint32_t { DecorBorder = 0x02, DecorTitle = 0x08, DecorMenu = 0x10 };
    // Functions hold only close, so moving, resizing and the minimize and maximize buttons are not
    // offered; decorations ask for border, title and window menu.
    const uint32_t value[5] = {HasFunctions | HasDecorations, FunctionClose,
                               DecorBorder | DecorTitle | DecorMenu, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints,
                        hints, 32, 5, value);
    // Flushed now so the hints reach the server before the window manager acts on the window.
    xcb_flush(c);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

void keepOutOfTaskBar(QWidget *window)
{
#ifdef VEROREZ_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return;
    auto request = [c](const char *name) {
        return internRequest(c, name);
    };
    auto reply = [c](xcb_intern_atom_cookie_t cookie) {
        return internReply(c, cookie);
    };
    // Both requests go out before either reply is awaited, so one round trip serves the two.
    const xcb_intern_atom_cookie_t stateCookie = request("_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skipCookie = request("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = reply(stateCookie);
    const xcb_atom_t skip = reply(skipCookie);
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!window->isVisible()) {
        // Before the window is mapped the window manager reads the property itself; Qt keeps
        // the atoms it does not manage when it adds its own.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    } else {
        // A mapped window asks the window manager (_NET_WM_STATE_ADD = 1, from an application).
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = 1;
        message.data.data32[1] = skip;
        // data32[2], a second state to change, stays zero; data32[3] is the source indication.
        message.data.data32[3] = 1;
        // The first screen's root: the window manager only sees the message when it is sent there
        // with these masks.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}

bool displayAnswers(const QByteArray &display)
{
#ifdef VEROREZ_HAVE_XCB
    // xcb_connect returns a connection object even on failure, so the error is checked on it and
    // it is always disconnected.
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
#else
    Q_UNUSED(display);
    return true;
#endif
}

} // namespace x11
