// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed colour that meets a colour of the desktop's scheme stays legible on it, in light,
// dark and high-contrast schemes, and the scheme's colour is kept wherever it is legible.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "access.h"
#include "forms/syscolors.h"
#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

namespace {

// A palette as qt6ct writes it: the colours of the 21 roles, in QPalette's order.
QPalette schemePalette(const QString &colours)
{
    const QStringList list = colours.split(u',');
    QPalette p;
    for (int role = 0; role < list.size(); ++role)
        p.setColor(static_cast<QPalette::ColorRole>(role), QColor(list.at(role).trimmed()));
    return p;
}

QPalette namedPalette(const QString &name)
{
    // qt6ct's own schemes, as Debian ships them in /usr/share/qt6ct/colors.
    if (name == u"light")
        return schemePalette(u"#ff000000, #ffefebe7, #ffffffff, #ffcbc7c4, #ff9f9d9a, #ffb8b5b2, "
                             "#ff000000, #ffffffff, #ff000000, #ffffffff, #ffefebe7, #ffb1aeab, "
                             "#ff308cc6, #ffffffff, #ff0000ff, #ffff0000, #fff7f5f3, #ff000000, "
                             "#ffffffdc, #ff000000, #80000000"_qs); // simple.conf
    if (name == u"dark")
        return schemePalette(u"#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, "
                             "#ffffffff, #ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, "
                             "#ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                             "#ff3f3f36, #ffffffff, #80ffffff"_qs); // darker.conf
    if (name == u"grey")
        return schemePalette(u"#ff000000, #ff7f7f7f, #ffffffff, #ffcbc7c4, #ff7f7f7f, #ffb8b5b2, "
                             "#ff000000, #ffffffff, #ff000000, #ff7f7f7f, #ff7f7f7f, #ff707070, "
                             "#ff308cc6, #ffffffff, #ff0000ff, #ffff00ff, #ff7f7f7f, #ff000000, "
                             "#ff7f7f7f, #ff000000, #80000000"_qs); // dusk.conf
    if (name == u"Qt's own")
        return QApplication::style()->standardPalette();
    // Dark shadows, which stand for the desktop: one the green counters are legible on, and one
    // too close to their green (2.9:1).
    if (name == u"navy shadow" || name == u"green shadow") {
        QPalette p = namedPalette(u"light"_qs);
        p.setColor(QPalette::Shadow,
                   name == u"navy shadow" ? QColor(0x00, 0x00, 0x40) : QColor(0x00, 0x96, 0x00));
        return p;
    }
    if (name == u"high contrast") {
        // White and yellow on black, every edge white.
        QPalette p;
        for (auto role :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            p.setColor(role, Qt::black);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::Light, QPalette::Midlight,
                          QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::BrightText})
            p.setColor(role, Qt::white);
        p.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0x00));
        return p;
    }
    QTest::qFail(qPrintable(u"no scheme called "_qs + name), __FILE__, __LINE__);
    return {};
}

} // namespace

class TestColours : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void fixedColoursStayLegible_data();
    void fixedColoursStayLegible();
    void playFieldLinesAreTheButtonShadow();
};

void TestColours::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestColours::fixedColoursStayLegible_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QColor>("schemeSide"); // the colour the scheme's side of the pair gets
    const QColor black(Qt::black), white(Qt::white), yellow(0xFF, 0xFF, 0x00);
    struct Row
    {
        const char *pair;
        QColor light, dark, highContrast, grey, qt;
    };
    const Row rows[] = {
        // The grey labels on the game window's background, the scheme's button text.
        {"labels on the game window", black, white, yellow, black, black},
        // The green counters on the desktop colour (the scheme's shadow where it is dark):
        // black in all of these, the grey ones too (Qt's own shadow is a mid grey).
        {"counters", black, black, black, black, black},
        // The score dialog's green text on the scheme's window text.
        {"name box", black, black, black, black, black},
        {"points box", black, black, black, black, black},
        // The scheme's button text on the green OK and on the table's red Exit.
        {"OK", black, black, black, black, black},
        {"table's Exit", black, white, yellow, black, black},
    };
    for (const Row &r : rows) {
        QTest::addRow("light, %s", r.pair) << u"light"_qs << QString::fromLatin1(r.pair) << r.light;
        QTest::addRow("dark, %s", r.pair) << u"dark"_qs << QString::fromLatin1(r.pair) << r.dark;
        QTest::addRow("high contrast, %s", r.pair)
            << u"high contrast"_qs << QString::fromLatin1(r.pair) << r.highContrast;
        QTest::addRow("grey, %s", r.pair) << u"grey"_qs << QString::fromLatin1(r.pair) << r.grey;
        QTest::addRow("Qt's own, %s", r.pair)
            << u"Qt's own"_qs << QString::fromLatin1(r.pair) << r.qt;
    }
    // A dark shadow is the counters' base, where their green stays legible on it.
    QTest::newRow("navy shadow, counters")
        << u"navy shadow"_qs << u"counters"_qs << QColor(0x00, 0x00, 0x40);
    QTest::newRow("green shadow, counters") << u"green shadow"_qs << u"counters"_qs << black;
}

