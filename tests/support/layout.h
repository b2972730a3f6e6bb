// SPDX-License-Identifier: GPL-3.0-or-later
// The one check behind every window's layout table: a named control of the client area stands
// at its place in twips, 15 twips to the pixel at 96 dpi.
#pragma once

#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "forms/form.h"

inline void verifyPlaceInTwips(const Form &form, const QString &name, const QRect &twips)
{
    const auto found = form.client()->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.first();
    QCOMPARE(control->logicalDpiX(), 96);
    auto px = [](int t) {
        return static_cast<int>(std::lround(t / 15.0));
    };
    QCOMPARE(control->geometry(),
             QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
}

// A button drawn in its own colour has a flat face: every pixel between its edge and its caption
// is that colour, with no shading from top to bottom.
inline void verifyFlatFace(QWidget *button, const QColor &colour)
{
    const QImage face = button->grab().toImage();
    QVERIFY(face.width() > 16 && face.height() > 8);
    const qreal ratio = face.devicePixelRatio();
    for (int y = qRound(3 * ratio); y < face.height() - qRound(3 * ratio); ++y) {
        for (int x : {qRound(3 * ratio), face.width() - 1 - qRound(3 * ratio)}) {
            if (face.pixelColor(x, y) != colour)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(face.pixelColor(x, y).name(), colour.name())));
        }
    }
}
