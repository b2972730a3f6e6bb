// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: which catalogue the locale asks for, loading it with Qt's own, and
// texts translated even before the application object exists (the command line's messages).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace l10n {

// The languages to try, best first, in gettext's order: LANGUAGE (a colon list) unless the
// locale is C or POSIX, then LC_ALL, LC_MESSAGES, LANG, the first one set. Each entry gives its
// language with its country ("de_AT") and then without ("de"); codeset and modifier dropped.
// English and C stand for the game's own texts: the search stops there.
QStringList wantedLanguages(const QByteArray &language, const QByteArray &lcAll,
                            const QByteArray &lcMessages, const QByteArray &lang);

// Is this a language whose texts are the game's own (English, or C and POSIX)?
bool isOwnLanguage(const QString &name);

// The directory with the game's catalogues (verorez_de.qm ...): beside the executable in the
// build tree, under the installed data directory otherwise. Empty when there is none.
QString catalogueDirectory(const QString &exeDir);

// Loads the game's catalogue for the first wanted language that has one, and Qt's own for the
// same language (its standard buttons and the command line's headings), from the process's
// environment. Installs them in the application once one exists: call again after making it.
// Returns the language chosen, or an empty text for the game's own English.
QString load();

// The text in the player's language, as QCoreApplication::translate gives it, also before the
// application exists (through the catalogue load() found).
QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                  int n = -1);

} // namespace l10n
