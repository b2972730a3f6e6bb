// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pictures and sound cues: the formats that the splash window, the icon theme and
// QSoundEffect rely on, and the way the three logo pieces fit together on the splash window.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

quint32 le16(const QByteArray &bytes, qsizetype at)
{
    return quint32(uchar(bytes.at(at))) | quint32(uchar(bytes.at(at + 1))) << 8;
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Where the splash window places each piece, in twips; 15 twips make a pixel.
QRect twipsBox(int left, int top, int widthPx, int heightPx)
{
    return QRect(left / 15, top / 15, widthPx, heightPx);
}

struct Piece
{
    QString resource;
    QRect box;
};

// Back to front, as the splash window stacks them.
const Piece kLogo1{u":/images/logo1.bmp"_qs, twipsBox(4200, 2400, 100, 150)};
const Piece kLogo2{u":/images/logo2.bmp"_qs, twipsBox(5640, 2520, 150, 150)};
const Piece kLogoText{u":/images/logotext.bmp"_qs, twipsBox(3600, 4200, 300, 50)};

bool isBlack(QRgb px)
{
    return qRed(px) == 0 && qGreen(px) == 0 && qBlue(px) == 0;
}

// The parts of a mono 16-bit PCM WAV that the checks need; `error` says what is wrong otherwise.
struct Wav
{
    quint32 format = 0;
    quint32 channels = 0;
    quint32 rate = 0;
    quint32 bits = 0;
    quint32 blockAlign = 0;
    QList<qint16> samples;
    QString error;
};

Wav parseWav(const QByteArray &bytes)
{
    Wav wav;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wav.error = u"not a RIFF/WAVE file"_qs;
        return wav;
    }
    if (le32(bytes, 4) != quint32(bytes.size() - 8))
        wav.error = u"RIFF size does not match the file"_qs;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(size) > bytes.size()) {
            wav.error = u"chunk %1 runs past the end"_qs.arg(QString::fromLatin1(id));
            return wav;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = le16(bytes, body);
            wav.channels = le16(bytes, body + 2);
            wav.rate = le32(bytes, body + 4);
            wav.blockAlign = le16(bytes, body + 12);
            wav.bits = le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < qsizetype(size); i += 2)
                wav.samples.append(qint16(le16(bytes, body + i)));
            haveData = true;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    if (!haveFormat || !haveData)
        wav.error = u"missing fmt or data chunk"_qs;
    return wav;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void logoPieces_data();
    void logoPieces();
    void hiddenPartsAreBlack_data();
    void hiddenPartsAreBlack();
    void previewShowsThePiecesInPlace();
    void finerPiecesMatchThePieces_data();
    void finerPiecesMatchThePieces();
    void programIcon();
    void themeIcons_data();
    void themeIcons();
    void soundCues_data();
    void soundCues();
};

void TestAssets::initTestCase()
{
    // The images are compiled into the core library, whose resources register themselves.
    QVERIFY2(QFile::exists(kLogo1.resource), "the asset resources are not linked in");
}

void TestAssets::logoPieces_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRegion>("visible"); // what no piece in front covers
    QTest::newRow("logo1") << kLogo1.resource << kLogo1.box
                           << QRegion(kLogo1.box).subtracted(kLogo2.box).subtracted(kLogoText.box);
    QTest::newRow("logo2") << kLogo2.resource << kLogo2.box
                           << QRegion(kLogo2.box).subtracted(kLogoText.box);
    QTest::newRow("logotext") << kLogoText.resource << kLogoText.box << QRegion(kLogoText.box);
}

// Each piece is a 256-colour bitmap of its box's exact size, and shows something where no other
// piece covers it.
void TestAssets::logoPieces()
{
    QFETCH(QString, resource);
    QFETCH(QRect, box);
    const QByteArray bytes = readAll(resource);
    QVERIFY2(bytes.size() > 54, "missing or truncated");
    QVERIFY(bytes.startsWith("BM"));
    QVERIFY(le32(bytes, 14) >= 40);                            // an info header, not a core one
    QCOMPARE(qint32(le32(bytes, 18)), box.width());            // width
    QCOMPARE(std::abs(qint32(le32(bytes, 22))), box.height()); // height, either row order
    QCOMPARE(le16(bytes, 28), 8u);                             // bits a pixel
    QCOMPARE(le32(bytes, 30), 0u);                             // uncompressed
    QVERIFY(le32(bytes, 46) <= 256);                           // colours in the table

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), box.size());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QVERIFY(image.colorCount() > 16 && image.colorCount() <= 256);

    QFETCH(QRegion, visible);
    qint64 area = 0;
    qint64 coloured = 0;
    for (const QRect &r : visible) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                ++area;
                coloured += !isBlack(image.pixel(x - box.left(), y - box.top()));
            }
        }
    }
    QVERIFY2(coloured * 10 >= area, "the piece is (nearly) blank where it shows");
}

