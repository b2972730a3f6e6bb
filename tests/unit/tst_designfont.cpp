// SPDX-License-Identifier: GPL-3.0-or-later
// The named fonts and their stand-ins: built into the program, or, in a build made with
// VEROREZ_SYSTEM_FONTS, the same fonts installed from Debian's packages and found through
// fontconfig. This file is built both ways (see tests/CMakeLists.txt).
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

#include "forms/designfont.h"

#ifndef VEROREZ_EXPECT_SYSTEM_FONTS
#define VEROREZ_EXPECT_SYSTEM_FONTS 0
#endif

namespace {

constexpr bool SystemFonts = VEROREZ_EXPECT_SYSTEM_FONTS;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a name record (Windows, Unicode) of an OpenType "name" table, or an empty text.
QString nameRecord(const QByteArray &table, quint16 nameId)
{
    const auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const int count = u16(2);
    const qsizetype strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype rec = 6 + 12 * i;
        if (u16(rec) != 3 || u16(rec + 2) != 1 || u16(rec + 6) != nameId)
            continue;
        const qsizetype length = u16(rec + 8);
        const qsizetype at = strings + u16(rec + 10);
        if (at + length > table.size())
            return {};
        QString text;
        for (qsizetype k = 0; k + 1 < length; k += 2)
            text.append(QChar(u16(at + k)));
        return text;
    }
    return {};
}

QString sourceFont(const QString &file)
{
    return QFINDTESTDATA(u"../../assets/fonts/"_qs + file);
}

} // namespace

class TestDesignFont : public QObject
{
    Q_OBJECT

private slots:
    void standIn_data();
    void standIn();
    void installedNamedFontWins();
    void creditsQuoteEveryFont_data();
    void creditsQuoteEveryFont();
};

void TestDesignFont::standIn_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("package");
    QTest::newRow("Comic Sans MS")
        << u"Comic Sans MS"_qs << true << u"ComicNeue-Bold.otf"_qs << u"fonts-comic-neue"_qs;
    QTest::newRow("Balloon Bd BT") << u"Balloon Bd BT"_qs << false
                                   << u"LobsterTwo-BoldItalic.otf"_qs << u"fonts-lobstertwo"_qs;
    QTest::newRow("Zurich Blk BT")
        << u"Zurich Blk BT"_qs << false << u"Inter-Black.otf"_qs << u"fonts-inter"_qs;
    QTest::newRow("Zurich Blk BT bold")
        << u"Zurich Blk BT"_qs << true << u"Inter-Black.otf"_qs << u"fonts-inter"_qs;
    QTest::newRow("AdLib BT") << u"AdLib BT"_qs << false << u"CabinSketch-Regular.ttf"_qs
                              << u"fonts-cabinsketch"_qs;
}

// A named font that is not installed is drawn in its stand-in's very face (not a fallback nor a
// sibling style of the stand-in's family), whether the face is built in or installed.
void TestDesignFont::standIn()
{
    QFETCH(QString, named);
    QFETCH(bool, bold);
    QFETCH(QString, file);
    QFETCH(QString, package);
    if (QFontDatabase::families().contains(named))
        QSKIP("the named font itself is installed here");

    const bool builtIn = QFile::exists(u":/fonts/"_qs + file);
    QCOMPARE(builtIn, !SystemFonts);

    const QString source = sourceFont(file);
    QVERIFY2(!source.isEmpty(), "cannot find the font in the source tree");
    const QRawFont expected(readAll(source), 20);
    QVERIFY(expected.isValid());

    const QFont font = designfont::font(named, 20, bold);
    const QRawFont drawn = QRawFont::fromFont(font);
    if (SystemFonts)
        QVERIFY2(
            QFontDatabase::families().contains(font.family()),
            qPrintable(u"fontconfig does not know %1: install %2"_qs.arg(font.family(), package)));
    QVERIFY(drawn.isValid());
    const QString face = drawn.familyName() + u' ' + drawn.styleName();
    QVERIFY2(drawn.fontTable("name") == expected.fontTable("name"),
             qPrintable(u"drawn in %1, not in %2"_qs.arg(face, file)));
}

// Where the named font itself is installed, it is used and not its stand-in.
void TestDesignFont::installedNamedFontWins()
{
    const QString installed = QFontDatabase::families().value(0);
    QVERIFY(!installed.isEmpty());
    QCOMPARE(designfont::font(installed, 12).family(), installed);
    QVERIFY(designfont::substituteFamily(u"No Such Font"_qs).isEmpty());
}

void TestDesignFont::creditsQuoteEveryFont_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"ComicNeue-Bold.otf", "LobsterTwo-BoldItalic.otf", "Inter-Black.otf",
                             "CabinSketch-Regular.ttf", "CabinSketch-Bold.ttf"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// The credits installed with the program name every font file and quote its copyright notice
// as the file states it, so that replacing a font without its credits fails here.
void TestDesignFont::creditsQuoteEveryFont()
{
    QFETCH(QString, file);
    const QString creditsPath = sourceFont(u"CREDITS"_qs);
    QVERIFY2(!creditsPath.isEmpty(), "cannot find assets/fonts/CREDITS");
    const QString credits = QString::fromUtf8(readAll(creditsPath));
    const QRawFont font(readAll(sourceFont(file)), 12);
    QVERIFY(font.isValid());
    const QString copyright = nameRecord(font.fontTable("name"), 0);
    QVERIFY(!copyright.isEmpty());
    QVERIFY2(credits.contains(file), qPrintable(file));
    QVERIFY2(credits.contains(copyright), qPrintable(copyright));
}

QTEST_MAIN(TestDesignFont)
#include "tst_designfont.moc"
