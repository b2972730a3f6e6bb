// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, 1/1440 inch: the unit every window lays out its controls in.
#pragma once

class QWidget;

namespace twips {

constexpr int PerInch = 1440;

// Logical pixels for a length in twips: twips * logicalDpi / 1440, rounded.
int toPixels(double twips, int logicalDpi);
int toPixels(double twips, const QWidget *widget);

// Places a control at a twips rectangle of its parent's client area.
void place(QWidget *widget, double left, double top, double width, double height);

} // namespace twips
