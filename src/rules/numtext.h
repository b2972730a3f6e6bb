// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers that live as decimal text in text boxes.
#pragma once

#include <QString>
#include <QtGlobal>

namespace numtext {

// Text to double; leading and trailing blanks are ignored. Text that is not a number reads as 0
// and clears *ok.
double toDouble(const QString &text, bool *ok = nullptr);

// A whole number as plain decimal text: "59", "0", "-3"; no point, blanks or leading zeros.
QString fromWhole(double value);

// Nearest 16-bit integer, halves to even, saturated at the 16-bit limits.
qint16 toInt16(double value);

} // namespace numtext
