// SPDX-License-Identifier: GPL-3.0-or-later
// System colours by index, resolved against the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace syscolor {

enum Index {
    Desktop = 0x01,
    WindowText = 0x08,
    ButtonShadow = 0x10,
    ButtonText = 0x12,
};

// The colour of a system-colour index in the given palette (the application's by default).
QColor color(int index, const QPalette &palette);
QColor color(int index);

} // namespace syscolor
