// SPDX-License-Identifier: GPL-3.0-or-later
// The display decision, from facts gathered by the caller.
#include "startup/displaychoice.h"

#include <QFile>
#include <sys/un.h>

#include "system/l10n.h"

namespace startup {

namespace {

// The longest path a Unix socket's address holds, with its terminating zero.
constexpr qsizetype SocketPathRoom = sizeof(sockaddr_un::sun_path);

// Why the compositor of a Wayland display cannot be reached, or an empty text.
QString waylandUnreachable(const DisplayFacts &facts, const QByteArray &waylandDisplay)
{
    QByteArray path = waylandDisplay;
    if (!path.startsWith('/')) {
        if (facts.runtimeDir.isEmpty())
            return l10n::translate("main", "XDG_RUNTIME_DIR, which holds its socket, is not set");
        path = facts.runtimeDir + '/' + path;
    }
    if (path.size() >= SocketPathRoom)
        return l10n::translate("main", "the path of its socket is too long");
    if (facts.compositorListens(path))
        return {};
    return l10n::translate("main", "no compositor listens at %1").arg(QFile::decodeName(path));
}

} // namespace

DisplayChoice chooseDisplay(const DisplayFacts &facts)
{
    DisplayChoice choice;
    choice.display =
        facts.displayOption.isEmpty() ? facts.display : facts.displayOption.toLocal8Bit();
    // A platform named leaves the display to it (offscreen needs none); otherwise an X display
    // or a Wayland one must be named. An empty variable names nothing.
    const bool platformNamed = !facts.platformOption.isEmpty() || !facts.qpaPlatform.isEmpty();
    const bool xNamed = !choice.display.isEmpty();
    const QByteArray wayland = facts.waylandDisplay.value_or(QByteArray());
    if (!platformNamed && !xNamed) {
        if (wayland.isEmpty()) {
            choice.verdict = DisplayChoice::Verdict::NoDisplay;
            choice.refusal = l10n::translate("main", "verorez: no display to open the game on "
                                                     "(DISPLAY is not set); start it from a "
                                                     "desktop session.\n");
            return choice;
        }
        // With only a Wayland display, Qt tries the compositor and then X, and says so in several
        // lines that end in an X display with an empty name. When nothing listens where the
        // compositor's socket should be, that is said in one line instead, before Qt is asked.
        // A socket handed in (WAYLAND_SOCKET) is Qt's to use.
        if (facts.waylandSocket.isEmpty()) {
            if (const QString why = waylandUnreachable(facts, wayland); !why.isEmpty()) {
                choice.verdict = DisplayChoice::Verdict::WaylandUnreachable;
                choice.refusal =
                    l10n::translate("main", "verorez: cannot connect to the Wayland display "
                                            "\"%1\" (%2), and no X display is set (DISPLAY); "
                                            "start the game from a desktop session.\n")
                        .arg(QString::fromLocal8Bit(wayland), why);
                return choice;
            }
        }
    }
    // On a Wayland session that offers X11 too (XWayland), through DISPLAY or -display, the game
    // asks for X11 unless a platform is named: there the splash window's fixed frame over the
    // work area and the keyboard handed back to the waiting window work as on any X11 desktop,
    // the windows get the desktop's own title bars instead of Qt's, and the game starts sooner
    // with less than half the memory. A WAYLAND_DISPLAY set to nothing counts too: Qt takes any
    // WAYLAND_DISPLAY that is set for a Wayland session and would try it first, with two
    // warnings. An X display left in the environment with nothing behind it is no X11 to prefer.
    if (!platformNamed && xNamed && facts.waylandDisplay && facts.xDisplayAnswers(choice.display))
        choice.platformToAsk = QByteArrayLiteral("xcb");
    if (!facts.platformOption.isEmpty())
        choice.platform = facts.platformOption.toLocal8Bit();
    else if (!choice.platformToAsk.isEmpty())
        choice.platform = choice.platformToAsk;
    else
        choice.platform = facts.qpaPlatform;
    return choice;
}

QString cannotConnectLine(const DisplayChoice &choice)
{
    return l10n::translate("main", "verorez: cannot connect to the display \"%1\"; start the game "
                                   "from a desktop session.\n")
        .arg(QString::fromLocal8Bit(choice.display));
}

QString cannotStartLine(const DisplayChoice &choice)
{
    // Qt's own choice, where none was named, is X11 on this desktop.
    return l10n::translate("main", "verorez: Qt could not start the platform \"%1\"; start the "
                                   "game from a desktop session, or name another platform with "
                                   "-platform.\n")
        .arg(choice.platform.isEmpty() ? QStringLiteral("xcb")
                                       : QString::fromLocal8Bit(choice.platform));
}

} // namespace startup