void TestAssets::finerPiecesMatchThePieces_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("logo1") << kLogo1.resource;
    QTest::newRow("logo2") << kLogo2.resource;
    QTest::newRow("logotext") << kLogoText.resource;
}

// Each piece's twice-as-fine variant, which screens of twice the density show, is a 256-colour
// bitmap of twice its size holding the same picture: averaged down to the piece's size it
// differs from it by little on any pixel row, with the same black where a piece in front lies.
void TestAssets::finerPiecesMatchThePieces()
{
    QFETCH(QString, resource);
    const QImage piece = QImage(resource).convertToFormat(QImage::Format_RGB32);
    const QString fine = resource.left(resource.size() - 4) + u"@2x.bmp"_qs;
    const QImage twice = QImage::fromData(readAll(fine), "BMP");
    QCOMPARE(twice.format(), QImage::Format_Indexed8);
    QCOMPARE(twice.size(), piece.size() * 2);
    const QImage down = twice.convertToFormat(QImage::Format_RGB32)
                            .scaled(piece.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < piece.height(); ++y) {
        qint64 difference = 0;
        for (int x = 0; x < piece.width(); ++x) {
            const QRgb a = piece.pixel(x, y), b = down.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
        // On average less than 7.5% of the full range a pixel: edges differ, shapes do not (a
        // piece two pixels off its place differs by more, on some row).
        QVERIFY2(difference * 40 < qint64(piece.width()) * 3 * 255 * 3,
                 qPrintable(u"row %1 differs by %2"_qs.arg(y).arg(difference)));
    }
}

void TestAssets::hiddenPartsAreBlack_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<QRect>("backBox");
    QTest::addColumn<QRect>("frontBox");
    QTest::newRow("logo1 under logo2") << kLogo1.resource << kLogo1.box << kLogo2.box;
    QTest::newRow("logo1 under logotext") << kLogo1.resource << kLogo1.box << kLogoText.box;
    QTest::newRow("logo2 under logotext") << kLogo2.resource << kLogo2.box << kLogoText.box;
    // The finer pieces on a window of twice the pixels.
    auto fine = [](const Piece &p) {
        return p.resource.left(p.resource.size() - 4) + u"@2x.bmp"_qs;
    };
    auto twice = [](const QRect &r) {
        return QRect(r.topLeft() * 2, r.size() * 2);
    };
    QTest::newRow("logo1@2x under logo2") << fine(kLogo1) << twice(kLogo1.box) << twice(kLogo2.box);
    QTest::newRow("logo1@2x under logotext")
        << fine(kLogo1) << twice(kLogo1.box) << twice(kLogoText.box);
    QTest::newRow("logo2@2x under logotext")
        << fine(kLogo2) << twice(kLogo2.box) << twice(kLogoText.box);
}

// A piece further back must be plain black wherever a piece in front covers it: the front
// piece's black background would otherwise cut a hard edge through the back piece's drawing.
void TestAssets::hiddenPartsAreBlack()
{
    QFETCH(QString, back);
    QFETCH(QRect, backBox);
    QFETCH(QRect, frontBox);
    const QImage image(back);
    QCOMPARE(image.size(), backBox.size());
    const QRect hidden = backBox.intersected(frontBox);
    QVERIFY2(!hidden.isEmpty(), "the boxes are expected to overlap");
    for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
        for (int x = hidden.left(); x <= hidden.right(); ++x) {
            if (!isBlack(image.pixel(x - backBox.left(), y - backBox.top())))
                QFAIL(qPrintable(
                    u"colour under the front piece at window pixel %1,%2"_qs.arg(x).arg(y)));
        }
    }
}

// The reviewers' preview is the three pieces stacked in place on black; a stale one would show
// a logo that the game does not.
void TestAssets::previewShowsThePiecesInPlace()
{
    QImage composed(792, 573, QImage::Format_RGB32);
    composed.fill(Qt::black);
    QPainter p(&composed);
    for (const Piece *piece : {&kLogo1, &kLogo2, &kLogoText})
        p.drawImage(piece->box.topLeft(), QImage(piece->resource));
    p.end();
    const QImage preview =
        QImage(u":/images/logo-preview.png"_qs).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(preview.size(), composed.size());
    QVERIFY2(preview == composed, "logo-preview.png does not match the pieces");
}

