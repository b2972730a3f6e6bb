// SPDX-License-Identifier: GPL-3.0-or-later
// The score entry dialog: its layout and place on the screen, the name check, Enter, the
// hand-over to the table or back to the game, and closing it through the frame.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "access.h"
#include "forms/controls.h"
#include "forms/designfont.h"
#include "forms/syscolors.h"
#include "game/frmverorez.h"
#include "layout.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

namespace {

using Column = std::array<QString, HiscorePlaces>;

const QColor Green(0x00, 0xFF, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const Column Names = {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs,
                      u"F"_qs, u"G"_qs, u"H"_qs, u"I"_qs, u"J"_qs};
const Column Points = {u"50"_qs, u"45"_qs, u"40"_qs, u"35"_qs, u"30"_qs,
                       u"25"_qs, u"20"_qs, u"15"_qs, u"10"_qs, u"5"_qs};

} // namespace

class TestFrmPoints : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutInTwips_data();
    void layoutInTwips();
    void controlsAndFocus();
    void placedOnTheScreen();
    void nameCheck_data();
    void nameCheck();
    void keysInTheNameBox_data();
    void keysInTheNameBox();
    void enterPressesOk_data();
    void enterPressesOk();
    void nameTakesWhatTheFileCanHold_data();
    void nameTakesWhatTheFileCanHold();
    void nameIsCutAt126Characters();
    void screenReaderHearsTheScore();
    void rankDecidesWhereTheGameGoes_data();
    void rankDecidesWhereTheGameGoes();
    void nameIsRememberedForTheNextGame();
    void frameCloseSkipsTheEntry();
    void tableLeftOpenInsertsNothingBeforeOk();
    void tableLeftOpenExitKeepsTheScoreEntry();

private:
    frmVerorez &game() { return m_test->program.gameWindow(); }
    frmPoints &dialog() { return m_test->program.pointsWindow(); }
    GameState &state() { return m_test->program.state(); }
    // Plays a game of the given hits to its end, when the dialog comes up.
    void playGame(int hits);
    void typeName(const QString &name);
    std::unique_ptr<TestProgram> m_test;
};

void TestFrmPoints::init()
{
    m_test = std::make_unique<TestProgram>();
    m_test->showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game()));
}

void TestFrmPoints::cleanup()
{
    m_test.reset();
}

void TestFrmPoints::playGame(int hits)
{
    m_test->playGame(hits);
    QVERIFY(!game().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    QCOMPARE(control<QLineEdit>(dialog(), "txtPoint")->text(),
             QStringLiteral("got %1 points").arg(hits));
    // The name is offered whole as soon as the box has the keyboard.
    QTRY_VERIFY(control<QLineEdit>(dialog(), "txtName")->hasSelectedText());
}

void TestFrmPoints::typeName(const QString &name)
{
    control<QLineEdit>(dialog(), "txtName")->setFocus();
    control<QLineEdit>(dialog(), "txtName")->selectAll();
    QTest::keyClick(control<QLineEdit>(dialog(), "txtName"), Qt::Key_Delete);
    QTest::keyClicks(control<QLineEdit>(dialog(), "txtName"), name);
    QCOMPARE(control<QLineEdit>(dialog(), "txtName")->text(), name);
}

void TestFrmPoints::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("txtName") << u"txtName"_qs << QRect(480, 1080, 2895, 495);
    QTest::newRow("txtPoint") << u"txtPoint"_qs << QRect(3360, 1080, 3495, 495);
    QTest::newRow("cmdOK") << u"cmdOK"_qs << QRect(2880, 1800, 1335, 795);
}

void TestFrmPoints::layoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    verifyPlaceInTwips(dialog(), name, twips);
}

