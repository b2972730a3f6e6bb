// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 by hand: Qt's own converters know Latin-1 but not this code page.
#include "rules/codepage1252.h"

#include <algorithm>
#include <array>

namespace cp1252 {

namespace {

// Bytes 80..9F. The rest of the page is Latin-1. The five undefined bytes keep the control
// character of their own value so that any file decodes and encodes back unchanged.
constexpr std::array<char16_t, 32> High = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// The byte for a code point, or '?' when the page has none.
char byteFor(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

bool canEncode(QChar c)
{
    // The five undefined bytes decode to the control characters of their values only so that
    // any file survives unchanged: those controls are no more in the page than the others of
    // 80 to 9F, which the table holds none of.
    const char32_t u = c.unicode();
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) ||
           (u > 0x9F && std::find(High.begin(), High.end(), char16_t(u)) != High.end());
}

QString firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (canEncode(c))
            continue;
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return QString();
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is a pair of surrogates and becomes one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(byteFor(c.unicode()));
    }
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(u >= 0x80 && u < 0xA0 ? QChar(High[u - 0x80]) : QChar(char16_t(u)));
    }
    return text;
}

} // namespace cp1252
