// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a Wayland compositor answers, asked before the program starts Qt on it.
#pragma once

class QByteArray;

namespace wayland {

// Whether a compositor accepts a connection on the socket at this path.
bool compositorListens(const QByteArray &path);

} // namespace wayland
