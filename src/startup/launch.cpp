// SPDX-License-Identifier: GPL-3.0-or-later
// Gathers what the display decision needs, acts on it, and starts the application and the
// program's windows.
#include "startup/launch.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/wayland.h"
#include "desktop/x11window.h"
#include "forms/messagebox.h"
#include "rules/randomsource.h"
#include "soundcue/soundcue.h"
#include "startup/commandline.h"
#include "startup/datadirectory.h"
#include "startup/displaychoice.h"
#include "startup/frmstart.h"
#include "startup/program.h"
#include "system/l10n.h"

namespace startup {

namespace {

void say(const QString &text, FILE *to = stderr)
{
    std::fputs(qPrintable(text), to);
}

// Help, the version or a mistake in the options: said without a display. Nothing when the
// program is to run, otherwise the exit status.
std::optional<int> answerWithoutDisplay(const commandline::Parsed &options, int &argc, char **argv,
                                        const QStringList &arguments)
{
    if (options.action == commandline::Action::Run)
        return std::nullopt;
    // The help's headings and the parser's own messages are Qt's texts, which Qt translates only
    // through an application object; one without a display serves.
    QCoreApplication translating(argc, argv);
    l10n::load();
    const commandline::Parsed said = commandline::parse(arguments);
    const bool mistake = said.action == commandline::Action::Mistake;
    say(said.text, mistake ? stderr : stdout);
    return mistake ? 2 : 0;
}

DisplayFacts gatherDisplayFacts(const commandline::Parsed &options)
{
    DisplayFacts facts;
    facts.platformOption = options.platform;
    facts.displayOption = options.display;
    facts.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    facts.display = qgetenv("DISPLAY");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        facts.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    facts.waylandSocket = qgetenv("WAYLAND_SOCKET");
    facts.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    facts.xDisplayAnswers = x11::displayAnswers;
    facts.compositorListens = wayland::compositorListens;
    return facts;
}

// Qt aborts, with several lines about platform plugins, when the display cannot be reached or
// the platform asked for cannot start. Until the application is up, that becomes one line and
// the exit status 1. Qt's message handler is a plain function: what it needs waits here.
struct QtStartWatch
{
    QtMessageHandler qtHandler = nullptr;
    const DisplayChoice *choice = nullptr;
    bool noDisplay = false; // Qt said it could not connect to the display
};
QtStartWatch s_watch;

void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("could not connect to display")))
        s_watch.noDisplay = true;
    if (type != QtFatalMsg) {
        if (!s_watch.noDisplay)
            s_watch.qtHandler(type, context, message);
        return;
    }
    say(s_watch.noDisplay ? cannotConnectLine(*s_watch.choice) : cannotStartLine(*s_watch.choice));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int run(int &argc, char **argv)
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
    if (const std::optional<int> status = answerWithoutDisplay(options, argc, argv, arguments))
        return *status;

    const DisplayChoice display = chooseDisplay(gatherDisplayFacts(options));
    if (display.verdict != DisplayChoice::Verdict::Start) {
        say(display.refusal);
        return 1;
    }
    // Started from the desktop's menu, the game keeps its scores in the user's data directory.
    if (options.dataDir) {
        const QString failure = datadirectory::enter();
        if (!failure.isEmpty())
            say(l10n::translate("main", "verorez: %1; the high scores stay in the current "
                                        "directory.\n")
                    .arg(failure));
    }
    if (!display.platformToAsk.isEmpty())
        qputenv("QT_QPA_PLATFORM", display.platformToAsk);

    s_watch.choice = &display;
    s_watch.qtHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(s_watch.qtHandler);
    s_watch.choice = nullptr;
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
    QObject::connect(&program.startWindow(), &frmStart::onScreen, &sound, &ModuleSoundCue::prepare);
    program.start();
    return QApplication::exec();
}

} // namespace startup