// The window icon: one 32 x 32 picture of 16 colours whose AND mask makes its corners clear.
void TestAssets::programIcon()
{
    const QByteArray bytes = readAll(u":/images/verorez.ico"_qs);
    QVERIFY2(bytes.size() >= 6 + 16 + 40, "missing or truncated");
    QCOMPARE(le16(bytes, 0), 0u);
    QCOMPARE(le16(bytes, 2), 1u); // an icon, not a cursor
    QCOMPARE(le16(bytes, 4), 1u); // one image
    QCOMPARE(uchar(bytes.at(6)), uchar(32));
    QCOMPARE(uchar(bytes.at(7)), uchar(32));
    QCOMPARE(uchar(bytes.at(8)), uchar(16)); // colours
    QCOMPARE(le16(bytes, 12), 4u);           // bits a pixel
    const quint32 length = le32(bytes, 14);
    const quint32 offset = le32(bytes, 18);
    QCOMPARE(qsizetype(offset + length), bytes.size());
    QCOMPARE(le32(bytes, offset), 40u);
    QCOMPARE(le32(bytes, offset + 4), 32u);
    QCOMPARE(le32(bytes, offset + 8), 64u); // colour rows and mask rows
    QCOMPARE(le16(bytes, offset + 14), 4u);
    // Header, 16 palette entries, 4-bit colour rows, 1-bit mask rows.
    QCOMPARE(length, 40u + 16 * 4 + 32 * 16 + 32 * 4);

    const QImage icon = QImage::fromData(bytes, "ICO");
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    // Its mask follows the full-colour 32-pixel drawing: a pixel is clear where that drawing is
    // less than half covered, so both show the same shape.
    const QImage drawn(u":/images/verorez-32.png"_qs);
    QCOMPARE(drawn.size(), icon.size());
    QSet<QRgb> colours;
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb px = icon.pixel(x, y);
            const bool isClear = qAlpha(px) == 0;
            if (isClear != (qAlpha(drawn.pixel(x, y)) < 128))
                QFAIL(qPrintable(u"mask differs from verorez-32.png at %1,%2"_qs.arg(x).arg(y)));
            if (isClear)
                ++clear;
            else
                colours.insert(px);
        }
    }
    QVERIFY(clear > 0 && clear < 32 * 32);
    QVERIFY(colours.size() <= 16);
}

void TestAssets::themeIcons_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", side) << side;
}

// The icon theme sizes: square, of their nominal size, transparent around the drawing.
void TestAssets::themeIcons()
{
    QFETCH(int, side);
    const QImage icon(u":/images/verorez-%1.png"_qs.arg(side));
    QCOMPARE(icon.size(), QSize(side, side));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
}

void TestAssets::soundCues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("hit") << u"mcitest.wav"_qs << 20 << 120;
    QTest::newRow("chime") << u"ding2.wav"_qs << 600 << 900;
    QTest::newRow("closing chord") << u"logoff2.wav"_qs << 1200 << 1600;
}

// Each cue is a WAV that QSoundEffect plays as it is: mono 16-bit PCM at 44.1 kHz. It starts at
// once, because the game measures how late a cue is heard; it peaks near -3 dBFS without
// clipping, sits on zero and ends on silence, so that it neither clicks nor thumps.
void TestAssets::soundCues()
{
    QFETCH(QString, name);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    const QString path = QFINDTESTDATA(u"../../assets/sounds/"_qs + name);
    QVERIFY2(!path.isEmpty(), "cannot find the sound in the source tree");
    const Wav wav = parseWav(readAll(path));
    QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
    QCOMPARE(wav.format, 1u);
    QCOMPARE(wav.channels, 1u);
    QCOMPARE(wav.rate, 44100u);
    QCOMPARE(wav.bits, 16u);
    QCOMPARE(wav.blockAlign, 2u);

    const double ms = wav.samples.size() * 1000.0 / wav.rate;
    QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(u"lasts %1 ms"_qs.arg(ms)));

    int peak = 0;
    double sum = 0;
    for (qint16 s : wav.samples) {
        peak = std::max(peak, std::abs(int(s)));
        sum += s;
    }
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    QVERIFY2(peakDb > -4.0 && peakDb < -2.0, qPrintable(u"peak at %1 dBFS"_qs.arg(peakDb)));
    QVERIFY2(std::abs(sum / wav.samples.size()) < 0.001 * 32768, "DC offset");

    // The onset: the first sample within 20 dB of the peak.
    qsizetype onset = 0;
    while (std::abs(int(wav.samples.at(onset))) * 10 < peak)
        ++onset;
    QVERIFY2(onset * 1000.0 / wav.rate <= 5.0, qPrintable(u"onset after %1 samples"_qs.arg(onset)));
    QVERIFY2(std::abs(int(wav.samples.first())) * 100 < peak, "starts with a step");
    QVERIFY2(std::abs(int(wav.samples.last())) * 100 < peak, "ends with a step");
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
