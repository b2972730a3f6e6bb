// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' toolkit without a window: key codes, activation, held access keys, colours, twips
// and the fit to the screen, and the splash's frame as the window manager reports it.
#include <QKeyEvent>
#include <QPalette>
#include <QTest>

#include "desktop/x11window.h"
#include "forms/form.h"
#include "forms/heldaccesskeys.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "forms/virtualkey.h"

namespace {

// A key going down or up at the X server's time at; Qt may flag a press as a repeat.
struct KeyMove
{
    enum Kind { Press, Release } kind;
    int key;
    quint64 at;
    bool autoRepeat = false;
};
KeyMove press(int key, quint64 at, bool autoRepeat = false)
{
    return {KeyMove::Press, key, at, autoRepeat};
}
KeyMove release(int key, quint64 at)
{
    return {KeyMove::Release, key, at};
}

} // namespace

Q_DECLARE_METATYPE(QList<KeyMove>)

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void virtualKeys_data();
    void virtualKeys();
    void activationRule_data();
    void activationRule();
    void heldAccessKeyActsOnce_data();
    void heldAccessKeyActsOnce();
    void contrastOfColours_data();
    void contrastOfColours();
    void schemeColourOnlyWhereLegible_data();
    void schemeColourOnlyWhereLegible();
    void insideOfFrame_data();
    void insideOfFrame();
    void twipsToPixels_data();
    void twipsToPixels();
    void layoutFitsTheScreen_data();
    void layoutFitsTheScreen();
};

void TestForms::virtualKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<quint32>("keysym"); // the native key symbol that comes with the key
    QTest::newRow("Execute") << int(Qt::Key_Execute) << 0 << 43 << quint32(0);
    // On X11 Qt 6.4 gives the Execute key no key of its own, only its key symbol.
    QTest::newRow("Execute as X delivers it") << 0 << 0 << 43 << quint32(0xFF62);
    QTest::newRow("an unnamed key with a symbol that has no code")
        << int(Qt::Key_unknown) << 0 << 0 << quint32(0xFE20);
    QTest::newRow("a named key goes by its name") << int(Qt::Key_A) << 0 << 65 << quint32(0xFF62);
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13 << quint32(0);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13
                                  << quint32(0);
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32 << quint32(0);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27 << quint32(0);
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65 << quint32(0);
    QTest::newRow("shifted A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 65 << quint32(0);
    QTest::newRow("5") << int(Qt::Key_5) << 0 << 53 << quint32(0);
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 101 << quint32(0);
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << quint32(0);
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37 << quint32(0);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46 << quint32(0);
    QTest::newRow("Print") << int(Qt::Key_Print) << 0 << 44 << quint32(0);
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0 << 0 << quint32(0);
}

// Keys become the virtual-key codes the key check compares against.
void TestForms::virtualKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(quint32, keysym);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), 0, keysym, 0);
    QCOMPARE(virtualkey::fromEvent(event), code);
}

void TestForms::activationRule_data()
{
    using activation::Event;
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("alreadyActive");
    QTest::addColumn<bool>("owed");
    QTest::addColumn<bool>("fromOutside");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<bool>("owedAfter");
    // event, already the active window, activation owed to a show, from outside: runs, owed
    QTest::newRow("shown") << Event::Shown << false << false << false << true << true;
    QTest::newRow("shown again before its activation came")
        << Event::Shown << false << true << false << true << true;
    QTest::newRow("shown while already the active window")
        << Event::Shown << true << false << false << false << false;
    QTest::newRow("the show's own activation")
        << Event::Activated << false << true << false << false << false;
    QTest::newRow("the show's own activation, the program was in the background")
        << Event::Activated << false << true << true << false << false;
    QTest::newRow("clicked from another of our windows")
        << Event::Activated << false << false << false << true << false;
    QTest::newRow("back from another application")
        << Event::Activated << false << false << true << false << false;
}

// Form_Activate runs once for a show, whether the desktop activates the window or not, and
// among our own windows, never for a return from another application.
void TestForms::activationRule()
{
    QFETCH(activation::Event, event);
    QFETCH(bool, alreadyActive);
    QFETCH(bool, owed);
    QFETCH(bool, fromOutside);
    QFETCH(bool, runs);
    QFETCH(bool, owedAfter);
    const activation::Step s = activation::step(event, alreadyActive, owed, fromOutside);
    QCOMPARE(s.runs, runs);
    QCOMPARE(s.owed, owedAfter);
}

