// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QConicalGradient>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <cmath>

namespace {

// The palette shared by the logo and the icon: a hot pink to violet for the letter mark, orange
// to gold for the ring, and an icy cyan for sparks.
const QColor kPink(0xff, 0x3d, 0x9a);
const QColor kViolet(0x7a, 0x3c, 0xff);
const QColor kOrange(0xff, 0x6a, 0x00);
const QColor kGold(0xff, 0xd4, 0x00);
const QColor kIce(0x38, 0xe8, 0xff);
const QColor kInk(0x1a, 0x0b, 0x33);

// A four-pointed spark with concave sides, centred on `centre`.
QPainterPath sparkPath(QPointF centre, double reach, double waist)
{
    QPainterPath path;
    const QPointF n = centre + QPointF(0, -reach);
    const QPointF e = centre + QPointF(reach, 0);
    const QPointF s = centre + QPointF(0, reach);
    const QPointF w = centre + QPointF(-reach, 0);
    path.moveTo(n);
    path.quadTo(centre + QPointF(waist, -waist), e);
    path.quadTo(centre + QPointF(waist, waist), s);
    path.quadTo(centre + QPointF(-waist, waist), w);
    path.quadTo(centre + QPointF(-waist, -waist), n);
    path.closeSubpath();
    return path;
}

void fillSpark(QPainter &p, QPointF centre, double reach, double waist)
{
    QRadialGradient glow(centre, reach);
    glow.setColorAt(0.0, Qt::white);
    glow.setColorAt(0.35, Qt::white);
    glow.setColorAt(1.0, kIce);
    p.fillPath(sparkPath(centre, reach, waist), glow);
}

// The tall piece: a geometric "R" whose leg kicks out towards the ring beside it.
void drawLetterMark(QPainter &p)
{
    QPainterPath stem;
    stem.addRoundedRect(QRectF(284, 164, 24, 112), 5, 5);

    QPainterPath bowl;
    bowl.moveTo(296, 164);
    bowl.lineTo(334, 164);
    bowl.arcTo(QRectF(300, 164, 68, 68), 90, -180);
    bowl.lineTo(296, 232);
    bowl.closeSubpath();
    QPainterPath counter;
    counter.moveTo(300, 184);
    counter.lineTo(332, 184);
    counter.arcTo(QRectF(318, 184, 28, 28), 90, -180);
    counter.lineTo(300, 212);
    counter.closeSubpath();

    QPainterPath leg;
    leg.moveTo(318, 226);
    leg.lineTo(346, 226);
    leg.lineTo(376, 276);
    leg.lineTo(348, 276);
    leg.closeSubpath();

    const QPainterPath letter = stem.united(bowl).subtracted(counter).united(leg).simplified();
    QLinearGradient fill(QPointF(284, 164), QPointF(376, 276));
    fill.setColorAt(0.0, kPink);
    fill.setColorAt(1.0, kViolet);
    p.fillPath(letter, fill);

    // A soft sheen over the upper half gives the flat shape some body.
    QLinearGradient sheen(QPointF(0, 164), QPointF(0, 222));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(letter, sheen);
}

// The square piece: a gold ring with a spark in it, the "click" that the game is about.
void drawRing(QPainter &p)
{
    const QPointF centre(438, 222);
    QPainterPath ring;
    ring.addEllipse(centre, 52, 52);
    ring.addEllipse(centre, 34, 34);
    QConicalGradient sweep(centre, 135);
    sweep.setColorAt(0.0, kGold);
    sweep.setColorAt(0.5, kOrange);
    sweep.setColorAt(1.0, kGold);
    p.fillPath(ring, sweep);

    fillSpark(p, centre, 27, 5);
    fillSpark(p, QPointF(505, 182), 11, 2.5);
    fillSpark(p, QPointF(514, 208), 6, 1.5);
}

void drawWordMark(QPainter &p, const QString &family, const QRect &box)
{
    const QString name = QStringLiteral("Rurodadivedo");
    QFont font(family);
    // Ask for the black weight outright: a lighter cut of the same family may be installed.
    font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The largest size that leaves a few pixels of air on every side.
    int size = 60;
    for (; size > 8; --size) {
        font.setPixelSize(size);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(name);
        if (ink.width() <= box.width() - 12 && ink.height() <= box.height() - 10)
            break;
    }
    font.setPixelSize(size);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(name);
    const QPointF origin(box.center().x() + 0.5 - ink.center().x(),
                         box.center().y() + 0.5 - ink.center().y());
    QPainterPath text;
    text.addText(origin, font, name);
    QLinearGradient fill(QPointF(box.left(), 0), QPointF(box.right(), 0));
    fill.setColorAt(0.0, kPink);
    fill.setColorAt(0.55, kOrange);
    fill.setColorAt(1.0, kGold);
    p.fillPath(text, fill);
}

} // namespace

QImage drawLogoPiece(int index, const QString &wordMarkFamily, int scale)
{
    QImage window(kSplashClient * scale, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    // The same drawing on a finer grid: every shape, the word mark's size included, is laid out
    // in the window's pixels and only then scaled.
    if (scale != 1)
        p.scale(scale, scale);
    QRegion visible(kLogoPieces[index].box);
    for (size_t front = size_t(index) + 1; front < kLogoPieces.size(); ++front)
        visible -= kLogoPieces[front].box;
    p.setClipRegion(visible);
    switch (index) {
    case 0:
        drawLetterMark(p);
        break;
    case 1:
        drawRing(p);
        break;
    default:
        drawWordMark(p, wordMarkFamily, kLogoPieces[index].box);
        break;
    }
    p.end();
    const QRect box = kLogoPieces[index].box;
    return window.copy(QRect(box.topLeft() * scale, box.size() * scale));
}

QImage drawIcon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);

    // The button, in the letter mark's colours, with a lit top edge like a raised push button.
    const QRectF face(1.5, 7.5, 25, 16);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, kPink);
    fill.setColorAt(1.0, kViolet);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(face, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 9), QPointF(23, 9));

    const QPointF tip(18, 16);
    // The click: gold rays bursting from the cursor's tip, rimmed like the rest.
    for (const QPen &pen : {QPen(kInk, 3.6, Qt::SolidLine, Qt::RoundCap),
                            QPen(kGold, 2.0, Qt::SolidLine, Qt::RoundCap)}) {
        p.setPen(pen);
        for (double degrees : {-100.0, -55.0, -10.0}) {
            const double r = degrees * M_PI / 180.0;
            const QPointF dir(std::cos(r), std::sin(r));
            p.drawLine(tip + dir * 5.5, tip + dir * 10.5);
        }
    }

    // The arrow cursor, white with a dark rim so that it reads on any panel.
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 14));
    arrow.lineTo(tip + QPointF(3.3, 10.8));
    arrow.lineTo(tip + QPointF(5.6, 15.6));
    arrow.lineTo(tip + QPointF(8.0, 14.4));
    arrow.lineTo(tip + QPointF(5.8, 9.8));
    arrow.lineTo(tip + QPointF(10.2, 9.8));
    arrow.closeSubpath();
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.end();
    return icon;
}