// Captions, colours, fonts, the frame of green lines, and the focus on the name when shown.
void TestFrmPoints::controlsAndFocus()
{
    frmPoints &d = dialog();
    QLineEdit *name = control<QLineEdit>(d, "txtName");
    QLineEdit *points = control<QLineEdit>(d, "txtPoint");
    QPushButton *ok = control<QPushButton>(d, "cmdOK");
    QCOMPARE(d.windowTitle(), u" Verorez 1.1 ( Points )"_qs);
    QCOMPARE(name->text(), u"Your Name"_qs);
    QCOMPARE(points->text(), u"Got 0 Points"_qs); // until the first activation
    QVERIFY(!name->isReadOnly());
    QVERIFY(points->isReadOnly());
    QCOMPARE(name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(points->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(points->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(d.client()->palette().color(QPalette::Window), syscolor::color(syscolor::ButtonText));
    const QFont adlib = designfont::font(u"AdLib BT"_qs, 20.25);
    for (QLineEdit *t : {name, points}) {
        QCOMPARE(t->palette().color(QPalette::Inactive, QPalette::Base),
                 syscolor::color(syscolor::WindowText));
        QCOMPARE(t->palette().color(QPalette::Active, QPalette::Text), Green);
        QCOMPARE(t->palette().color(QPalette::Inactive, QPalette::Text), Green);
        QCOMPARE(t->font().family(), adlib.family());
        QCOMPARE(t->font().pointSizeF(), 20.25);
    }
    QCOMPARE(ok->text(), u"OK"_qs);
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->palette().color(QPalette::Button), Green);
    QCOMPARE(ok->font().family(), adlib.family());
    QCOMPARE(ok->font().pointSizeF(), 36.0);
    QVERIFY(ok->font().bold());
    verifyFlatFace(ok, Green);
    const QList<QPair<LineControl *, QLine>> lines = {
        {control<LineControl>(d, "Line1"), QLine(8, 8, 464, 8)},
        {control<LineControl>(d, "Line2"), QLine(8, 184, 464, 184)},
        {control<LineControl>(d, "Line3"), QLine(8, 8, 8, 184)},
        {control<LineControl>(d, "Line4"), QLine(464, 8, 464, 184)}};
    for (const auto &[line, pixels] : lines) {
        QCOMPARE(line->lineInPixels(), pixels);
        QCOMPARE(line->colour(), Green);
    }

    playGame(0);
    QCOMPARE(QApplication::focusWidget(), name);
    // The points box is no tab stop: Tab goes from the name straight to OK.
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), name);
}

// The program puts the dialog's client area at a fixed place on the screen, restored.
void TestFrmPoints::placedOnTheScreen()
{
    playGame(0);
    frmPoints &d = dialog();
    const QPoint screenOrigin = d.screen()->geometry().topLeft();
    QCOMPARE(d.geometry(), QRect(screenOrigin + QPoint(166, 225), QSize(472, 188)));
    QCOMPARE(d.windowState(), Qt::WindowNoState);
    QVERIFY(!d.isModal());
}

void TestFrmPoints::keysInTheNameBox_data()
{
    QTest::addColumn<bool>("cursorAtEnd"); // the offered name unselected first, by End
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // the text the key event carries, as X gives it
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    const QString offered = u"Your Name"_qs;
    const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("n") << false << int(Qt::Key_N) << 0 << u"n"_qs << u"n"_qs << QString();
    QTest::newRow("Shift+N") << false << int(Qt::Key_N) << shift << u"N"_qs << u"N"_qs << QString();
    QTest::newRow("Alt+N") << false << int(Qt::Key_N) << alt << u"n"_qs << offered << offered;
    QTest::newRow("Alt+Shift+N") << false << int(Qt::Key_N) << (alt | shift) << u"N"_qs << offered
                                 << offered;
    QTest::newRow("Alt+N at the end")
        << true << int(Qt::Key_N) << alt << u"n"_qs << offered << QString();
    QTest::newRow("Meta+N") << false << int(Qt::Key_N) << int(Qt::MetaModifier) << u"n"_qs
                            << offered << offered;
    QTest::newRow("Ctrl+Alt+N") << false << int(Qt::Key_N) << (ctrl | alt) << u"n"_qs << offered
                                << offered;
    // A German keyboard's AltGr+Q types '@': X reports AltGr as the group switch, Wayland as
    // no modifier at all.
    QTest::newRow("AltGr+Q, group switch")
        << false << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << u"@"_qs << u"@"_qs
        << QString();
    QTest::newRow("AltGr+Q, no modifier")
        << false << int(Qt::Key_At) << 0 << u"@"_qs << u"@"_qs << QString();
    // Some layouts and input methods send Alt or Control along with the group switch: AltGr
    // still types.
    QTest::newRow("AltGr+Q, group switch with Alt")
        << false << int(Qt::Key_At) << (int(Qt::GroupSwitchModifier) | alt) << u"@"_qs << u"@"_qs
        << QString();
    QTest::newRow("AltGr+Q, group switch with Ctrl+Alt")
        << false << int(Qt::Key_At) << (int(Qt::GroupSwitchModifier) | ctrl | alt) << u"@"_qs
        << u"@"_qs << QString();
    QTest::newRow("AltGr+Q at the end") << true << int(Qt::Key_At) << int(Qt::GroupSwitchModifier)
                                        << u"@"_qs << u"Your Name@"_qs << QString();
    // The editing shortcuts work as before.
    QTest::newRow("Ctrl+A") << true << int(Qt::Key_A) << ctrl << u"\x01"_qs << offered << offered;
    QTest::newRow("Ctrl+V") << false << int(Qt::Key_V) << ctrl << u"\x16"_qs << u"Ada"_qs
                            << QString();
    QTest::newRow("Ctrl+Backspace")
        << true << int(Qt::Key_Backspace) << ctrl << u"\x08"_qs << u"Your "_qs << QString();
}

