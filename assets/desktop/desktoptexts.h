// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entry's and the AppStream file's texts, for lupdate to gather into the catalogues;
// the build writes their translations into verorez.desktop and the metainfo file (merge.cmake).
// Each must be the English text of its line there, character for character. Never compiled.
#pragma once

// verorez.desktop: GenericName, Comment and Keywords
QT_TRANSLATE_NOOP("desktop", "Reaction Game")
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button as often as you can in one minute")
QT_TRANSLATE_NOOP("desktop", "reaction;click;button;arcade;")
// org.verorez.verorez.metainfo.xml: summary, the description's paragraphs and the keywords (one
// word each, as in the menu entry's list)
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button in one minute")
QT_TRANSLATE_NOOP("desktop", "Verorez is a small reaction game. A button marked “Verorez!” wanders "
                             "across the play field, and you have sixty seconds to click it as "
                             "often as you can.")
QT_TRANSLATE_NOOP("desktop", "Every click that catches the button scores a hit. Keep your eye on "
                             "it: it never stays in one place for long.")
QT_TRANSLATE_NOOP("desktop", "reaction")
QT_TRANSLATE_NOOP("desktop", "click")
QT_TRANSLATE_NOOP("desktop", "button")
