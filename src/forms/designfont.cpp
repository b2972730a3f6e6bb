// SPDX-License-Identifier: GPL-3.0-or-later
// Named fonts and their bundled stand-ins.
#include "forms/designfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QResource>

namespace designfont {
namespace {

struct StandIn
{
    const char16_t *named;
    const char16_t *resource;
    // Its family as installed from its Debian package, for a build that leaves it out of the
    // executable (VEROREZ_SYSTEM_FONTS).
    const char16_t *installedFamily;
    // The weight of a single-weight stand-in, asked for whatever the design asks, so that Qt
    // neither looks elsewhere nor fakes a bolder cut; 0 where the request decides.
    int ownWeight;
    bool italic;
};

// Chosen for their character and their width, so that the design's texts fit their controls:
// a friendly comic hand, a bold casual script for the counter and countdown, a black grotesque for
// the table and a rough poster face for the score dialog.
constexpr StandIn StandIns[] = {
    {u"Comic Sans MS", u":/fonts/ComicNeue-Bold.otf", u"Comic Neue", QFont::Bold, false},
    {u"Balloon Bd BT", u":/fonts/LobsterTwo-BoldItalic.otf", u"Lobster Two", QFont::Bold, true},
    {u"Zurich Blk BT", u":/fonts/Inter-Black.otf", u"Inter", QFont::Black, false},
    {u"AdLib BT", u":/fonts/CabinSketch-Regular.ttf", u"Cabin Sketch", 0, false},
    {u"AdLib BT", u":/fonts/CabinSketch-Bold.ttf", u"CabinSketch", 0, false},
};

const StandIn *standInFor(const QString &named)
{
    for (const StandIn &s : StandIns)
        if (named == QStringView(s.named))
            return &s;
    return nullptr;
}

// The font file as it lies in the executable. The fonts are stored uncompressed so that Qt and
// FreeType can read them in place: only the glyphs drawn are touched, and nothing is copied.
QByteArray fontData(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       qsizetype(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registers the stand-ins of one named font, the first time it is asked for, so that a window
// pays only for the faces it shows. Returns the stand-in's family, or an empty text.
QString registerStandIn(const QString &named)
{
    static QHash<QString, QString> families; // named font -> family of its stand-in
    auto known = families.constFind(named);
    if (known != families.constEnd())
        return known.value();
    QString family;
    for (const StandIn &s : StandIns) {
        if (named != QStringView(s.named))
            continue;
        const QByteArray data = fontData(QString::fromUtf16(s.resource));
        if (data.isEmpty()) {
            // Not built in: fontconfig finds the installed copy.
            if (family.isEmpty())
                family = QString::fromUtf16(s.installedFamily);
            continue;
        }
        const int id = QFontDatabase::addApplicationFontFromData(data);
        const QStringList added = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !added.isEmpty())
            family = added.constFirst();
    }
    return families.insert(named, family).value();
}

} // namespace

QString substituteFamily(const QString &family)
{
    return registerStandIn(family);
}

QFont font(const QString &family, double points, bool bold)
{
    static QHash<QString, bool> installed;
    auto known = installed.constFind(family);
    if (known == installed.constEnd())
        known = installed.insert(family, QFontDatabase::families().contains(family));
    QFont f;
    if (known.value()) {
        f.setFamily(family);
        f.setBold(bold);
    } else {
        f.setFamily(substituteFamily(family));
        const StandIn *s = standInFor(family);
        f.setWeight(s && s->ownWeight ? QFont::Weight(s->ownWeight)
                    : bold            ? QFont::Bold
                                      : QFont::Normal);
        // An installed family may have an upright sibling of the same weight.
        f.setItalic(s && s->italic);
    }
    f.setPointSizeF(points);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace designfont
