// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the text of a text box and numbers.
#include "rules/numtext.h"

#include <cmath>
#include <limits>

namespace numtext {

double toDouble(const QString &text, bool *ok)
{
    bool converted = false;
    const double value = text.trimmed().toDouble(&converted);
    const bool good = converted && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

QString fromWhole(double value)
{
    return QString::number(static_cast<qint64>(std::nearbyint(value)));
}

qint16 toInt16(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    return static_cast<qint16>(rounded < lo ? lo : rounded > hi ? hi : rounded);
}

} // namespace numtext