// When a game ends the offered name is selected and has the keyboard. A key held with Alt, Ctrl
// or Meta types nothing over it (Alt+N out of habit would store "n"); characters that AltGr
// types are typed, and the editing shortcuts work.
void TestFrmPoints::keysInTheNameBox()
{
    QFETCH(bool, cursorAtEnd);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, selected);
    QGuiApplication::clipboard()->setText(u"Ada"_qs);
    playGame(3);
    QLineEdit *box = control<QLineEdit>(dialog(), "txtName");
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), u"Your Name"_qs);
    if (cursorAtEnd)
        QTest::keyClick(box, Qt::Key_End);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(box, &release);
    QCOMPARE(box->text(), name);
    QCOMPARE(box->selectedText(), selected);
}

void TestFrmPoints::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the prompt itself") << u"Your Name"_qs << false;
    QTest::newRow("lower case") << u"your name"_qs << true;
    QTest::newRow("trailing blank") << u"Your Name "_qs << true;
    QTest::newRow("leading blank") << u" Your Name"_qs << true;
    QTest::newRow("empty") << QString() << true;
}

// Only the untouched prompt is refused; then the dialog stays and nothing changes.
void TestFrmPoints::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    state().PlayerName = u"Earlier"_qs;
    state().HiscoreRank = 7;
    playGame(3);
    typeName(name);
    const qint16 rankBefore = state().HiscoreRank;
    QTest::mouseClick(control<QPushButton>(dialog(), "cmdOK"), Qt::LeftButton);
    if (accepted) {
        QVERIFY(m_test->messages.texts().isEmpty());
        QCOMPARE(state().PlayerName, name);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(state().HiscoreRank, 1); // a fresh table takes any score at the top
    } else {
        QCOMPARE(m_test->messages.texts(), QStringList{u"Don't you want to change your name"_qs});
        QCOMPARE(state().PlayerName, u"Earlier"_qs);
        QCOMPARE(state().HiscoreRank, rankBefore);
        QVERIFY(dialog().isVisible());
        QVERIFY(!game().isEnabled());
        QVERIFY(!TestProgram::hasWindow(u"frmHiscore"));
        QCOMPARE(control<QLineEdit>(dialog(), "txtName")->text(), name);
    }
}

void TestFrmPoints::enterPressesOk_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return in the name") << u"txtName"_qs << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter in the name") << u"txtName"_qs << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return on the dialog") << u"frmPoints"_qs << int(Qt::Key_Return) << 1;
    QTest::newRow("Return on OK") << u"cmdOK"_qs << int(Qt::Key_Return) << 1;
    QTest::newRow("Return in the points") << u"txtPoint"_qs << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape does nothing") << u"txtName"_qs << int(Qt::Key_Escape) << 0;
}

