// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on screens smaller than its design: the whole layout shrinks by one factor to fit,
// the Verorez button stays in the play field, the logo stays sharp; where the design fits, not a
// pixel changes. Run once as it is and once at a device pixel ratio of 2.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "access.h"
#include "desktop/imagefile.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "game/frmverorez.h"
#include "layout.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "startup/frmstart.h"
#include "testprogram.h"

namespace {

// An openbox title bar and border, as the window manager reports them in logical pixels.
const QMargins Frame(1, 21, 1, 1);

struct Snapshot
{
    QSize window;
    QList<QRect> places;
    QList<double> points;
    bool operator==(const Snapshot &) const = default;
};

// The controls laid out in twips. A message tip is placed when it is shown, inside its own area
// (which scales with the rest: MessageTip::area()), and is left out.
QList<QWidget *> controlsOf(Form &form)
{
    QList<QWidget *> out;
    for (QObject *o : form.client()->children())
        if (auto *w = qobject_cast<QWidget *>(o);
            w && !w->isWindow() && !qobject_cast<MessageTip *>(w))
            out.append(w);
    return out;
}

Snapshot snapshot(Form &form)
{
    Snapshot s{form.size(), {}, {}};
    for (QWidget *w : controlsOf(form)) {
        s.places.append(w->geometry());
        s.points.append(w->font().pointSizeF());
    }
    return s;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutFitsTheScreen_data();
    void layoutFitsTheScreen();
    void designKeptWhereItFits_data();
    void designKeptWhereItFits();
    void buttonStaysInTheField_data();
    void buttonStaysInTheField();
    void logoDrawnAtTheDevicePixels_data();
    void logoDrawnAtTheDevicePixels();

private:
    Form &window(const QString &name)
    {
        Program &p = m_test->program;
        if (name == u"frmVerorez")
            return p.gameWindow();
        if (name == u"frmHiscore")
            return p.hiscoreWindow();
        if (name == u"frmPoints")
            return p.pointsWindow();
        return p.startWindow();
    }
    std::unique_ptr<TestProgram> m_test;
};

void TestScreens::init()
{
    m_test = std::make_unique<TestProgram>();
}

void TestScreens::cleanup()
{
    m_test.reset();
}

void TestScreens::layoutFitsTheScreen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("shrinks");
    // Logical work areas: 1920x1080 at 2, 1366x768 at 1.5, 2560x1440 at 2, a 1280x1024 desktop.
    for (const char *form : {"frmVerorez", "frmHiscore", "frmStart", "frmPoints"}) {
        const QString name = QString::fromLatin1(form);
        const bool small = name != u"frmPoints";
        QTest::addRow("%s on 960x540", form) << name << QSize(960, 540) << small;
        QTest::addRow("%s on 910x512", form) << name << QSize(910, 512) << small;
        QTest::addRow("%s on 1280x720", form) << name << QSize(1280, 720) << false;
        QTest::addRow("%s on 1280x1024", form) << name << QSize(1280, 1024) << false;
    }
    // The small dialog only on a screen smaller still.
    QTest::newRow("frmPoints on 400x200") << u"frmPoints"_qs << QSize(400, 200) << true;
    // Too narrow rather than too low: the width decides.
    QTest::newRow("frmVerorez on 640x1024") << u"frmVerorez"_qs << QSize(640, 1024) << true;
}

// The window with its frame fits the area, every control lies in its client area, and all of
// it, fonts included, is the design times one factor, which is 1 where the design fits.
void TestScreens::layoutFitsTheScreen()
{
    QFETCH(QString, form);
    QFETCH(QSize, area);
    QFETCH(bool, shrinks);
    Form &w = window(form);
    const Snapshot design = snapshot(w);
    w.fitLayoutTo(QRect(QPoint(0, 0), area), Frame);
    const double scale = w.layoutScale();
    QCOMPARE(scale < 1.0, shrinks);
    QVERIFY(scale > 0.5 && scale <= 1.0);

    const QSize outer = w.size().grownBy(Frame);
    QVERIFY2(outer.width() <= area.width() && outer.height() <= area.height(),
             qPrintable(u"%1x%2 framed in %3x%4"_qs.arg(outer.width())
                            .arg(outer.height())
                            .arg(area.width())
                            .arg(area.height())));
    // As large as fits: a shrunk window fills the area, give or take a pixel's rounding.
    if (shrinks)
        QVERIFY(area.width() - outer.width() <= 1 || area.height() - outer.height() <= 1);

    const Snapshot now = snapshot(w);
    const int menu = w.menuWidget() ? w.menuWidget()->sizeHint().height() : 0;
    const QRect client(0, 0, w.width(), w.height() - menu);
    auto scaled = [scale](int px) {
        return std::lround(px * scale);
    };
    for (qsizetype i = 0; i < now.places.size(); ++i) {
        const QRect was = design.places.at(i), is = now.places.at(i);
        const QString name = controlsOf(w).at(i)->objectName();
        // Rounded once from twips, so within a pixel of the design's pixels times the factor.
        QVERIFY2(std::abs(is.left() - scaled(was.left())) <= 1 &&
                     std::abs(is.top() - scaled(was.top())) <= 1 &&
                     std::abs(is.width() - scaled(was.width())) <= 1 &&
                     std::abs(is.height() - scaled(was.height())) <= 1,
                 qPrintable(name));
        // (The column's line starts above the client area by design.)
        if (!qobject_cast<LineControl *>(controlsOf(w).at(i)))
            QVERIFY2(client.contains(is), qPrintable(name));
        if (design.points.at(i) > 0)
            QCOMPARE(now.points.at(i), design.points.at(i) * scale);
    }
}

