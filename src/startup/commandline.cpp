// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line with Qt's parser, without an application object yet.
#include "startup/commandline.h"

#include "system/l10n.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Where --data-dir keeps the scores, as bytes: the environment's paths are used as given, even
// when they are no valid text. Either the path or why there is none.
struct DataPlace
{
    QByteArray path;
    QString failure;
};

DataPlace dataPlace()
{
    QByteArray base = qgetenv("XDG_DATA_HOME");
    // The base directory standard leaves a relative XDG_DATA_HOME unused.
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            return {{},
                    l10n::translate("commandline",
                                    "HOME is not set, so there is no home directory to keep the "
                                    "scores in")};
        if (!home.startsWith('/'))
            return {{},
                    l10n::translate("commandline", "HOME (\"%1\") is not an absolute path")
                        .arg(QFile::decodeName(home))};
        base = home + "/.local/share";
    }
    while (base.endsWith('/'))
        base.chop(1);
    return {base + "/verorez", {}};
}

QString lowerFirst(const QString &text)
{
    return text.isEmpty() ? text : text.at(0).toLower() + text.mid(1);
}

// Why a directory on the way could not be made or entered, in plain words.
QString directoryReason(const QByteArray &path, int error)
{
    const QString shown = QFile::decodeName(path);
    struct stat st = {};
    if (error == EEXIST || error == ENOTDIR || error == ENOENT) {
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode) &&
            ::stat(path.constData(), &st) != 0) {
            // A link that goes round in a circle leads nowhere either, but its target is there.
            if (errno == ELOOP)
                return l10n::translate("commandline",
                                       "%1 is a link that leads through too many symbolic links")
                    .arg(shown);
            char target[PATH_MAX];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            return l10n::translate("commandline", "%1 is a link to \"%2\", which does not exist")
                .arg(shown, n > 0 ? QFile::decodeName(QByteArray(target, n)) : QString());
        }
        if (::stat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            return l10n::translate("commandline", "%1 is not a directory").arg(shown);
    }
    switch (error) {
    case EACCES:
        return l10n::translate("commandline", "you have no permission to make or enter %1")
            .arg(shown);
    case EROFS:
        return l10n::translate("commandline", "%1 lies on a read-only file system").arg(shown);
    default:
        return QStringLiteral("%1: %2").arg(shown,
                                            lowerFirst(QString::fromLocal8Bit(strerror(error))));
    }
}

} // namespace

QString dataDirectory()
{
    const DataPlace place = dataPlace();
    return place.path.isEmpty() ? QStringLiteral("~/.local/share/verorez")
                                : QFile::decodeName(place.path);
}

QString enterDataDirectory()
{
    const DataPlace place = dataPlace();
    if (place.path.isEmpty())
        return place.failure;
    const QByteArray &path = place.path;
    const QString shown = QFile::decodeName(path);
    // Each directory on the way in turn, so that the message can name the one that failed.
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        struct stat st = {};
        if (!part.endsWith('/') && ::mkdir(part.constData(), 0777) != 0) {
            const int error = errno;
            // What is there already must be a directory, or lead to one.
            if (error != EEXIST || ::stat(part.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return l10n::translate("commandline", "cannot create the directory %1: %2")
                    .arg(shown, directoryReason(part, error));
        }
        if (end < 0)
            break;
    }
    if (::chdir(path.constData()) != 0) {
        const int error = errno;
        return l10n::translate("commandline", "cannot enter the directory %1: %2")
            .arg(shown, directoryReason(path, error));
    }
    return {};
}

} // namespace commandline
