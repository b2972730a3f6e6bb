// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entry's and the AppStream file's texts, for lupdate to gather into the catalogues;
// the build writes their translations into verorez.desktop and the metainfo file (merge.cmake).
// Each must be the English text of its line there, character for character. Never compiled.
#pragma once

// verorez.desktop: GenericName, Comment and Keywords
QT_TRANSLATE_NOOP("desktop", "Reaction Game")
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button as often as you can in one minute")
QT_TRANSLATE_NOOP("desktop", "reaction;click;button;arcade;")
// org.verorez.verorez.metainfo.xml: summary
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button in one minute")
