// The entry: the application and the platform parts, then the splash window, which runs the rest.
#include <QApplication>
#include <cstdio>

#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/soundcue.h"
#include "startup/frmstart.h"
#include "startup/program.h"

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("verorez: no display to open the game on (DISPLAY is not set); start it from "
                   "a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verorez"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setDesktopFileName(QStringLiteral("org.verorez.verorez"));
    // Windows are hidden, never closed; the program ends only through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);

    QtSoundCue sound;
    QtMessageBox messages;
    FixedStateRandom random;
    Program program({sound, messages, random, [] {
                         QCoreApplication::exit(0);
                     }});
    // Load the sound system once the first window is on the screen, so that it does not delay
    // it; the first cue is due a second after the window was made. Should the window never be
    // drawn, the first cue loads it.
    QObject::connect(&program.startWindow(), &frmStart::onScreen, &sound, &QtSoundCue::preload);
    program.start();
    return QApplication::exec();
}
