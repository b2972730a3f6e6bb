// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line with Qt's parser, without an application object yet.
#include "startup/commandline.h"

#include "startup/datadirectory.h"
#include "system/l10n.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace commandline {

namespace {

// The options that QApplication reads itself; listed so that the parser accepts them, and
// hidden from the help, which mentions them in one line.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"qmljsdebugger", true},
    {"session", true},         {"display", true},
    {"geometry", true},        {"name", true},
    {"title", true},           {"visual", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"sync", false},           {"nograb", false},
    {"dograb", false},         {"icon", true},
    {"testability", false},
};

} // namespace

Parsed parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options come with one dash: "-platform" is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(l10n::translate(
        "commandline", "Verorez, a reaction game: catch the wandering button as often as you can "
                       "in one minute.\nQt's own options, such as -platform and -style, work "
                       "too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  l10n::translate("commandline", "Shows this help and exits."));
    const QCommandLineOption versionOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        l10n::translate("commandline", "Shows the version and exits."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        l10n::translate("commandline",
                        "Keeps the high scores (Hiscore.dat) in the user's data directory, %1, "
                        "instead of the current directory.")
            .arg(QDir::toNativeSeparators(datadirectory::path())));
    parser.addOption(help);
    parser.addOption(versionOption);
    parser.addOption(dataDir);
    for (const QtOption &q : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name));
        if (q.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program =
        arguments.isEmpty() ? QStringLiteral("verorez") : QFileInfo(arguments.first()).fileName();
    // Without an application object the parser does not know the program's name; with one (to
    // translate Qt's headings) it names the program as started, with its path.
    QString usage = parser.helpText();
    const QStringList started =
        QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    const QString named =
        started.isEmpty() ? QStringLiteral("<executable_name>") : started.constFirst();
    if (const qsizetype at = usage.indexOf(named); at >= 0)
        usage.replace(at, named.size(), program);
    Parsed parsed;
    if (!parser.parse(arguments)) {
        parsed.action = Action::Mistake;
        parsed.text = program + QStringLiteral(": ") + parser.errorText() + u'\n' + usage;
    } else if (!parser.positionalArguments().isEmpty()) {
        parsed.action = Action::Mistake;
        parsed.text = l10n::translate("commandline", "%1: unexpected argument: %2")
                          .arg(program, parser.positionalArguments().constFirst()) +
                      u'\n' + usage;
    } else if (parser.isSet(QStringLiteral("platform")) &&
               parser.value(QStringLiteral("platform")).isEmpty()) {
        // Qt would take an empty name for its default platform and blame that one.
        parsed.action = Action::Mistake;
        parsed.text = l10n::translate("commandline",
                                      "%1: -platform needs the name of a platform, such as xcb or "
                                      "wayland; it was given an empty one")
                          .arg(program) +
                      u'\n' + usage;
    } else if (parser.isSet(help)) {
        parsed.action = Action::Help;
        parsed.text = usage;
    } else if (parser.isSet(versionOption)) {
        parsed.action = Action::Version;
        parsed.text = QStringLiteral("%1 %2\n").arg(program, version());
    }
    parsed.dataDir = parser.isSet(dataDir);
    parsed.platform = parser.value(QStringLiteral("platform"));
    parsed.display = parser.value(QStringLiteral("display"));
    return parsed;
}

QString version()
{
    return QStringLiteral(VEROREZ_VERSION);
}

} // namespace commandline
