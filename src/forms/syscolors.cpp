// SPDX-License-Identifier: GPL-3.0-or-later
// System colours mapped onto Qt's palette roles so that they follow the desktop's scheme.
#include "forms/syscolors.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace syscolor {

QColor color(int index, const QPalette &palette)
{
    switch (index) {
    case ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case ButtonShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case Desktop: {
        // Qt has no role for the desktop. The scheme's shadow colour is the nearest thing that
        // follows it, where it is dark as a desktop is; a grey or pale one (Qt's own palette
        // has a mid grey) is no desktop, and the boxes keep the black they were drawn with.
        const QColor shadow = palette.color(QPalette::Active, QPalette::Shadow);
        return shadow.lightnessF() <= 0.3 ? shadow : QColor(Qt::black);
    }
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

QColor color(int index)
{
    return color(index, QGuiApplication::palette());
}

namespace {

double luminance(const QColor &c)
{
    auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

QColor classic(int index)
{
    return index == ButtonShadow ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleWith(int index, const QColor &fixed, const QPalette &palette)
{
    const QColor scheme = color(index, palette);
    return contrast(scheme, fixed) >= LegibleContrast ? scheme : classic(index);
}

QColor legibleWith(int index, const QColor &fixed)
{
    return legibleWith(index, fixed, QGuiApplication::palette());
}

} // namespace syscolor