void TestForms::heldAccessKeyActsOnce_data()
{
    QTest::addColumn<QList<KeyMove>>("moves");
    QTest::addColumn<QList<bool>>("repeats"); // the verdict on each press, in turn
    const int A = Qt::Key_X, B = Qt::Key_N;
    QTest::newRow("a press") << QList{press(A, 100)} << QList{false};
    QTest::newRow("released and pressed again")
        << QList{press(A, 100), release(A, 200), press(A, 300)} << QList{false, false};
    QTest::newRow("flagged as a repeat by Qt")
        << QList{press(A, 100), press(A, 130, true)} << QList{false, true};
    QTest::newRow("X's repeat: a release and a press at the same instant")
        << QList{press(A, 100), release(A, 600), press(A, 600)} << QList{false, true};
    QTest::newRow("pressed again at once, its release lost to a closed window")
        << QList{press(A, 100), press(A, 180), press(A, 5000)} << QList{false, false, false};
    QTest::newRow("a release of another key at the press's instant")
        << QList{press(A, 100), release(B, 600), press(A, 600)} << QList{false, false};
    QTest::newRow("one press seen by three widgets")
        << QList{press(A, 100), press(A, 100), press(A, 100)} << QList{false, false, false};
    QTest::newRow("one repeat seen by two widgets")
        << QList{press(A, 100), release(A, 600), press(A, 600), press(A, 600)}
        << QList{false, true, true};
    QTest::newRow("another key's repeats between")
        << QList{press(A, 100),   release(A, 150), press(B, 200),
                 release(B, 860), press(B, 860),   press(A, 900)}
        << QList{false, false, true, false};
    QTest::newRow("another key pressed as one is let go")
        << QList{press(A, 100), release(A, 200), press(B, 200)} << QList{false, false};
    QTest::newRow("presses without times are never repeats")
        << QList{press(A, 0), release(A, 0), press(B, 0), press(A, 0)}
        << QList{false, false, false};
}

// An access key acts once per press however long it is held, whether or not Qt flags the
// repeats, and every new press acts, also one whose release before it never reached the program.
void TestForms::heldAccessKeyActsOnce()
{
    QFETCH(QList<KeyMove>, moves);
    QFETCH(QList<bool>, repeats);
    QHash<int, quint64> released;
    heldkey::LastPress last;
    QList<bool> verdicts;
    for (const KeyMove &m : moves) {
        switch (m.kind) {
        case KeyMove::Release:
            released[m.key] = m.at;
            break;
        case KeyMove::Press: {
            const heldkey::Step s =
                heldkey::press(m.key, m.at, m.autoRepeat, released.value(m.key), last);
            last = s.last;
            verdicts << s.repeat;
            break;
        }
        }
    }
    QCOMPARE(verdicts, repeats);
}

void TestForms::contrastOfColours_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("contrast");
    QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white and black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0x12, 0x60, 0x8A) << QColor(0x12, 0x60, 0x8A) << 1.0;
    QTest::newRow("green on black") << QColor(0, 0xFF, 0) << QColor(Qt::black) << 15.30;
    QTest::newRow("green on white") << QColor(0, 0xFF, 0) << QColor(Qt::white) << 1.37;
    QTest::newRow("grey on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 3.95;
}

// The guidelines' contrast ratio, to two places.
void TestForms::contrastOfColours()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, contrast);
    QCOMPARE(qRound(syscolor::contrast(a, b) * 100) / 100.0, contrast);
}

void TestForms::schemeColourOnlyWhereLegible_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("scheme");
    QTest::addColumn<QColor>("fixed");
    QTest::addColumn<QColor>("used");
    const QColor green(0, 0xFF, 0), red(0xFF, 0, 0), grey(0x80, 0x80, 0x80);
    const QColor black(Qt::black), white(Qt::white);
    QTest::newRow("a dark desktop under green")
        << int(syscolor::Desktop) << QColor(0x10, 0x10, 0x30) << green << QColor(0x10, 0x10, 0x30);
    QTest::newRow("a pale desktop under green")
        << int(syscolor::Desktop) << QColor(0xE0, 0xE0, 0xE0) << green << black;
    QTest::newRow("teal under green, 3.5:1")
        << int(syscolor::Desktop) << QColor(0, 0x80, 0x80) << green << QColor(0, 0x80, 0x80);
    QTest::newRow("grey under green, 2.9:1") << int(syscolor::Desktop) << grey << green << black;
    QTest::newRow("Qt's own mid-grey shadow under green, 3.3:1: no desktop")
        << int(syscolor::Desktop) << QColor(0x76, 0x76, 0x76) << green << black;
    QTest::newRow("white window text under green")
        << int(syscolor::WindowText) << white << green << black;
    QTest::newRow("black window text under green")
        << int(syscolor::WindowText) << black << green << black;
    QTest::newRow("white button text on red, 4:1")
        << int(syscolor::ButtonText) << white << red << white;
    QTest::newRow("white button text under grey, 3.9:1")
        << int(syscolor::ButtonText) << white << grey << white;
    QTest::newRow("pale grey button text under grey")
        << int(syscolor::ButtonText) << QColor(0xB0, 0xB0, 0xB0) << grey << black;
}