// OK is the default button: Enter presses it once, wherever the focus is in the dialog.
void TestFrmPoints::enterPressesOk()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, clicks);
    playGame(2);
    typeName(u"Bob"_qs);
    frmPoints &d = dialog();
    QWidget *w = target == d.objectName() ? static_cast<QWidget *>(&d)
                                          : d.client()->findChild<QWidget *>(target);
    QVERIFY(w);
    if (w != &d)
        w->setFocus();
    QSignalSpy pressed(control<QPushButton>(d, "cmdOK"), &QPushButton::clicked);
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(w, Qt::Key(key), modifiers);
    QCOMPARE(pressed.size(), clicks);
    QCOMPARE(d.isVisible(), clicks == 0);
    QCOMPARE(state().PlayerName, clicks ? u"Bob"_qs : QString());
    QVERIFY(m_test->messages.texts().isEmpty());

    // Enter on the prompt is refused like a click on OK.
    if (clicks == 0) {
        typeName(u"Your Name"_qs);
        QTest::keyClick(control<QLineEdit>(d, "txtName"), Qt::Key_Return);
        QCOMPARE(m_test->messages.texts(), QStringList{u"Don't you want to change your name"_qs});
        QVERIFY(d.isVisible());
    }
}

void TestFrmPoints::nameTakesWhatTheFileCanHold_data()
{
    // The box after the text's keys, and after the text pasted or composed, over the offered
    // name; the character the message at the box names then, if one shows.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedMessage");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("pastedMessage");
    const QString offered = u"Your Name"_qs;
    const QString latin1 = u"Zo\u00EB \u00C6r\u00F8"_qs;
    QTest::newRow("Latin-1 letters") << latin1 << latin1 << QString() << latin1 << QString();
    const QString euro = u"\u20AC5 \u0152uvre \u2018x\u2019"_qs;
    QTest::newRow("the euro sign and Windows-1252's own letters")
        << euro << euro << QString() << euro << QString();
    // Each key is refused in turn; the message names the last.
    QTest::newRow("Cyrillic") << u"\u0418\u0432\u0430\u043D"_qs << offered << u"\"\u043D\""_qs
                              << offered << u"\"\u0418\""_qs;
    QTest::newRow("CJK") << u"\u738B\u5C0F\u660E"_qs << offered << u"\"\u660E\""_qs << offered
                         << u"\"\u738B\""_qs;
    QTest::newRow("an emoji, two halves of one character")
        << u"\U0001F600"_qs << offered << u"\"\U0001F600\""_qs << offered << u"\"\U0001F600\""_qs;
    // Typed, the Latin letters go in and the Cyrillic ones are refused; pasted, the text is
    // refused whole, not cut into a name the player did not choose.
    QTest::newRow("Latin, then Cyrillic") << u"Ivan \u0418\u0432"_qs << u"Ivan "_qs
                                          << u"\"\u0432\""_qs << offered << u"\"\u0418\""_qs;
    // A letter typed after a refused key goes in, and the message goes with it.
    QTest::newRow("a C1 control, named by its code")
        << u"a\u0085b"_qs << u"ab"_qs << QString() << offered << u"U+0085"_qs;
    // A letter and its combining accent are the one letter the file holds: composed first.
    const QString renee = u"Ren\u00E9e"_qs;
    QTest::newRow("a decomposed \u00E9")
        << u"Rene\u0301e"_qs << renee << QString() << renee << QString();
    // Composed, c and a caron make a letter the code page lacks, which is refused whole.
    QTest::newRow("c and a caron")
        << u"c\u030C"_qs << u"c"_qs << u"\"\u010D\""_qs << offered << u"\"\u010D\""_qs;
    // An accent on no letter that takes it is shown on a dotted circle, with its code.
    const QString lone = u"\"\u25CC\u0301\" (U+0301)"_qs;
    QTest::newRow("an accent on x") << u"x\u0301"_qs << u"x"_qs << lone << offered << lone;
    // A space the file cannot hold would show as nothing between the quotes: its code instead.
    QTest::newRow("an ideographic space, named by its code")
        << u"\u3000"_qs << offered << u"U+3000"_qs << offered << u"U+3000"_qs;
    // Windows-1252 has bytes for the C0 controls, but typing cannot enter them: a paste cannot
    // either.
    QTest::newRow("a pasted line break and tab")
        << u"Ada\nLove\tlace"_qs << u"AdaLovelace"_qs << QString() << offered << u"U+000A"_qs;
}

