// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the game's own pictures and sound cues from code, so that every asset can be remade and
// reviewed. Run it after changing a drawing or a sound, and commit what it writes:
//   makeassets <repository>/assets
// It reads the bundled word-mark font from <assets>/fonts and writes <assets>/images and
// <assets>/sounds.
#include "artwork.h"
#include "palette.h"
#include "sounds.h"
#include "writers.h"

#include <QBitArray>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

bool saveImage(const QImage &image, const QString &path)
{
    if (!image.save(path)) {
        std::fprintf(stderr, "makeassets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool makeLogo(const QDir &assets)
{
    const int font =
        QFontDatabase::addApplicationFont(assets.filePath(u"fonts/Inter-Black.otf"_qs));
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) {
        std::fprintf(stderr, "makeassets: cannot load fonts/Inter-Black.otf\n");
        return false;
    }
    // The preview is built from the saved 256-colour pieces, not from the drawings, so that it
    // shows exactly what the splash window will.
    QImage preview(kSplashClient, QImage::Format_RGB32);
    preview.fill(Qt::black);
    QPainter p(&preview);
    for (int i = 0; i < int(kLogoPieces.size()); ++i) {
        const QImage piece = reduceColours(drawLogoPiece(i, families.first()), 256);
        const QString path =
            assets.filePath(u"images/"_qs + QLatin1String(kLogoPieces[i].fileName));
        if (!writeFile(path, encodeBmp8(piece)))
            return false;
        p.drawImage(kLogoPieces[i].box.topLeft(), piece);
        // Twice as fine, for screens of twice the pixel density (and any scale between), in
        // the same 256-colour format.
        const QString fileName = QLatin1String(kLogoPieces[i].fileName);
        const QString larger = fileName.left(fileName.lastIndexOf(u'.')) + u"@2x.bmp"_qs;
        if (!writeFile(assets.filePath(u"images/"_qs + larger),
                       encodeBmp8(reduceColours(drawLogoPiece(i, families.first(), 2), 256))))
            return false;
    }
    p.end();
    return saveImage(preview, assets.filePath(u"images/logo-preview.png"_qs));
}

bool makeIcons(const QDir &assets)
{
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = u"images/verorez-%1.png"_qs.arg(side);
        if (!saveImage(drawIcon(side).convertToFormat(QImage::Format_ARGB32),
                       assets.filePath(name)))
            return false;
    }
    // The 16-colour icon has only on/off transparency: pixels at least half covered stay and
    // are laid on black, which blends their anti-aliased edge into the dark rim.
    const QImage drawn = drawIcon(32);
    QImage opaque(drawn.size(), QImage::Format_RGB32);
    QBitArray transparent(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb px = drawn.pixel(x, y); // unpremultiplied
            const bool clear = qAlpha(px) < 128;
            transparent.setBit(y * 32 + x, clear);
            const int a = qAlpha(px);
            opaque.setPixel(
                x, y,
                clear ? qRgb(0, 0, 0)
                      : qRgb(qRed(px) * a / 255, qGreen(px) * a / 255, qBlue(px) * a / 255));
        }
    }
    const QImage indexed = reduceColours(opaque, 16);
    return writeFile(assets.filePath(u"images/verorez.ico"_qs), encodeIco16(indexed, transparent));
}

bool makeSounds(const QDir &assets)
{
    const struct
    {
        const char *name;
        QList<qint16> (*synth)();
    } cues[] = {
        {"mcitest.wav", synthHit},
        {"ding2.wav", synthChime},
        {"logoff2.wav", synthClosingChord},
    };
    for (const auto &cue : cues) {
        const QString path = assets.filePath(u"sounds/"_qs + QLatin1String(cue.name));
        if (!writeFile(path, encodeWavMono16(cue.synth(), kSampleRate)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: makeassets ASSETS_DIR\n");
        return 2;
    }
    QDir assets(args.at(1));
    if (!assets.mkpath(u"images"_qs) || !assets.mkpath(u"sounds"_qs)) {
        std::fprintf(stderr, "makeassets: cannot create folders in %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return makeLogo(assets) && makeIcons(assets) && makeSounds(assets) ? 0 : 1;
}
