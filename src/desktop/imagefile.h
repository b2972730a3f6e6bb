// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures read from the program's resources.
#pragma once

#include <QImage>
#include <QString>

namespace imagefile {

// Reads a picture in the named format ("BMP", "ICO"). Qt's own readers are used where they can,
// and otherwise only the plugin for that format: left to guess, or even told the format, Qt
// loads and asks every image plugin, which costs start-up time and memory. A null image when
// the picture cannot be read.
QImage read(const QString &path, const char *format);

} // namespace imagefile
