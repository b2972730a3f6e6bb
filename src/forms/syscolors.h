// SPDX-License-Identifier: GPL-3.0-or-later
// System colours by index, resolved against the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace syscolor {

enum Index {
    Desktop = 0x01,
    WindowText = 0x08,
    ButtonShadow = 0x10,
    ButtonText = 0x12,
};

// The colour of a system-colour index in the given palette (the application's by default).
QColor color(int index, const QPalette &palette);
QColor color(int index);

// The contrast of two colours as the web's accessibility guidelines measure it, from their
// relative luminance: 1 for the same colour, 21 for black and white.
double contrast(const QColor &a, const QColor &b);

// The least contrast at which text stays legible: the guidelines' figure for large text, which
// every text of the game is.
inline constexpr double LegibleContrast = 3.0;

// The colour of a system-colour index that meets a fixed colour, as text on it or behind it:
// the scheme's own while the pair stays legible, otherwise the colour the index has in the
// classic light scheme the game's colours were chosen against (black, for text and for the
// desktop).
QColor legibleWith(int index, const QColor &fixed, const QPalette &palette);
QColor legibleWith(int index, const QColor &fixed);

} // namespace syscolor
