// SPDX-License-Identifier: GPL-3.0-or-later
// The entry: the command line, the application and the platform parts, then the splash window,
// which runs the rest.
#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "forms/messagebox.h"
#include "rules/randomsource.h"
#include "startup/commandline.h"
#include "startup/frmstart.h"
#include "startup/program.h"
#include "system/l10n.h"
#include "system/soundcue.h"
#include "system/x11window.h"

namespace {

bool displayNamed(const commandline::Parsed &options)
{
    if (!options.platform.isEmpty() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !options.display.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// With only a Wayland display in the environment, Qt tries the compositor and then X, and says
// so in several lines that end in an X display with an empty name. When nothing listens where
// the compositor's socket should be, that is said in one line instead, before Qt is asked.
// Returns why the compositor cannot be reached, or an empty text.
QString waylandOnlyUnreachable(const commandline::Parsed &options)
{
    if (!options.platform.isEmpty() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !options.display.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {};
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return l10n::translate("main", "XDG_RUNTIME_DIR, which holds its socket, is not set");
        path = runtime + '/' + path;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return l10n::translate("main", "the path of its socket is too long");
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached =
        fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return reached ? QString()
                   : l10n::translate("main", "no compositor listens at %1")
                         .arg(QFile::decodeName(path));
}

// WAYLAND_DISPLAY set to nothing, and no platform named. The game takes it for unset, but Qt
// takes any WAYLAND_DISPLAY that is set for a Wayland session and tries that first, with two
// warnings.
bool emptyWaylandDisplay(const commandline::Parsed &options)
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && options.platform.isEmpty() &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt aborts, with several lines about platform plugins, when the display cannot be reached or
// the platform asked for cannot start. Until the application is up, that becomes one line and
// the exit status 1.
QtMessageHandler g_qtHandler = nullptr;
bool g_noDisplay = false;
QByteArray g_display;  // the display Qt connects to
QByteArray g_platform; // the platform Qt starts, when one is named

void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("could not connect to display")))
        g_noDisplay = true;
    if (type != QtFatalMsg) {
        if (!g_noDisplay)
            g_qtHandler(type, context, message);
        return;
    }
    if (g_noDisplay)
        std::fputs(qPrintable(l10n::translate("main", "verorez: cannot connect to the display "
                                                      "\"%1\"; start the game from a desktop "
                                                      "session.\n")
                                  .arg(QString::fromLocal8Bit(g_display))),
                   stderr);
    else
        std::fputs(qPrintable(l10n::translate("main", "verorez: Qt could not start the platform "
                                                      "\"%1\"; start the game from a desktop "
                                                      "session, or name another platform with "
                                                      "-platform.\n")
                                  .arg(g_platform.isEmpty() ? QStringLiteral("xcb")
                                                            : QString::fromLocal8Bit(g_platform))),
                   stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    // A write past the file-size limit (ulimit -f) must fail with an error that the save can
    // undo and report, not end the game half way through it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The player's language, before anything is said.
    l10n::load();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const commandline::Parsed options = commandline::parse(arguments);
    switch (options.action) {
    case commandline::Action::Help:
    case commandline::Action::Version:
    case commandline::Action::Mistake: {
        // The help's headings and the parser's own messages are Qt's texts, which Qt translates
        // only through an application object; one without a display serves.
        QCoreApplication translating(argc, argv);
        l10n::load();
        const commandline::Parsed said = commandline::parse(arguments);
        std::fputs(qPrintable(said.text),
                   said.action == commandline::Action::Mistake ? stderr : stdout);
        return said.action == commandline::Action::Mistake ? 2 : 0;
    }
    case commandline::Action::Run:
        break;
    }
    if (!displayNamed(options)) {
        std::fputs(qPrintable(l10n::translate("main", "verorez: no display to open the game on "
                                                      "(DISPLAY is not set); start it from a "
                                                      "desktop session.\n")),
                   stderr);
        return 1;
    }
    if (const QString why = waylandOnlyUnreachable(options); !why.isEmpty()) {
        std::fputs(qPrintable(l10n::translate("main", "verorez: cannot connect to the Wayland "
                                                      "display \"%1\" (%2), and no X display is "
                                                      "set (DISPLAY); start the game from a "
                                                      "desktop session.\n")
                                  .arg(QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY")), why)),
                   stderr);
        return 1;
    }
    // Started from the desktop's menu, the game keeps its scores in the user's data directory.
    if (options.dataDir) {
        const QString failure = commandline::enterDataDirectory();
        if (!failure.isEmpty())
            std::fputs(qPrintable(l10n::translate("main", "verorez: %1; the high scores stay in "
                                                          "the current directory.\n")
                                      .arg(failure)),
                       stderr);
    }

    // On GNOME's Wayland the game runs on XWayland unless the player names a platform: there
    // the splash window's fixed frame over the work area and the keyboard handed back to the
    // waiting window work as on any X11 desktop, the windows get the desktop's own title bars
    // instead of Qt's, and the game starts sooner with less than half the memory.
    // An X display left in the environment with nothing behind it is no X11 to prefer.
    g_display = options.display.isEmpty() ? qgetenv("DISPLAY") : options.display.toLocal8Bit();
    QByteArray platform = commandline::platformToAsk(
        options, qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    // An empty Wayland display is none: an X display that answers is asked for by name, so that
    // Qt does not try the Wayland one first.
    if (platform.isEmpty() && emptyWaylandDisplay(options))
        platform = QByteArrayLiteral("xcb");
    if (!platform.isEmpty() && x11::displayAnswers(g_display))
        qputenv("QT_QPA_PLATFORM", platform);

    g_platform =
        options.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : options.platform.toLocal8Bit();
    g_qtHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_qtHandler);
    l10n::load();
    QApplication::setApplicationName(QStringLiteral("Verorez"));
    QApplication::setApplicationVersion(commandline::version());
    QApplication::setDesktopFileName(QStringLiteral("org.verorez.verorez"));
    // Windows are hidden, never closed; the program ends only through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);

    ModuleSoundCue sound;
    QtMessageBox messages;
    FixedStateRandom random;
    Program program({sound, messages, random, [] {
                         QCoreApplication::exit(0);
                     }});
    // Load the sound system once the first window is on the screen, so that it does not delay
    // it; the first cue is due a second after the window was made. Should the splash be clicked
    // away before it was drawn, the hand-over loads it before the game window is shown.
    QObject::connect(&program.startWindow(), &frmStart::onScreen, &sound, &ModuleSoundCue::preload);
    program.start();
    return QApplication::exec();
}
