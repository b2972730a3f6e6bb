// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entry's and the AppStream file's texts, for lupdate to gather into the catalogues;
// the build writes their translations into verorez.desktop and the metainfo file (merge.cmake).
// Each must be the English text of its line there, character for character. Never compiled.
#pragma once

// verorez.desktop
QT_TRANSLATE_NOOP("desktop", "Reaction Game")                                                // GenericName
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button as often as you can in one minute") // Comment
QT_TRANSLATE_NOOP("desktop", "reaction;click;button;arcade;")                                // Keywords
// org.verorez.verorez.metainfo.xml
QT_TRANSLATE_NOOP("desktop", "Catch the wandering button in one minute") // summary