// The desktop's scheme changes while the windows are up; each pair of a fixed colour and a
// scheme's colour keeps a contrast of at least 3:1, and takes the scheme's colour where that
// is legible.
void TestColours::fixedColoursStayLegible()
{
    QFETCH(QString, scheme);
    QFETCH(QString, pair);
    QFETCH(QColor, schemeSide);
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    frmPoints &points = t.program.pointsWindow();
    points.showForm();
    frmHiscore &table = t.program.hiscoreWindow();
    table.showForm();
    QApplication::setPalette(namedPalette(scheme));
    QCoreApplication::processEvents();

    auto colour = [](const QWidget *w, QPalette::ColorRole role) {
        return w->palette().color(QPalette::Active, role);
    };
    QColor text, background;
    QColor *side = &background;
    if (pair == u"labels on the game window") {
        for (const QString &name : {u"lblCounter"_qs, u"lblTimer"_qs})
            QCOMPARE(colour(control<QLabel>(game, name), QPalette::WindowText),
                     QColor(0x80, 0x80, 0x80));
        text = colour(control<QLabel>(game, u"lblCounter"), QPalette::WindowText);
        background = colour(game.client(), QPalette::Window);
    } else if (pair == u"counters" || pair == u"name box" || pair == u"points box") {
        QList<QLineEdit *> boxes;
        if (pair == u"counters")
            boxes = {control<QLineEdit>(game, u"txtCounter"),
                     control<QLineEdit>(game, u"txtTimer")};
        else
            boxes = {control<QLineEdit>(points, pair == u"name box" ? u"txtName" : u"txtPoint")};
        for (QLineEdit *box : boxes) {
            QVERIFY(box);
            QCOMPARE(colour(box, QPalette::Text), QColor(0x00, 0xFF, 0x00));
            QCOMPARE(colour(box, QPalette::Base), colour(boxes.first(), QPalette::Base));
        }
        text = colour(boxes.first(), QPalette::Text);
        background = colour(boxes.first(), QPalette::Base);
    } else if (pair == u"OK" || pair == u"table's Exit") {
        const QPushButton *button = pair == u"OK" ? control<QPushButton>(points, u"cmdOK")
                                                  : control<QPushButton>(table, u"cmdExit");
        QVERIFY(button);
        text = colour(button, QPalette::ButtonText);
        background = colour(button, QPalette::Button);
        side = &text;
    } else {
        QFAIL(qPrintable(u"no pair called "_qs + pair));
    }
    QVERIFY2(syscolor::contrast(text, background) >= 3.0,
             qPrintable(u"%1 on %2: %3:1"_qs.arg(text.name(), background.name())
                            .arg(syscolor::contrast(text, background), 0, 'f', 2)));
    QCOMPARE(*side, schemeSide);
}

// The play field's lines are drawn in the scheme's button shadow, which Qt calls Dark; Qt's
// Shadow is another, darker colour.
void TestColours::playFieldLinesAreTheButtonShadow()
{
    TestProgram t;
    frmVerorez &game = t.game();
    t.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    const QColor dark(0x80, 0x30, 0x30), shadow(0x20, 0x20, 0x60);
    QPalette scheme = namedPalette(u"light"_qs);
    scheme.setColor(QPalette::Dark, dark);
    scheme.setColor(QPalette::Shadow, shadow);
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
    const QImage field = game.client()->grab().toImage();
    for (const QString &name : {u"Line1"_qs, u"Line2"_qs, u"Line4"_qs}) {
        const QWidget *line = game.client()->findChild<QWidget *>(name);
        QVERIFY2(line, qPrintable(name));
        // The middle of the line's box lies on the line, inside the field.
        const QPoint middle = line->geometry().center();
        QVERIFY2(field.rect().contains(middle), qPrintable(name));
        QCOMPARE(field.pixelColor(middle), dark);
    }
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