// A system colour that meets a fixed one follows the scheme while the pair keeps 3:1, and is
// black otherwise; the desktop colour is the scheme's shadow where that is dark, as a desktop.
void TestForms::schemeColourOnlyWhereLegible()
{
    QFETCH(int, index);
    QFETCH(QColor, scheme);
    QFETCH(QColor, fixed);
    QFETCH(QColor, used);
    QPalette p;
    p.setColor(QPalette::Shadow, Qt::magenta);
    p.setColor(QPalette::WindowText, Qt::magenta);
    p.setColor(QPalette::ButtonText, Qt::magenta);
    const QPalette::ColorRole role = index == syscolor::Desktop      ? QPalette::Shadow
                                     : index == syscolor::WindowText ? QPalette::WindowText
                                                                     : QPalette::ButtonText;
    p.setColor(role, scheme);
    if (index != syscolor::Desktop)
        QCOMPARE(syscolor::color(index, p), scheme);
    QCOMPARE(syscolor::legibleWith(index, fixed, p), used);
}

// The splash's frame covers the work area whatever frame is reported, and a report that cannot
// be a frame changes nothing (Qt's frame of a window KWin is still framing is 1 x 1 pixels).
void TestForms::insideOfFrame_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("inside"); // empty: the report is not taken
    QTest::newRow("none") << QMargins() << QSize(1280, 1024);
    QTest::newRow("KWin's Breeze title bar") << QMargins(0, 41, 0, 0) << QSize(1280, 983);
    QTest::newRow("openbox, all sides") << QMargins(1, 22, 1, 5) << QSize(1278, 997);
    QTest::newRow("a frame still being made") << QMargins(0, 0, -1279, -1023) << QSize();
    QTest::newRow("a side below zero") << QMargins(-4, 20, 0, 0) << QSize();
    QTest::newRow("half the screen") << QMargins(0, 300, 0, 212) << QSize();
    QTest::newRow("just under half") << QMargins(0, 300, 0, 211) << QSize(1280, 513);
    QTest::newRow("half the screen wide, on one side") << QMargins(640, 0, 0, 0) << QSize();
    QTest::newRow("half the screen wide, both sides") << QMargins(320, 20, 320, 0) << QSize();
    QTest::newRow("just under half as wide") << QMargins(320, 20, 319, 0) << QSize(641, 1004);
}

void TestForms::insideOfFrame()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, inside);
    const std::optional<QSize> got = x11::insideOfFrame(QSize(1280, 1024), frame);
    QCOMPARE(got.value_or(QSize()), inside);
}

void TestForms::twipsToPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("4680 at 96") << 4680.0 << 96 << 312;
    QTest::newRow("855 at 96") << 855.0 << 96 << 57;
    QTest::newRow("11880 at 96") << 11880.0 << 96 << 792;
    QTest::newRow("4680 at 120") << 4680.0 << 120 << 390;
    QTest::newRow("a fraction rounds") << 4207.5 << 96 << 281;
    QTest::newRow("negative") << -360.0 << 96 << -24;
}

// px = twips * logicalDpi / 1440.
void TestForms::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(twips::toPixels(twips, dpi), pixels);
}

void TestForms::layoutFitsTheScreen_data()
{
    QTest::addColumn<QSize>("layout");
    QTest::addColumn<QMargins>("chrome");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("scale");
    // The game window (792x554) under a 21-pixel title bar and a 22-pixel menu bar; the table
    // (434x559) under the title bar alone. Areas are logical: the screen over its scale factor.
    const QMargins game(1, 43, 1, 1), table(1, 21, 1, 1);
    QTest::newRow("game, 1280x1024") << QSize(792, 554) << game << QSize(1280, 1024) << 1.0;
    QTest::newRow("game, 1920x1080 at 2")
        << QSize(792, 554) << game << QSize(960, 540) << 496.0 / 554;
    QTest::newRow("game, 1366x768 at 1.5")
        << QSize(792, 554) << game << QSize(910, 512) << 468.0 / 554;
    QTest::newRow("game, exactly") << QSize(792, 554) << game << QSize(794, 598) << 1.0;
    QTest::newRow("game, a pixel short")
        << QSize(792, 554) << game << QSize(794, 597) << 553.0 / 554;
    QTest::newRow("game, too narrow") << QSize(792, 554) << game << QSize(640, 1024) << 638.0 / 792;
    QTest::newRow("table, 1920x1080 at 2")
        << QSize(434, 559) << table << QSize(960, 540) << 518.0 / 559;
    QTest::newRow("table, 1280x1024") << QSize(434, 559) << table << QSize(1280, 1024) << 1.0;
    QTest::newRow("no design size") << QSize() << table << QSize(960, 540) << 1.0;
    QTest::newRow("smaller than the frame") << QSize(792, 554) << game << QSize(40, 30) << 0.05;
}

// One factor, the smaller of the two that fit across and down, never above 1.
void TestForms::layoutFitsTheScreen()
{
    QFETCH(QSize, layout);
    QFETCH(QMargins, chrome);
    QFETCH(QSize, area);
    QFETCH(double, scale);
    QCOMPARE(twips::fitScale(layout, chrome, area), scale);
}

QTEST_APPLESS_MAIN(TestForms)
#include "tst_forms.moc"
