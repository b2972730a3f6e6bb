// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to logical pixels; Qt's device pixel ratio takes it on to device pixels.
#include "forms/twips.h"

#include <QWidget>
#include <cmath>

namespace twips {

int toPixels(double twips, int logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / PerInch));
}

int toPixels(double twips, const QWidget *widget)
{
    return toPixels(twips, widget->logicalDpiX());
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    const int dpi = widget->logicalDpiX();
    widget->setGeometry(toPixels(left, dpi), toPixels(top, dpi), toPixels(width, dpi),
                        toPixels(height, dpi));
}

} // namespace twips
