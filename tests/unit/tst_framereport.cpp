// SPDX-License-Identifier: GPL-3.0-or-later
// A window manager's report of a window's frame across the screen's width: the splash takes a
// report only where it can be a frame, one that leaves more than half the screen inside it.
#include <QMargins>
#include <QSize>
#include <QTest>
#include <optional>

#include "system/x11window.h"

class TestFrameReport : public QObject
{
    Q_OBJECT
private slots:
    void acrossTheWidth_data();
    void acrossTheWidth();
};

void TestFrameReport::acrossTheWidth_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("inside"); // empty: the report is not taken
    QTest::newRow("half the screen wide, on one side") << QMargins(640, 0, 0, 0) << QSize();
    QTest::newRow("half the screen wide, both sides") << QMargins(320, 20, 320, 0) << QSize();
    QTest::newRow("just under half as wide") << QMargins(320, 20, 319, 0) << QSize(641, 1004);
}

void TestFrameReport::acrossTheWidth()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, inside);
    const std::optional<QSize> got = x11::insideOfFrame(QSize(1280, 1024), frame);
    QCOMPARE(got.value_or(QSize()), inside);
}

QTEST_GUILESS_MAIN(TestFrameReport)
#include "tst_framereport.moc"
