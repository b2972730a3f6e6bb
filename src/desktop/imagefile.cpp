// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/imagefile.h"

#include <QImageReader>

namespace imagefile {

QImage read(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    // Guessing stays off, so only the named format is tried; a mismatch gives a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace imagefile
