// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's pure pieces: numbers as text, key codes, activation, colours, twips,
// the random source.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "platform/form.h"
#include "platform/numtext.h"
#include "platform/randomsource.h"
#include "platform/soundcue.h"
#include "platform/syscolors.h"
#include "platform/twips.h"
#include "platform/virtualkey.h"

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void textToNumber_data();
    void textToNumber();
    void wholeNumberText_data();
    void wholeNumberText();
    void toInt16_data();
    void toInt16();
    void virtualKeys_data();
    void virtualKeys();
    void activationRule_data();
    void activationRule();
    void desktopColourKeepsGreenLegible_data();
    void desktopColourKeepsGreenLegible();
    void twipsToPixels_data();
    void twipsToPixels();
    void randomSourceIsFixedAndBelowOne();
    void soundCuesBesideTheProgramThenInstalled();
    void soundModuleBesideTheProgramThenInstalled();
};

void TestPlatform::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("60") << u"60"_qs << 60.0 << true;
    QTest::newRow("0") << u"0"_qs << 0.0 << true;
    QTest::newRow("blanks around") << u" 42 "_qs << 42.0 << true;
    QTest::newRow("fraction") << u"2.5"_qs << 2.5 << true;
    QTest::newRow("empty") << QString() << 0.0 << false;
    QTest::newRow("a word") << u"Name1"_qs << 0.0 << false;
    QTest::newRow("infinite") << u"1e999"_qs << 0.0 << false;
}

// Text that is not a number reads as 0 and says so.
void TestPlatform::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, ok);
    bool converted = !ok;
    QCOMPARE(numtext::toDouble(text, &converted), value);
    QCOMPARE(converted, ok);
}

void TestPlatform::wholeNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("59") << 59.0 << u"59"_qs;
    QTest::newRow("0") << 0.0 << u"0"_qs;
    QTest::newRow("negative zero") << -0.0 << u"0"_qs;
    QTest::newRow("negative") << -3.0 << u"-3"_qs;
    QTest::newRow("large") << 40000.0 << u"40000"_qs;
}

// Whole numbers are written with no point, blanks, sign or leading zeros.
void TestPlatform::wholeNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numtext::fromWhole(value), text);
}

void TestPlatform::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("17") << 17.0 << 17;
    QTest::newRow("2.5 to even") << 2.5 << 2;
    QTest::newRow("3.5 to even") << 3.5 << 4;
    QTest::newRow("-2.5 to even") << -2.5 << -2;
    QTest::newRow("32767") << 32767.0 << 32767;
    QTest::newRow("saturates high") << 32768.0 << 32767;
    QTest::newRow("saturates very high") << 1e300 << 32767;
    QTest::newRow("saturates low") << -40000.0 << -32768;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

// Score is a 16-bit integer: halves go to even and nothing overflows.
void TestPlatform::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(int(numtext::toInt16(value)), result);
}

void TestPlatform::virtualKeys_data()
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
void TestPlatform::virtualKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(quint32, keysym);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), 0, keysym, 0);
    QCOMPARE(virtualkey::fromEvent(event), code);
}

void TestPlatform::activationRule_data()
{
    QTest::addColumn<bool>("justShown");
    QTest::addColumn<bool>("fromOutside");
    QTest::addColumn<bool>("runs");
    QTest::newRow("shown") << true << false << true;
    QTest::newRow("shown while the program was in the background") << true << true << true;
    QTest::newRow("clicked from another of our windows") << false << false << true;
    QTest::newRow("back from another application") << false << true << false;
}

// Form_Activate runs among our own windows, never for a return from another application.
void TestPlatform::activationRule()
{
    QFETCH(bool, justShown);
    QFETCH(bool, fromOutside);
    QFETCH(bool, runs);
    QCOMPARE(activation::runsActivate(justShown, fromOutside), runs);
}

void TestPlatform::desktopColourKeepsGreenLegible_data()
{
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<QColor>("desktop");
    QTest::newRow("dark scheme shadow is used")
        << QColor(0x10, 0x10, 0x30) << QColor(0x10, 0x10, 0x30);
    QTest::newRow("pale shadow falls back to black")
        << QColor(0xE0, 0xE0, 0xE0) << QColor(Qt::black);
}

// The desktop colour has no Qt role: it follows the scheme's shadow unless that is too pale.
void TestPlatform::desktopColourKeepsGreenLegible()
{
    QFETCH(QColor, shadow);
    QFETCH(QColor, desktop);
    QPalette p;
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::ButtonText, Qt::red);
    QCOMPARE(syscolor::color(syscolor::Desktop, p), desktop);
    QCOMPARE(syscolor::color(syscolor::ButtonText, p), QColor(Qt::red));
}

void TestPlatform::twipsToPixels_data()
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
void TestPlatform::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(twips::toPixels(twips, dpi), pixels);
}

// Never seeded: two sources give the same sequence, always in [0, 1), and it is the sequence
// every run has drawn so far: a change of generator would move the button along another path.
void TestPlatform::randomSourceIsFixedAndBelowOne()
{
    FixedStateRandom a, b;
    // The first draws: the top 24 bits of the Mersenne Twister's first outputs in its default
    // state (3499211612, 581869302, 3890346734, ...), over 2^24.
    FixedStateRandom pinned;
    for (const float expected : {0x1.a12376p-1f, 0x1.1574fp-3f, 0x1.cfc3f4p-1f, 0x1.ab863ep-1f})
        QCOMPARE(pinned.next(), expected);
    bool varied = false;
    float first = a.next();
    QCOMPARE(b.next(), first);
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        QCOMPARE(b.next(), x);
        QVERIFY(x >= 0.0f && x < 1.0f);
        varied = varied || x != first;
    }
    QVERIFY(varied);
}

// A cue beside the executable wins; an installed program finds its cues in its data directory.
void TestPlatform::soundCuesBesideTheProgramThenInstalled()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"bin"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"share/verorez"_qs));
    const QString bin = root.filePath(u"bin"_qs);
    const QString data = u"../share/verorez"_qs;
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    };
    // Neither: the path beside the executable, which plays the default sound.
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data), bin + u"/ding2.wav"_qs);
    QVERIFY(touch(root.filePath(u"share/verorez/ding2.wav"_qs)));
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data),
             root.filePath(u"share/verorez/ding2.wav"_qs));
    QVERIFY(touch(bin + u"/ding2.wav"_qs));
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data), bin + u"/ding2.wav"_qs);
}

// The sound module is looked for in the program's own directories only: beside it, then where an
// installation puts it; never in the working directory.
void TestPlatform::soundModuleBesideTheProgramThenInstalled()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"bin"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"lib/verorez"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"cwd"_qs));
    const QString bin = root.filePath(u"bin"_qs);
    const QString modules = u"../lib/verorez"_qs;
    const QString name = QString::fromLatin1(SoundModuleFileName);
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    };
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath(u"cwd"_qs)));
    QVERIFY(touch(name)); // one in the working directory, which must not be taken
    QCOMPARE(soundModulePath(bin, modules), QString());
    QCOMPARE(soundModulePath(bin, QString()), QString());
    QVERIFY(touch(root.filePath(u"lib/verorez/"_qs + name)));
    QCOMPARE(soundModulePath(bin, modules), root.filePath(u"lib/verorez/"_qs + name));
    QVERIFY(touch(bin + u'/' + name));
    QCOMPARE(soundModulePath(bin, modules), bin + u'/' + name);
    QVERIFY(QDir::setCurrent(before));
}

QTEST_APPLESS_MAIN(TestPlatform)
#include "tst_platform.moc"
