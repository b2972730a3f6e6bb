// The named fonts of the game, with bundled free substitutes where a font is not installed.
#pragma once

#include <QFont>
#include <QString>

namespace designfont {

// Makes the bundled substitute fonts known to Qt; font() does it on first use.
void registerBundled();

// The named font where it is installed, otherwise its bundled substitute; fractional point
// sizes are kept.
QFont font(const QString &family, double points, bool bold = false);

// The family that stands in for a named font, or an empty text when the name is unknown.
QString substituteFamily(const QString &family);

} // namespace designfont
