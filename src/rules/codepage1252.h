// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 code page, in which the high-score file keeps its texts.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp1252 {

// Text to Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray encode(const QString &text);

// Whether the code page has a byte for the character: not for the C1 controls (80 to 9F), the
// five that decode keeps for the undefined bytes included.
bool canEncode(QChar c);

// The first character of the text that the code page cannot hold (both halves of a surrogate
// pair for one outside the basic plane), or an empty text when it can hold them all.
QString firstUnencodable(const QString &text);

// Windows-1252 to text. Every byte maps to a character: the five bytes the code page leaves
// undefined (81 8D 8F 90 9D) become the control character of the same value, so decoding never
// fails and encode(decode(bytes)) == bytes for any bytes.
QString decode(const QByteArray &bytes);

} // namespace cp1252