void TestScreens::designKeptWhereItFits_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"frmVerorez", "frmHiscore", "frmStart", "frmPoints"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Shrunk for a small screen and moved to a large one, a window is its design again, to the
// pixel, as one that never shrank.
void TestScreens::designKeptWhereItFits()
{
    QFETCH(QString, form);
    Form &w = window(form);
    const Snapshot design = snapshot(w);
    w.fitLayoutTo(QRect(0, 0, 400, 200), Frame);
    QVERIFY(w.layoutScale() < 1.0);
    QVERIFY(!(snapshot(w) == design));
    w.fitLayoutTo(QRect(0, 0, 1280, 1024), Frame);
    QCOMPARE(w.layoutScale(), 1.0);
    const Snapshot back = snapshot(w);
    QCOMPARE(back.window, design.window);
    QCOMPARE(back.places, design.places);
    QCOMPARE(back.points, design.points);
    if (form == u"frmVerorez")
        verifyPlaceInTwips(w, u"cmdExit"_qs, QRect(9840, 7200, 1695, 975));
}

void TestScreens::buttonStaysInTheField_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("960x540") << QSize(960, 540);
    QTest::newRow("910x512") << QSize(910, 512);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
}

// The jump's farthest corner and the wander's farthest steps stay left of the column's line and
// above the bottom line, inside the client area the screen shows.
void TestScreens::buttonStaysInTheField()
{
    QFETCH(QSize, area);
    frmVerorez &game = m_test->game();
    game.fitLayoutTo(QRect(QPoint(0, 0), area), Frame);
    auto *button = game.findChild<TwipsButton *>(u"cmdVerorez"_qs);
    const int separator = game.findChild<LineControl *>(u"Line1"_qs)->lineInPixels().x1();
    const int bottom = game.findChild<LineControl *>(u"Line3"_qs)->lineInPixels().y1();
    const int menu = game.menuWidget()->sizeHint().height();
    QVERIFY(Frame.top() + menu + bottom <= area.height());
    QVERIFY(Frame.left() + separator <= area.width());

    TestAccess<frmVerorez> g(game);
    g.cmdNew_Click();
    const float nearOne = std::nextafter(1.0f, 0.0f);
    // Jumps to the far corner and to the near one, then the wander from each: pushed in at the
    // edges, free steps both ways.
    for (float r : {nearOne, 0.0f, 0.5f}) {
        m_test->random.push({r, r});
        g.cmdVerorez_Click();
        for (int tick = 0; tick < 40; ++tick) {
            m_test->random.push({tick % 3 ? 0.9f : 0.1f, tick % 2 ? 0.9f : 0.1f});
            g.tmrVerorez_Timer();
            const QRect at = button->geometry();
            QVERIFY2(at.left() >= 0 && at.top() >= 0 && at.right() < separator &&
                         at.bottom() < bottom,
                     qPrintable(u"the button at %1,%2 %3x%4"_qs.arg(at.x())
                                    .arg(at.y())
                                    .arg(at.width())
                                    .arg(at.height())));
        }
    }
}

void TestScreens::logoDrawnAtTheDevicePixels_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("scale");
    QTest::newRow("logo1 as designed") << u"imgLogo1"_qs << u":/images/logo1"_qs << 1.0;
    QTest::newRow("logotext as designed") << u"imgLogoText"_qs << u":/images/logotext"_qs << 1.0;
    QTest::newRow("logo2 shrunk") << u"imgLogo2"_qs << u":/images/logo2"_qs << 0.0;
}

// The picture fills its box's device pixels: the file itself where those are its natural
// size, the twice-as-large file at a ratio of 2, a smooth reduction of it on any other scale.
void TestScreens::logoDrawnAtTheDevicePixels()
{
    QFETCH(QString, picture);
    QFETCH(QString, file);
    QFETCH(double, scale);
    frmStart &splash = m_test->program.startWindow();
    if (scale == 0.0)
        splash.fitLayoutTo(QRect(0, 0, 640, 360), Frame);
    auto *p = splash.findChild<PictureControl *>(picture);
    const qreal ratio = p->devicePixelRatioF();
    const QImage shown = p->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), p->size() * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QImage natural = imagefile::read(file + u".bmp"_qs, "BMP");
    const QImage twice = imagefile::read(file + u"@2x.bmp"_qs, "BMP");
    QCOMPARE(twice.size(), natural.size() * 2);
    if (splash.layoutScale() == 1.0 && ratio == 1.0)
        QCOMPARE(shown, natural.convertToFormat(QImage::Format_RGB32));
    else if (splash.layoutScale() == 1.0 && ratio == 2.0)
        QCOMPARE(shown, twice.convertToFormat(QImage::Format_RGB32));
    else
        QVERIFY(shown.size() != natural.size() && shown.size() != twice.size());
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
