// SPDX-License-Identifier: GPL-3.0-or-later
// The Verorez button's movement: the direction draw, the wander step and the jump.
#include <QTest>
#include <cmath>

#include "rules/verorezrules.h"

using verorez::Position;

class TestVerorezRules : public QObject
{
    Q_OBJECT
private slots:
    void directionOf_data();
    void directionOf();
    void wander_data();
    void wander();
    void wanderFollowsTheEdgeSequence();
    void jump_data();
    void jump();
};

// Each row pairs a draw r with the integer nearest to 5r, so draws from 0 up to just below 1 give
// directions 0 to 5, and the ties show the rounding going to the even neighbour.
void TestVerorezRules::directionOf_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("d");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("0.1 (0.5 goes to even 0)") << 0.1f << 0;
    QTest::newRow("0.3 (1.5 goes to even 2)") << 0.3f << 2;
    QTest::newRow("0.5 (2.5 goes to even 2)") << 0.5f << 2;
    // 5 × 0.5000001 is about 2.5000005, no longer a tie, so it rounds up to 3 where 0.5 itself
    // stays at 2.
    QTest::newRow("just above 0.5") << 0.5000001f << 3;
    QTest::newRow("0.7 (3.5 goes to even 4)") << 0.7f << 4;
    QTest::newRow("0.9 (4.5 goes to even 4)") << 0.9f << 4;
    // 5 × 0.99999994 is just under 5 and rounds to 5, the highest direction a draw in [0, 1) can
    // give.
    QTest::newRow("largest draw below 1") << 0.99999994f << 5;
}

// The direction of a draw is the nearest integer to 5r, ties to even.
void TestVerorezRules::directionOf()
{
    QFETCH(float, r);
    QFETCH(int, d);
    QCOMPARE(verorez::directionOf(r), d);
}

// Every move is 275 on an axis: a draw above 0.5 adds 275, and a draw of 0.5 or less subtracts it,
// e.g. 4680 with r1 = 0.7 goes to 4955.
void TestVerorezRules::wander_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("toLeft");
    QTest::addColumn<float>("toTop");
    QTest::newRow("free: right and up") << 4680.f << 3120.f << 0.7f << 0.2f << 4955.f << 2845.f;
    QTest::newRow("free: back left and down")
        << 4955.f << 2845.f << 0.1f << 0.9f << 4680.f << 3120.f;
    QTest::newRow("r = 0.5 moves left and up")
        << 4680.f << 3120.f << 0.5f << 0.5f << 4405.f << 2845.f;
    // 395 on either axis counts as inside, so the free diagonal still applies there and may carry
    // the button below it, here to 120.
    QTest::newRow("left 395 is inside") << 395.f << 3000.f << 0.1f << 0.9f << 120.f << 3275.f;
    QTest::newRow("top 395 is inside") << 3000.f << 395.f << 0.9f << 0.1f << 3275.f << 120.f;
    QTest::newRow("left 8125 steps right to 8400")
        << 8125.f << 3000.f << 0.9f << 0.9f << 8400.f << 3275.f;
    QTest::newRow("top 7525 steps down to 7800")
        << 3000.f << 7525.f << 0.9f << 0.9f << 3275.f << 7800.f;
    // Below 395 or above the far bound (8125 for left, 7525 for top), only that axis moves, by 275
    // back inward, whatever the draws say; the other axis keeps its value.
    QTest::newRow("left below 395 is pushed right only")
        << 394.f << 3000.f << 0.1f << 0.1f << 669.f << 3000.f;
    QTest::newRow("top below 395 is pushed down only")
        << 3000.f << 394.f << 0.9f << 0.9f << 3000.f << 669.f;
    QTest::newRow("left above 8125 is pushed left only")
        << 8126.f << 3000.f << 0.9f << 0.9f << 7851.f << 3000.f;
    QTest::newRow("top above 7525 is pushed up only")
        << 3000.f << 7526.f << 0.1f << 0.9f << 3000.f << 7251.f;
    // With both axes outside, only the first edge in the order left, top, right, bottom is
    // corrected on a tick, so 100, 100 becomes 375, 100.
    QTest::newRow("left before top") << 100.f << 100.f << 0.9f << 0.9f << 375.f << 100.f;
    QTest::newRow("top before right") << 8400.f << 120.f << 0.9f << 0.9f << 8400.f << 395.f;
    QTest::newRow("right once top is inside") << 8400.f << 395.f << 0.9f << 0.9f << 8125.f << 395.f;
    QTest::newRow("right before bottom") << 8400.f << 7800.f << 0.9f << 0.9f << 8125.f << 7800.f;
    // Fractions pass through unchanged: 4200.5 + 275 = 4475.5.
    QTest::newRow("fractional position")
        << 4200.5f << 1950.25f << 0.9f << 0.1f << 4475.5f << 1675.25f;
}

// One wander tick: edges push back on one axis in a fixed order, elsewhere a random diagonal.
void TestVerorezRules::wander()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, toLeft);
    QFETCH(float, toTop);
    const Position to = verorez::wander({left, top}, r1, r2);
    QCOMPARE(to.left, toLeft);
    QCOMPARE(to.top, toTop);
}

// From Left 100, Top 100 the button is pushed in Left first, then Top, then it moves freely.
void TestVerorezRules::wanderFollowsTheEdgeSequence()
{
    Position p{100, 100};
    // 375 is still below 395, so left is pushed twice (100, 375, 650) before top gets the same two
    // pushes, and only then does 0.9, 0.9 move both axes: 650 + 275 = 925.
    const QList<Position> expected = {{375, 100}, {650, 100}, {650, 375}, {650, 650}, {925, 925}};
    for (const Position &want : expected) {
        p = verorez::wander(p, 0.9f, 0.9f);
        QCOMPARE(p.left, want.left);
        QCOMPARE(p.top, want.top);
    }
}

// The jump ignores the current place, so the rows hold only the two draws and the expected
// products.
void TestVerorezRules::jump_data()
{
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    // 0.5 × 8400 = 4200 and 0.25 × 7800 = 1950.
    QTest::newRow("0.5, 0.25") << 0.5f << 0.25f << 4200.f << 1950.f;
    QTest::newRow("zero") << 0.f << 0.f << 0.f << 0.f;
    // Single-precision products, not cut to whole twips.
    QTest::newRow("fractions") << 0.123456f << 0.654321f << 0.123456f * 8400.f
                               << 0.654321f * 7800.f;
    QTest::newRow("largest draw") << 0.99999994f << 0.99999994f << 0.99999994f * 8400.f
                                  << 0.99999994f * 7800.f;
}

// A hit puts the button at r1 * 8400, r2 * 7800, whatever its place before.
void TestVerorezRules::jump()
{
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, left);
    QFETCH(float, top);
    const Position to = verorez::jump(r1, r2);
    QCOMPARE(to.left, left);
    QCOMPARE(to.top, top);
    // Every jump must land strictly inside the jump area, even for the largest draw below 1.
    QVERIFY(to.left < verorez::JumpWidth && to.top < verorez::JumpHeight);
    // Only the fractions row is checked for a fractional result, proving the product is not
    // rounded to a whole number.
    if (QByteArray(QTest::currentDataTag()) == "fractions")
        QVERIFY(to.left != std::floor(to.left));
}

// No QApplication is created, so the movement rules run without any GUI objects.
QTEST_APPLESS_MAIN(TestVerorezRules)
#include "tst_verorezrules.moc"
