// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, 1/1440 inch: the unit every window lays out its controls in.
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace twips {

constexpr int PerInch = 1440;

// Logical pixels for a length in twips: twips * logicalDpi / 1440 * scale, rounded.
int toPixels(double twips, int logicalDpi, double scale = 1.0);
// The same in the widget's window, with that window's layout scale.
int toPixels(double twips, const QWidget *widget);

// The factor by which a window's whole layout is drawn: 1 as designed, less where the screen is
// too small for it. Kept on the window; every control in it reads it from there.
double layoutScale(const QWidget *widget);
void setLayoutScale(QWidget *window, double scale);

// The one factor that fits a client area of `layout` logical pixels, with `chrome` around it
// (the window's frame and its menu bar, which keep their size), into `area`: 1 where it fits,
// so that a layout that fits is never touched; never above 1.
double fitScale(QSize layout, QMargins chrome, QSize area);

// Places a control at a twips rectangle of its parent's client area, and remembers it, so that
// place(widget) can place it again when the window's layout scale changes.
void place(QWidget *widget, double left, double top, double width, double height);
// Places a control again at the twips rectangle it was last placed at; false if it has none.
bool place(QWidget *widget);

} // namespace twips
