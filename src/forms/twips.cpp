// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to logical pixels; Qt's device pixel ratio takes it on to device pixels.
#include "forms/twips.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace twips {
namespace {

// Dynamic properties, so that a window and its controls carry them without a common base.
constexpr char ScaleProperty[] = "verorezLayoutScale";
constexpr char RectProperty[] = "verorezTwipsRect";

} // namespace

int toPixels(double twips, int logicalDpi, double scale)
{
    return static_cast<int>(std::lround(twips * logicalDpi / PerInch * scale));
}

int toPixels(double twips, const QWidget *widget)
{
    return toPixels(twips, widget->logicalDpiX(), layoutScale(widget));
}

double layoutScale(const QWidget *widget)
{
    const QVariant scale = widget->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

void setLayoutScale(QWidget *window, double scale)
{
    window->setProperty(ScaleProperty, scale);
}

double fitScale(QSize layout, QMargins chrome, QSize area)
{
    if (layout.isEmpty())
        return 1.0;
    const double across = double(area.width() - chrome.left() - chrome.right()) / layout.width();
    const double down = double(area.height() - chrome.top() - chrome.bottom()) / layout.height();
    // A screen smaller than the frame itself still gets a layout, however small.
    return std::clamp(std::min(across, down), 0.05, 1.0);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setProperty(RectProperty, QRectF(left, top, width, height));
    place(widget);
}

bool place(QWidget *widget)
{
    const QVariant stored = widget->property(RectProperty);
    if (!stored.isValid())
        return false;
    const QRectF r = stored.toRectF();
    const int dpi = widget->logicalDpiX();
    const double scale = layoutScale(widget);
    widget->setGeometry(toPixels(r.left(), dpi, scale), toPixels(r.top(), dpi, scale),
                        toPixels(r.width(), dpi, scale), toPixels(r.height(), dpi, scale));
    return true;
}

} // namespace twips
