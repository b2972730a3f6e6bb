// SPDX-License-Identifier: GPL-3.0-or-later
// System colours mapped onto Qt's palette roles so that they follow the desktop's scheme.
#include "platform/syscolors.h"

#include <QGuiApplication>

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
        // follows it; where a light scheme makes it pale, fall back to black so that the green
        // counter text on it stays legible.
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

} // namespace syscolor
