// SPDX-License-Identifier: GPL-3.0-or-later
// The named fonts of the game, with bundled free substitutes where a font is not installed.
#pragma once

#include <QFont>
#include <QString>

namespace designfont {

// The named font where it is installed, otherwise its bundled substitute; fractional point
// sizes are kept.
QFont font(const QString &family, double points, bool bold = false);

// The family that stands in for a named font, or an empty text when the name is unknown. The
// stand-in is made known to Qt on the first call for its name.
QString substituteFamily(const QString &family);

} // namespace designfont
