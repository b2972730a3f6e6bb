// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 code page: the high-score file's texts go through it both ways.
#include <QSet>
#include <QTest>
#include <iconv.h>

#include "rules/codepage1252.h"

// Qt Test runs each private slot as a test function; a slot named X_data fills the table of rows,
// and X then runs once per row, reading the row's columns with QFETCH.
class TestCodepage1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvivesTheRoundTrip();
    void agreesWithTheSystemConverter();
    void mapping_data();
    void mapping();
    void unmappable_data();
    void unmappable();
};

// Decodes all 256 byte values at once and needs 256 distinct characters back. This only holds if
// the five undefined bytes also decode to characters of their own, and if encode turns that text
// back into the same bytes.
void TestCodepage1252::everyByteSurvivesTheRoundTrip()
{
    QByteArray all;
    // On platforms where char is signed, bytes from 0x80 up become negative chars, but the cast
    // keeps their bit pattern, so the array holds 0x00 to 0xFF in order.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    // One distinct character per byte, none of them a replacement character.
    QSet<QChar> seen;
    for (const QChar c : text) {
        QVERIFY(c != QChar::ReplacementCharacter);
        seen.insert(c);
    }
    // 256 distinct characters mean no two bytes decode alike, so decode is one-to-one, and the
    // next line checks that encode undoes it.
    QCOMPARE(seen.size(), 256);
    QCOMPARE(cp1252::encode(text), all);
}

// Every byte from 80 to FF means what the C library's own CP1252 converter says it means (the
// five bytes the code page leaves undefined aside): a swapped pair in our table cannot hide.
void TestCodepage1252::agreesWithTheSystemConverter()
{
    // Converts CP1252 bytes to UTF-16LE. If the C library has no such converter, iconv_open
    // returns (iconv_t)-1 and the test fails with a message instead of skipping.
    const iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    QVERIFY2(cd != iconv_t(-1), "the C library has no CP1252 converter");
    int compared = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        char in = static_cast<char>(b);
        // Room for two UTF-16 units, though each byte is expected to give exactly one.
        char16_t out[2] = {};
        char *inPtr = &in, *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        // iconv advances inPtr and outPtr and counts down inLeft and outLeft. It returns
        // size_t(-1) on error, and the failure message names the byte in hex, such as "9f".
        QVERIFY2(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1),
                 qPrintable(QString::number(b, 16)));
        // One unit written means outLeft fell from 4 to 2, so 4 - 2 equals sizeof(char16_t).
        QCOMPARE(sizeof out - outLeft, sizeof(char16_t));
        const QByteArray byte(1, static_cast<char>(b));
        QCOMPARE(cp1252::decode(byte), QString(QChar(out[0])));
        QCOMPARE(cp1252::encode(QString(QChar(out[0]))), byte);
        ++compared;
    }
    iconv_close(cd);
    // 0x80 to 0xFF is 128 bytes, and skipping five leaves 123, so a loop that ended early would
    // fail here.
    QCOMPARE(compared, 128 - 5);
}

// The rows sit at the edges of the ranges: both ends of ASCII, each undefined byte (which decodes
// to the code point of the same number, 0x81 to U+0081), the first and last of the 0x80 to 0x9F
// block, and 0xA0 and 0xFF, where byte and code point agree.
void TestCodepage1252::mapping_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("character");

    QTest::newRow("ASCII letter") << 0x41 << QStringLiteral("A");
    QTest::newRow("NUL") << 0x00 << QString(QChar(0));
    QTest::newRow("DEL") << 0x7F << QString(QChar(0x7F));
    QTest::newRow("euro") << 0x80 << QStringLiteral("\u20AC");
    QTest::newRow("undefined 81") << 0x81 << QString(QChar(0x81));
    QTest::newRow("low quote") << 0x82 << QStringLiteral("\u201A");
    QTest::newRow("S caron") << 0x8A << QStringLiteral("\u0160");
    QTest::newRow("undefined 8D") << 0x8D << QString(QChar(0x8D));
    QTest::newRow("Z caron") << 0x8E << QStringLiteral("\u017D");
    QTest::newRow("undefined 8F") << 0x8F << QString(QChar(0x8F));
    QTest::newRow("undefined 90") << 0x90 << QString(QChar(0x90));
    QTest::newRow("left single quote") << 0x91 << QStringLiteral("\u2018");
    QTest::newRow("em dash") << 0x97 << QStringLiteral("\u2014");
    QTest::newRow("trade mark") << 0x99 << QStringLiteral("\u2122");
    QTest::newRow("undefined 9D") << 0x9D << QString(QChar(0x9D));
    QTest::newRow("Y diaeresis") << 0x9F << QStringLiteral("\u0178");
    QTest::newRow("no-break space") << 0xA0 << QStringLiteral("\u00A0");
    QTest::newRow("e acute") << 0xE9 << QStringLiteral("\u00E9");
    QTest::newRow("y diaeresis") << 0xFF << QStringLiteral("\u00FF");
}

void TestCodepage1252::mapping()
{
    QFETCH(int, byte);
    QFETCH(QString, character);
    const QByteArray bytes(1, static_cast<char>(byte));
    QCOMPARE(cp1252::decode(bytes), character);
    QCOMPARE(cp1252::encode(character), bytes);
}

void TestCodepage1252::unmappable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first"); // the first character the page cannot hold

    QTest::newRow("Greek") << QStringLiteral("\u03A9mega") << QByteArray("?mega") << u"\u03A9"_qs;
    QTest::newRow("CJK") << QStringLiteral("a\u4E2Db") << QByteArray("a?b") << u"\u4E2D"_qs;
    QTest::newRow("A macron, just above Latin-1")
        << QStringLiteral("\u0100") << QByteArray("?") << u"\u0100"_qs;
    // The C1 controls the page puts printable characters on are not themselves in it.
    QTest::newRow("C1 control 80")
        << QString(QChar(0x80)) << QByteArray("?") << QString(QChar(0x80));
    QTest::newRow("C1 control 9F")
        << QString(QChar(0x9F)) << QByteArray("?") << QString(QChar(0x9F));
    // U+1F600 takes two UTF-16 units, but it is one character: it yields a single '?', and
    // firstUnencodable returns both units.
    QTest::newRow("emoji is one character")
        << QStringLiteral("x\U0001F600y") << QByteArray("x?y") << u"\U0001F600"_qs;
    // A high surrogate with no low one after it still gives exactly one '?', and the z that
    // follows survives.
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + u'z' << QByteArray("?z") << QString(QChar(0xD800));
    // Here ë becomes 0xEB and € becomes 0x80, while → and ж each become '?'. The arrow is reported
    // because it comes first. The literal is split after \x80 because a hex escape would otherwise
    // swallow the following "5".
    QTest::newRow("mixed") << QStringLiteral("Zo\u00EB \u20AC5 \u2192\u0436")
                           << QByteArray("Zo\xEB \x80"
                                         "5 ??")
                           << u"\u2192"_qs;
    // When every character fits, firstUnencodable gives an empty string.
    QTest::newRow("all in the page") << QStringLiteral("Zo\u00EB \u20AC5")
                                     << QByteArray("Zo\xEB \x80"
                                                   "5")
                                     << QString();
}

void TestCodepage1252::unmappable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first);
    QCOMPARE(cp1252::encode(text), bytes);
    QCOMPARE(cp1252::firstUnencodable(text), first);
}

// Creates a QCoreApplication and no GUI, then runs every slot.
QTEST_GUILESS_MAIN(TestCodepage1252)
#include "tst_codepage1252.moc"
