// The window manager's side of a window, on X11: what Qt's window flags cannot ask for.
#include "platform/x11window.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VEROREZ_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace x11 {

void keepOutOfTaskBar(QWidget *window)
{
#ifdef VEROREZ_HAVE_XCB
    auto *native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->connection())
        return;
    xcb_connection_t *c = native->connection();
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
        message.data.data32[3] = 1;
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

} // namespace x11
