// The one check behind every window's layout table: a named control of the client area stands
// at its place in twips, 15 twips to the pixel at 96 dpi.
#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "platform/form.h"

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
