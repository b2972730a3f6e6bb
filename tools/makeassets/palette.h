// SPDX-License-Identifier: GPL-3.0-or-later
// Colour reduction for the palette formats the game ships (8-bit BMP pieces, a 16-colour icon).
#pragma once

#include <QImage>

// Reduces an opaque picture to an indexed one of at most `colours` entries. Pure black always
// gets an entry of its own, index 0, and every pure black pixel keeps it: the logo pieces rely on
// their hidden parts staying exactly the window colour. The palette is chosen by median cut and
// then refined by a few rounds of k-means; pixels take the nearest entry without dithering,
// which would only add noise at these small sizes.
QImage reduceColours(const QImage &picture, int colours);
