// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as text, the 16-bit score and the random source: the rules' arithmetic.
#include <QTest>
#include <limits>

#include "rules/numtext.h"
#include "rules/randomsource.h"

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void textToNumber_data();
    void textToNumber();
    void wholeNumberText_data();
    void wholeNumberText();
    void toInt16_data();
    void toInt16();
    void randomSourceIsFixedAndBelowOne();
};

void TestNumbers::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("60") << u"60"_qs << 60.0 << true;
    QTest::newRow("0") << u"0"_qs << 0.0 << true;
    QTest::newRow("blanks around") << u" 42 "_qs << 42.0 << true;
    QTest::newRow("fraction") << u"2.5"_qs << 2.5 << true;
    QTest::newRow("empty") << QString() << 0.0 << false;
    QTest::newRow("a word") << u"Name1"_qs << 0.0 << false;
    QTest::newRow("infinite") << u"1e999"_qs << 0.0 << false;
}

// Text that is not a number reads as 0 and says so.
void TestNumbers::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, ok);
    bool converted = !ok;
    QCOMPARE(numtext::toDouble(text, &converted), value);
    QCOMPARE(converted, ok);
}

void TestNumbers::wholeNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("59") << 59.0 << u"59"_qs;
    QTest::newRow("0") << 0.0 << u"0"_qs;
    QTest::newRow("negative zero") << -0.0 << u"0"_qs;
    QTest::newRow("negative") << -3.0 << u"-3"_qs;
    QTest::newRow("large") << 40000.0 << u"40000"_qs;
}

// Whole numbers are written with no point, blanks, sign or leading zeros.
void TestNumbers::wholeNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numtext::fromWhole(value), text);
}

void TestNumbers::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("17") << 17.0 << 17;
    QTest::newRow("2.5 to even") << 2.5 << 2;
    QTest::newRow("3.5 to even") << 3.5 << 4;
    QTest::newRow("-2.5 to even") << -2.5 << -2;
    QTest::newRow("32767") << 32767.0 << 32767;
    QTest::newRow("saturates high") << 32768.0 << 32767;
    QTest::newRow("saturates very high") << 1e300 << 32767;
    QTest::newRow("saturates low") << -40000.0 << -32768;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

// Score is a 16-bit integer: halves go to even and nothing overflows.
void TestNumbers::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(int(numtext::toInt16(value)), result);
}

// Never seeded: two sources give the same sequence, always in [0, 1), and it is the sequence
// every run has drawn so far: a change of generator would move the button along another path.
void TestNumbers::randomSourceIsFixedAndBelowOne()
{
    FixedStateRandom a, b;
    // The first draws: the top 24 bits of the Mersenne Twister's first outputs in its default
    // state (3499211612, 581869302, 3890346734, ...), over 2^24.
    FixedStateRandom pinned;
    for (const float expected : {0x1.a12376p-1f, 0x1.1574fp-3f, 0x1.cfc3f4p-1f, 0x1.ab863ep-1f})
        QCOMPARE(pinned.next(), expected);
    bool varied = false;
    float first = a.next();
    QCOMPARE(b.next(), first);
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        QCOMPARE(b.next(), x);
        QVERIFY(x >= 0.0f && x < 1.0f);
        varied = varied || x != first;
    }
    QVERIFY(varied);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
