// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the game opens and which Qt platform it asks for, decided from what the command
// line and the environment say, before Qt is started: Qt itself would either abort with several
// lines about platform plugins or pick Wayland where the game works best on XWayland.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace startup {

// What there is to go by. The two probes are asked only when the answer matters: each reaches
// out to a server.
struct DisplayFacts
{
    QString platformOption;                   // -platform on the command line
    QString displayOption;                    // -display on the command line
    QByteArray qpaPlatform;                   // QT_QPA_PLATFORM
    QByteArray display;                       // DISPLAY
    std::optional<QByteArray> waylandDisplay; // WAYLAND_DISPLAY, none when unset
    QByteArray waylandSocket; // WAYLAND_SOCKET: a connection handed in, no display to reach
    QByteArray runtimeDir;    // XDG_RUNTIME_DIR, where a Wayland display's socket lies
    // Whether an X server answers at the display name (empty: $DISPLAY).
    std::function<bool(const QByteArray &display)> xDisplayAnswers;
    // Whether a compositor accepts a connection on the Unix socket at the path.
    std::function<bool(const QByteArray &socketPath)> compositorListens;
};

struct DisplayChoice
{
    enum class Verdict {
        Start,              // start Qt
        NoDisplay,          // no display is named anywhere
        WaylandUnreachable, // only a Wayland display is named, and nothing listens there
    };
    Verdict verdict = Verdict::Start;
    // Why the game cannot start, one line for the player, when the verdict is not Start.
    QString refusal;
    // The platform to put in QT_QPA_PLATFORM before Qt starts; empty: Qt chooses.
    QByteArray platformToAsk;
    // The display that Qt connects to ($DISPLAY or -display), and the platform it starts (the
    // one named, or asked for; empty: Qt's own choice), as the messages name them.
    QByteArray display;
    QByteArray platform;
};

// The decision; pure but for the probes it is given.
DisplayChoice chooseDisplay(const DisplayFacts &facts);

// The line said when Qt aborts at start-up, in place of Qt's own: the display could not be
// reached (Qt said so before it aborted), or the platform could not start.
QString cannotConnectLine(const DisplayChoice &choice);
QString cannotStartLine(const DisplayChoice &choice);

} // namespace startup