// A character the high-score file cannot hold changes nothing in the name box, typed, pasted
// (by its key or by the box's menu) or composed by an input method: the text and its selection
// stay, and the player is told at once, at the box, which character it was and why, in a
// message that a screen reader reads out (a notification in the accessibility tree).
void TestFrmPoints::nameTakesWhatTheFileCanHold()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, typedMessage);
    QFETCH(QString, pasted);
    QFETCH(QString, pastedMessage);
    playGame(1);
    QLineEdit *name = control<QLineEdit>(dialog(), "txtName");
    MessageTip *message = control<MessageTip>(dialog(), "nameMessage");
    QCOMPARE(QAccessible::queryAccessibleInterface(message)->role(), QAccessible::Notification);
    const QString offered = u"Your Name"_qs;
    QGuiApplication::clipboard()->setText(text);

    const auto tryWay = [&](const char *way, const std::function<void()> &edit,
                            const QString &expected, const QString &refused) {
        name->setText(offered);
        name->selectAll();
        message->hide();
        QSignalSpy changes(name, &QLineEdit::textChanged);
        edit();
        QVERIFY2(name->text() == expected, way);
        if (refused.isEmpty()) {
            QVERIFY2(!message->isVisible(), way);
            return;
        }
        QVERIFY2(message->isVisible(), way);
        const QString said = message->text();
        QVERIFY2(said.contains(refused + u" cannot be stored"_qs), qPrintable(said));
        QVERIFY2(said.contains(u"Western European letters"_qs), qPrintable(said));
        QVERIFY2(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name) == said,
                 way);
        if (expected == offered) {
            QVERIFY2(name->selectedText() == offered, way); // the offered name stays selected
            QVERIFY2(changes.isEmpty(), way);               // not even for a moment
        }
    };
    // Key by key, each with its text, as the keyboard's layout gives them (a character outside
    // the basic plane comes as one key with both halves).
    tryWay(
        "typed",
        [&] {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const bool pair = text.at(i).isHighSurrogate();
                QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, text.mid(i, pair ? 2 : 1),
                                    Qt::NoModifier);
                i += pair ? 1 : 0;
            }
        },
        typed, typedMessage);
    tryWay(
        "pasted by Ctrl+V", [&] { QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier); }, pasted,
        pastedMessage);
    tryWay(
        "composed",
        [&] {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(name, &commit);
        },
        pasted, pastedMessage);
    // The menu's Paste reaches the box past its keys; the text is refused whole all the same.
    name->setText(offered);
    name->selectAll();
    message->hide();
    name->paste();
    QCOMPARE(name->text(), pasted);
    QCOMPARE(message->isVisible(), !pastedMessage.isEmpty());
    // A screen reader's or an on-screen keyboard's editing sets the text past the box's checks;
    // what the file cannot hold is put back all the same.
    message->hide();
    QAccessible::queryAccessibleInterface(name)->editableTextInterface()->replaceText(
        0, int(name->text().size()), text);
    QCOMPARE(name->text(), pasted);
    QCOMPARE(message->isVisible(), !pastedMessage.isEmpty());
}

// A screen reader reads the focused name box as the dialog opens, and with it its description:
// the end of the time, the score and what to type, anew for every game. The green frame's lines
// are not in the tree.
void TestFrmPoints::screenReaderHearsTheScore()
{
    playGame(17);
    QLineEdit *name = control<QLineEdit>(dialog(), "txtName");
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->accessibleDescription(),
             u"Time is up: you got 17 points. Type your name and press Enter."_qs);
    typeName(u"Eve"_qs);
    control<QPushButton>(dialog(), "cmdOK")->click();
    inside(m_test->program.hiscoreWindow()).cmdExit_Click();
    QVERIFY(m_test->settle());
    playGame(3);
    QCOMPARE(name->accessibleDescription(),
             u"Time is up: you got 3 points. Type your name and press Enter."_qs);
    // The box reads whole: its text is one run, however a reader asks (Orca joins the runs it
    // is given, and read Qt's empty ones as all but the last character).
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(name)->textInterface();
    QVERIFY(text);
    for (int offset : {0, 1, 2}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 3));
    }
    QCOMPARE(text->text(0, text->characterCount()), u"Eve"_qs);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::make_pair(start, end), std::make_pair(0, 3)); // offered whole
    // Each letter where it is drawn: inside the box, in order, the last at its right edge.
    const QRect box(name->mapToGlobal(QPoint()), name->size());
    QRect before;
    for (int i = 0; i < 3; ++i) {
        const QRect r = text->characterRect(i);
        QVERIFY2(box.contains(r), qPrintable(QString::number(i)));
        QVERIFY(before.isNull() || r.left() >= before.right());
        const int at = text->offsetAtPoint(r.center()); // the nearest edge of the letter
        QVERIFY2(at == i || at == i + 1, qPrintable(QString::number(at)));
        before = r;
    }
    QVERIFY(box.right() - before.right() < 12); // right-aligned
    QVERIFY(text->characterRect(3).isNull());

    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(dialog().client());
    QSet<QObject *> shown;
    for (int i = 0; i < client->childCount(); ++i)
        shown.insert(client->child(i)->object());
    QCOMPARE(shown, (QSet<QObject *>{name, control<QLineEdit>(dialog(), "txtPoint"),
                                     control<QPushButton>(dialog(), "cmdOK"),
                                     control<MessageTip>(dialog(), "nameMessage")}));
}

