// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line with Qt's parser, without an application object yet.
#include "startup/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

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
    parser.setApplicationDescription(
        QStringLiteral("Verorez, a reaction game: catch the wandering button as often as you can "
                       "in one minute.\nQt's own options, such as -platform and -style, work "
                       "too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Shows the version and exits."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keeps the high scores (Hiscore.dat) in the user's data directory, %1, "
                       "instead of the current directory.")
            .arg(QDir::toNativeSeparators(dataDirectory())));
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
    // Without an application object the parser does not know the program's name.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    Parsed parsed;
    if (!parser.parse(arguments)) {
        parsed.action = Action::Mistake;
        parsed.text = program + QStringLiteral(": ") + parser.errorText() + u'\n' + usage;
    } else if (!parser.positionalArguments().isEmpty()) {
        parsed.action = Action::Mistake;
        parsed.text = program + QStringLiteral(": unexpected argument: ") +
                      parser.positionalArguments().constFirst() + u'\n' + usage;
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

QString dataDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The base directory standard leaves a relative XDG_DATA_HOME unused; Qt 6.4 would take it
    // against whatever directory the game was started in.
    if (QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/verorez"));
}

QByteArray platformToAsk(const Parsed &options, const QByteArray &qpaPlatform,
                         const QByteArray &waylandDisplay, const QByteArray &display)
{
    if (!options.platform.isEmpty() || !qpaPlatform.isEmpty() || waylandDisplay.isEmpty())
        return {};
    if (display.isEmpty() && options.display.isEmpty())
        return {}; // Wayland alone
    return QByteArrayLiteral("xcb");
}

QString enterDataDirectory()
{
    const QString directory = dataDirectory();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(directory).toStdString(), error);
    if (error) {
        const QString why = QString::fromLocal8Bit(error.message());
        return QStringLiteral("cannot create the directory %1: %2")
            .arg(directory, why.isEmpty() ? why : why.at(0).toLower() + why.mid(1));
    }
    if (!QDir::setCurrent(directory))
        return QStringLiteral("cannot enter the directory %1").arg(directory);
    return {};
}

} // namespace commandline
