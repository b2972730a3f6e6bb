// Named fonts and their bundled stand-ins.
#include "platform/designfont.h"

#include <QFontDatabase>
#include <QHash>

namespace designfont {
namespace {

struct StandIn
{
    const char16_t *named;
    const char16_t *resource;
    // The weight of a single-weight stand-in, asked for whatever the design asks, so that Qt
    // neither looks elsewhere nor fakes a bolder cut; 0 where the request decides.
    int ownWeight;
    bool italic;
};

// Chosen for their character and their width, so that the design's texts fit their controls:
// a friendly comic hand, a bold casual script for the counter and countdown, a black grotesque for
// the table and a rough poster face for the score dialog.
constexpr StandIn StandIns[] = {
    {u"Comic Sans MS", u":/fonts/ComicNeue-Bold.otf", QFont::Bold, false},
    {u"Balloon Bd BT", u":/fonts/LobsterTwo-BoldItalic.otf", QFont::Bold, true},
    {u"Zurich Blk BT", u":/fonts/Inter-Black.otf", QFont::Black, false},
    {u"AdLib BT", u":/fonts/CabinSketch-Regular.ttf", 0, false},
    {u"AdLib BT", u":/fonts/CabinSketch-Bold.ttf", 0, false},
};

QHash<QString, QString> &registered()
{
    static QHash<QString, QString> families; // named font -> family of its stand-in
    return families;
}

const StandIn *standInFor(const QString &named)
{
    for (const StandIn &s : StandIns)
        if (named == QStringView(s.named))
            return &s;
    return nullptr;
}

} // namespace

void registerBundled()
{
    if (!registered().isEmpty())
        return;
    for (const StandIn &s : StandIns) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf16(s.resource));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            registered().insert(QString::fromUtf16(s.named), families.constFirst());
    }
}

QString substituteFamily(const QString &family)
{
    return registered().value(family);
}

QFont font(const QString &family, double points, bool bold)
{
    // Registered on first use: the splash window shows no text, so start-up need not wait.
    registerBundled();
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
    }
    f.setPointSizeF(points);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace designfont