// A name fits a record of the high-score file: the box takes 126 characters and no more.
void TestFrmPoints::nameIsCutAt126Characters()
{
    playGame(1);
    QCOMPARE(control<QLineEdit>(dialog(), "txtName")->maxLength(), 126);
    control<QLineEdit>(dialog(), "txtName")->selectAll();
    QTest::keyClicks(control<QLineEdit>(dialog(), "txtName"), QString(130, u'w'));
    QCOMPARE(control<QLineEdit>(dialog(), "txtName")->text(), QString(126, u'w'));
    control<QPushButton>(dialog(), "cmdOK")->click();
    QCOMPARE(state().PlayerName, QString(126, u'w'));
}

void TestFrmPoints::rankDecidesWhereTheGameGoes_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("rank");
    QTest::newRow("below the last place") << 4 << 0;
    QTest::newRow("equal to the last place") << 5 << 10;
    QTest::newRow("equal to the fifth place") << 30 << 5;
    QTest::newRow("above the top") << 51 << 1;
}

// A score that enters the table opens it, with the game window still disabled until the table's
// Exit; one that does not gives the game window back at once and opens nothing.
void TestFrmPoints::rankDecidesWhereTheGameGoes()
{
    QFETCH(int, hits);
    QFETCH(int, rank);
    state().HiscoreNames = Names;
    state().HiscorePoints = Points;
    state().HiscoreRank = 3; // left from an earlier game
    playGame(hits);
    QCOMPARE(state().NewScorePending, True);
    typeName(u"Eve"_qs);
    control<QPushButton>(dialog(), "cmdOK")->click();
    QVERIFY(!dialog().isVisible());
    QCOMPARE(state().HiscoreRank, rank);
    QCOMPARE(state().PlayerName, u"Eve"_qs);

    if (rank == 0) {
        QVERIFY(game().isEnabled());
        QVERIFY(game().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&game()));
        QVERIFY(!TestProgram::hasWindow(u"frmHiscore"));
        // Still pending until the table's next showing, which inserts nothing.
        QCOMPARE(state().NewScorePending, True);
        control<QAction>(game(), "mnuOptionsHigh")->trigger();
        frmHiscore &table = m_test->program.hiscoreWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QCOMPARE(state().NewScorePending, False);
        for (int i = 0; i < HiscorePlaces; ++i) {
            QCOMPARE(nameBox(table, i + 1)->text(), Names[i]);
            QCOMPARE(pointsBox(table, i + 1)->text(), Points[i]);
        }
        return;
    }
    QVERIFY(TestProgram::hasWindow(u"frmHiscore"));
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(table.isVisible());
    QVERIFY(!game().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, rank)->text(), u"Eve"_qs);
    QCOMPARE(pointsBox(table, rank)->text(), QString::number(hits));
    QCOMPARE(nameBox(table, rank)->palette().color(QPalette::Text), Yellow);
    QVERIFY(!game().isEnabled());
    inside(table).cmdExit_Click();
    QVERIFY(m_test->settle());
    QVERIFY(game().isEnabled());
    QCOMPARE(state().HiscoreNames[rank - 1], u"Eve"_qs);
}

