// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's logo and the program icon, drawn with QPainter.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

// One piece of the splash logo and where the splash window shows it, in window pixels.
struct LogoPiece
{
    const char *fileName;
    QRect box;
};

// Back to front: each piece is drawn over the ones before it.
inline constexpr std::array<LogoPiece, 3> kLogoPieces{{
    {"logo1.bmp", QRect(280, 160, 100, 150)},
    {"logo2.bmp", QRect(376, 168, 150, 150)},
    {"logotext.bmp", QRect(240, 280, 300, 50)},
}};

// The splash window's client area, which the logo is laid out on.
inline constexpr QSize kSplashClient{792, 573};

// Piece `index` of the logo on black, at its box's size times `scale` (1, or 2 for the variant
// that screens of twice the pixel density show). Whatever part of the box a later piece covers
// is left black, so that every piece shows whole once all three are up.
QImage drawLogoPiece(int index, const QString &wordMarkFamily, int scale = 1);

// The program icon at `side` x `side` pixels with a transparent background; it is designed on a
// 32-pixel grid, so that the smallest size stays crisp.
QImage drawIcon(int side);
