// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and loading the player's language.
#include "system/l10n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#ifndef VEROREZ_DATADIR
#define VEROREZ_DATADIR ""
#endif

namespace l10n {

namespace {

bool isCLocale(const QByteArray &locale)
{
    return locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

// "de_AT.UTF-8@euro" -> "de_AT"
QString withoutCodeset(const QByteArray &entry)
{
    QByteArray name = entry;
    for (char cut : {'@', '.'}) {
        const qsizetype at = name.indexOf(cut);
        if (at >= 0)
            name.truncate(at);
    }
    return QString::fromLatin1(name);
}

// The catalogues in use: the game's and Qt's. Qt keeps its translators in the application
// object, which the command line is read without; these outlive it.
struct Loaded
{
    std::vector<std::unique_ptr<QTranslator>> translators;
    QCoreApplication *installedIn = nullptr;
    QString language;
    bool searched = false;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

QString executableDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
}

} // namespace

QStringList wantedLanguages(const QByteArray &language, const QByteArray &lcAll,
                            const QByteArray &lcMessages, const QByteArray &lang)
{
    QByteArray locale = lcAll;
    if (locale.isEmpty())
        locale = lcMessages;
    if (locale.isEmpty())
        locale = lang;
    // An unset locale is C. gettext ignores LANGUAGE under C: such a program speaks its own.
    if (locale.isEmpty() || isCLocale(locale))
        return {QStringLiteral("C")};
    const QList<QByteArray> entries =
        language.isEmpty() ? QList<QByteArray>{locale} : language.split(':');
    QStringList wanted;
    for (const QByteArray &entry : entries) {
        const QString full = withoutCodeset(entry);
        if (full.isEmpty())
            continue;
        const QString bare = full.section(u'_', 0, 0);
        for (const QString &name : {full, bare})
            if (!wanted.contains(name))
                wanted.append(name);
    }
    return wanted;
}

bool isOwnLanguage(const QString &name)
{
    return name == u"C" || name == u"POSIX" || name == u"en" || name.startsWith(u"en_");
}

QString catalogueDirectory(const QString &exeDir)
{
    const QString besideExe = exeDir + QStringLiteral("/translations");
    if (QFileInfo(besideExe).isDir())
        return besideExe;
    const QString installed =
        QDir::cleanPath(QDir(exeDir).absoluteFilePath(QStringLiteral(VEROREZ_DATADIR))) +
        QStringLiteral("/translations");
    if (QFileInfo(installed).isDir())
        return installed;
    return {};
}

QString load()
{
    Loaded &l = loaded();
    if (!l.searched) {
        l.searched = true;
        const QString directory = catalogueDirectory(executableDirectory());
        const QStringList wanted = wantedLanguages(qgetenv("LANGUAGE"), qgetenv("LC_ALL"),
                                                   qgetenv("LC_MESSAGES"), qgetenv("LANG"));
        for (const QString &name : wanted) {
            if (isOwnLanguage(name))
                break;
            auto game = std::make_unique<QTranslator>();
            if (directory.isEmpty() || !game->load(QStringLiteral("verorez_") + name, directory))
                continue;
            l.language = name;
            l.translators.push_back(std::move(game));
            // Qt's own texts (a message box's OK, the help's headings), where Debian's
            // qt6-translations-l10n has them; without, they stay in English.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                l.translators.push_back(std::move(qt));
            break;
        }
        // The game's own English has a catalogue for its plurals alone ("1 point").
        auto english = std::make_unique<QTranslator>();
        if (l.language.isEmpty() && !directory.isEmpty() &&
            english->load(QStringLiteral("verorez_en"), directory))
            l.translators.push_back(std::move(english));
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (app && l.installedIn != app) {
        l.installedIn = app;
        for (const auto &t : l.translators)
            QCoreApplication::installTranslator(t.get());
    }
    return l.language;
}

QString translate(const char *context, const char *sourceText, const char *disambiguation, int n)
{
    const Loaded &l = loaded();
    // While the application is being made, its translators are not yet installed.
    if (QCoreApplication::instance() && QCoreApplication::instance() == l.installedIn)
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    // The last loaded is asked first, as the application does.
    for (auto t = l.translators.rbegin(); t != l.translators.rend(); ++t) {
        QString text = (*t)->translate(context, sourceText, disambiguation, n);
        if (!text.isNull())
            return n >= 0 ? text.replace(QStringLiteral("%n"), QString::number(n)) : text;
    }
    const QString text = QString::fromUtf8(sourceText);
    return n >= 0 ? QString(text).replace(QStringLiteral("%n"), QString::number(n)) : text;
}

} // namespace l10n