// The dialog keeps the last name typed; the points are the new game's.
void TestFrmPoints::nameIsRememberedForTheNextGame()
{
    playGame(3);
    typeName(u"Ann"_qs);
    QTest::keyClick(control<QLineEdit>(dialog(), "txtName"), Qt::Key_Return);
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    inside(table).cmdExit_Click();
    QVERIFY(m_test->settle());
    QVERIFY(QTest::qWaitForWindowActive(&game()));

    playGame(2);
    QCOMPARE(control<QLineEdit>(dialog(), "txtName")->text(), u"Ann"_qs);
    QCOMPARE(control<QLineEdit>(dialog(), "txtPoint")->text(), u"got 2 points"_qs);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog(), "txtName"));
    // Offered whole: a player who types a new name replaces it.
    QCOMPARE(control<QLineEdit>(dialog(), "txtName")->selectedText(), u"Ann"_qs);
    QTest::keyClick(control<QLineEdit>(dialog(), "txtName"), Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 2)->text(), u"Ann"_qs);
    QCOMPARE(pointsBox(table, 2)->text(), u"2"_qs);
}

// Closing the dialog through its frame skips the entry and gives the game window back.
void TestFrmPoints::frameCloseSkipsTheEntry()
{
    state().HiscoreNames = Names;
    state().HiscorePoints = Points;
    state().HiscoreRank = 4; // left from an earlier game
    state().PlayerName = u"Earlier"_qs;
    playGame(60);
    typeName(u"Never"_qs);
    dialog().close();
    QVERIFY(!dialog().isVisible());
    QCOMPARE(state().HiscoreRank, 0);
    QCOMPARE(state().PlayerName, u"Earlier"_qs);
    QVERIFY(game().isEnabled());
    QVERIFY(game().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&game()));
    QVERIFY(!TestProgram::hasWindow(u"frmHiscore"));
    QVERIFY(m_test->messages.texts().isEmpty());

    control<QAction>(game(), "mnuOptionsHigh")->trigger();
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(state().NewScorePending, False);
    QCOMPARE(nameBox(table, 1)->text(), u"A"_qs);
    QCOMPARE(pointsBox(table, 1)->text(), u"50"_qs);
    QCOMPARE(state().HiscoreNames, Names);
}

// A table opened during the game and left open can be activated while the dialog waits for a
// name. The new score has no place yet: that activation must not insert it at an earlier game's
// place under an earlier game's name; OK then inserts it where it belongs.
void TestFrmPoints::tableLeftOpenInsertsNothingBeforeOk()
{
    state().HiscoreNames = Names;
    state().HiscorePoints = Points;
    state().HiscoreRank = 1; // left from an earlier game
    state().PlayerName = u"Earlier"_qs;
    control<QAction>(game(), "mnuOptionsHigh")->trigger();
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    m_test->playGame(32);
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    QCOMPARE(control<QLineEdit>(dialog(), "txtPoint")->text(), u"got 32 points"_qs);

    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(nameBox(table, i + 1)->text(), Names[i]);
        QCOMPARE(pointsBox(table, i + 1)->text(), Points[i]);
    }

    dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    typeName(u"Now"_qs);
    control<QPushButton>(dialog(), "cmdOK")->click();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(state().HiscoreRank, 5);
    QCOMPARE(nameBox(table, 5)->text(), u"Now"_qs);
    QCOMPARE(pointsBox(table, 5)->text(), u"32"_qs);
    QCOMPARE(nameBox(table, 6)->text(), u"E"_qs);
    QCOMPARE(nameBox(table, 1)->text(), u"A"_qs);
}

// Leaving a table that was open since before the end of the game, while the dialog waits for a
// name, neither gives the game window back nor loses the game's score.
void TestFrmPoints::tableLeftOpenExitKeepsTheScoreEntry()
{
    control<QAction>(game(), "mnuOptionsHigh")->trigger();
    frmHiscore &table = m_test->program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    playGame(3);
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    inside(table).cmdExit_Click();
    QVERIFY(m_test->settle());
    QVERIFY(table.isHidden());
    QVERIFY(!game().isEnabled());
    QCOMPARE(state().Score, 3);
    QVERIFY(dialog().isVisible());

    dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    QCOMPARE(control<QLineEdit>(dialog(), "txtPoint")->text(), u"got 3 points"_qs);
    typeName(u"Kept"_qs);
    control<QPushButton>(dialog(), "cmdOK")->click();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(nameBox(table, 1)->text(), u"Kept"_qs);
    QCOMPARE(pointsBox(table, 1)->text(), u"3"_qs);
    inside(table).cmdExit_Click();
    QVERIFY(m_test->settle());
    QVERIFY(game().isEnabled());
    QCOMPARE(state().Score, 0);
}

QTEST_MAIN(TestFrmPoints)
#include "tst_frmpoints.moc"
