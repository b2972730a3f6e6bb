// SPDX-License-Identifier: GPL-3.0-or-later
// The score entry dialog: the rank of the new score, and the hand-over to the table window.
#include "scores/frmpoints.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QValidator>
#include <functional>

#include "forms/controls.h"
#include "forms/designfont.h"
#include "forms/messagebox.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "rules/codepage1252.h"
#include "rules/hiscorecodec.h"
#include "rules/ranking.h"
#include "scores/frmhiscore.h"
#include "scores/scorewindows.h"
#include "state/gamestate.h"

namespace {

const QColor Green(0x00, 0xFF, 0x00);
constexpr int ClientLeft = 2490;
constexpr int ClientTop = 3375;
constexpr int ClientWidth = 7080;
constexpr int ClientHeight = 2820;

// Where a refusal is said: the band between the green frame's top and the two boxes, which
// holds no control, just above the name box.
const QRect MessageAreaTwips(180, 180, 6720, 870);

// A name as the file would keep it: composed (NFC), so that a letter and its combining accent
// (e + U+0301, as some keyboards and pasted texts give it) count as the one letter the code
// page has (é).
QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// What the name box refuses: a character the file's code page cannot hold, or a control
// character (a pasted line break or tab), which typing cannot enter either; judged on the
// composed text.
QString firstRefused(const QString &raw)
{
    const QString text = composed(raw);
    const QString unencodable = cp1252::firstUnencodable(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!unencodable.isEmpty() && QStringView(text).mid(i, unencodable.size()) == unencodable)
            return unencodable;
        if (text.at(i).category() == QChar::Other_Control)
            return text.mid(i, 1);
    }
    return unencodable;
}

// Refuses, whole, any change to the name box that would bring in a character the high-score
// file's code page cannot hold, or a control character, by a way the box itself does not check
// first: the box keeps its text and its selection, and the dialog is told which character it was.
class CodePageValidator final : public QValidator
{
public:
    CodePageValidator(std::function<void(const QString &)> refused, QObject *parent)
        : QValidator(parent), m_refused(std::move(refused))
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QString first = firstRefused(input);
        if (!first.isEmpty()) {
            m_refused(first);
            return Invalid;
        }
        // The box holds the composed text, the cursor after the same letters as before.
        const QString whole = composed(input);
        if (whole != input) {
            pos = int(composed(input.left(pos)).size());
            input = whole;
        }
        return Acceptable;
    }

private:
    std::function<void(const QString &)> m_refused;
};

// The name the dialog offers first, which is no player's name.
constexpr char DefaultName[] = QT_TRANSLATE_NOOP("frmPoints", "Your Name");

// The notice of a character the file cannot hold, naming it as the player can read it: in the
// language's own quotation marks; a combining mark on a dotted circle, with its code, since alone
// it would sit on the quote before it; only its code where it shows nothing (a control
// character, a space, half a pair).
QString refusal(const QString &character)
{
    const char32_t code = character.size() == 2
                              ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                              : character.at(0).unicode();
    const QString number =
        QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isMark(code))
        return QCoreApplication::translate(
                   "frmPoints", "The high-score file keeps names in Western European letters "
                                "only: \"%1\" (%2) cannot be stored, so the name stays as it was.")
            .arg(u"\u25CC"_qs + character, number);
    if (QChar::isPrint(code) && !QChar::isSpace(code))
        return QCoreApplication::translate(
                   "frmPoints", "The high-score file keeps names in Western European letters "
                                "only: \"%1\" cannot be stored, so the name stays as it was.")
            .arg(character);
    return QCoreApplication::translate(
               "frmPoints", "The high-score file keeps names in Western European letters only: "
                            "%1 cannot be stored, so the name stays as it was.")
        .arg(number);
}

} // namespace

frmPoints::frmPoints(GameState &state, MessageBox &messages, ScoreWindows &windows)
    : m_state(state), m_messages(messages), m_windows(windows)
{
    named(this, u"frmPoints");
    setWindowTitle(QCoreApplication::translate("frmPoints", " Verorez 1.1 ( Points )"));
    QWidget *c = client();
    c->setAutoFillBackground(true);

    const QFont adlib = designfont::font(QStringLiteral("AdLib BT"), 20.25);
    auto *name =
        named(new TextBox(QCoreApplication::translate("frmPoints", DefaultName), c), u"txtName");
    txtName = name;
    txtName->setAccessibleName(QCoreApplication::translate("frmPoints", "Name"));
    txtName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtName->setFont(adlib);
    // Every name must fit a record of the high-score file, in its code page.
    txtName->setMaxLength(hiscorecodec::MaxTextBytes);
    name->setRefusal(firstRefused);
    connect(name, &TextBox::refused, this, &frmPoints::nameRefused);
    // What reaches the box by other ways: its context menu's Paste, which the validator's refusal
    // undoes, and a screen reader's editing, which sets the text past it and is put back here.
    txtName->setValidator(new CodePageValidator(
        [this](const QString &character) { nameRefused(character); }, txtName));
    // The offered name is what a refused edit puts back until the player's own storable name
    // replaces it: in the player's language, whatever the first edit is.
    m_storableName = txtName->text();
    connect(txtName, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!firstRefused(text).isEmpty())
            txtName->setText(m_storableName);
        else if (const QString whole = composed(text); whole != text)
            txtName->setText(whole);
        else
            m_storableName = text;
    });
    nameMessage = named(new MessageTip(txtName, MessageAreaTwips), u"nameMessage");
    txtName->installEventFilter(this);
    connect(txtName, &QLineEdit::textEdited, nameMessage, &QWidget::hide);
    twips::place(txtName, 480, 1080, 2895, 495);

    txtPoint = named(new QLineEdit(QCoreApplication::translate("frmPoints", "Got 0 Points"), c),
                     u"txtPoint");
    txtPoint->setAccessibleName(QCoreApplication::translate("frmPoints", "Points"));
    txtPoint->setReadOnly(true);
    txtPoint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtPoint->setFont(adlib);
    txtPoint->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    twips::place(txtPoint, 3360, 1080, 3495, 495);

    cmdOK = named(new ColourButton(QCoreApplication::translate("frmPoints", "OK"), c), u"cmdOK");
    cmdOK->setFont(designfont::font(QStringLiteral("AdLib BT"), 36, true));
    cmdOK->setDefault(true);
    twips::place(cmdOK, 2880, 1800, 1335, 795);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoints::cmdOK_Click);
    // The default button: Enter presses OK wherever the focus is in the dialog.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, cmdOK, &QPushButton::click);
    }

    auto line = [&](const char16_t *name, int x1, int y1, int x2, int y2) {
        auto *l = named(new LineControl(c), name);
        l->setLine(x1, y1, x2, y2, 4);
        l->setFixedColour(Green);
        return l;
    };
    Line1 = line(u"Line1", 120, 120, 6960, 120);
    Line2 = line(u"Line2", 120, 2760, 6960, 2760);
    Line3 = line(u"Line3", 120, 120, 120, 2760);
    Line4 = line(u"Line4", 6960, 120, 6960, 2760);

    QWidget::setTabOrder(txtName, txtPoint);
    QWidget::setTabOrder(txtPoint, cmdOK);
    applyColours();
    setClientSizeTwips(ClientWidth, ClientHeight);
}

void frmPoints::applyColours()
{
    setColour(client(), QPalette::Window, syscolor::color(syscolor::ButtonText));
    // The green text, and OK's caption on green, in the scheme's colours as far as they stay
    // legible: a dark scheme's white would leave them unreadable.
    for (QLineEdit *t : {txtName, txtPoint}) {
        setColour(t, QPalette::Base, syscolor::legibleWith(syscolor::WindowText, Green));
        setColour(t, QPalette::Text, Green);
    }
    setColour(cmdOK, QPalette::Button, Green);
    setColour(cmdOK, QPalette::ButtonText, syscolor::legibleWith(syscolor::ButtonText, Green));
}

void frmPoints::showFirstTime()
{
    // The program places the dialog: its client area at a fixed place on the screen.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    // Its place shrinks with its layout, where the screen is too small for that.
    setGeometry(origin.x() + twips::toPixels(ClientLeft, this),
                origin.y() + twips::toPixels(ClientTop, this), twips::toPixels(ClientWidth, this),
                twips::toPixels(ClientHeight, this));
    show();
    txtName->setFocus();
}

void frmPoints::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The name of the last game is offered whole, so that typing replaces it; a name half typed
    // when the dialog was minimized stays as it was.
    if (!event->spontaneous())
        m_offerWhole = true;
}

bool frmPoints::eventFilter(QObject *watched, QEvent *event)
{
    // The name is selected once the box has the keyboard, just after a screen reader has been
    // told so: it then reads the box, selection and all, once. Selected before, the change would
    // be read out on its own first, and the box then again.
    if (watched == txtName && event->type() == QEvent::FocusIn && m_offerWhole) {
        m_offerWhole = false;
        QMetaObject::invokeMethod(txtName, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return Form::eventFilter(watched, event);
}

void frmPoints::Form_Activate()
{
    txtPoint->setText(
        QCoreApplication::translate("frmPoints", "got %n points", nullptr, m_state.Score));
    // A screen reader reads the focused name box when the dialog opens, and with it its
    // description: the score and what to do, which the box's own text does not say.
    txtName->setAccessibleDescription(tr(
        "Time is up: you got %n points. Type your name and press Enter.", nullptr, m_state.Score));
    m_state.NewScorePending = True;
    // The new score has no place until OK ranks it. A table window left open since the game
    // can be activated before that, and must not insert the score at an earlier game's place.
    m_state.HiscoreRank = 0;
}

void frmPoints::nameRefused(const QString &character)
{
    // Said at the box, where the player looks while typing; a screen reader reads it out.
    nameMessage->showMessage(refusal(character));
}

void frmPoints::cmdOK_Click()
{
    // The untouched name is refused as the player's language offers it, and as the game's own
    // English has it, so that no language's default ever enters the table.
    const QString name = txtName->text();
    if (name == QCoreApplication::translate("frmPoints", DefaultName) ||
        name == QLatin1String(DefaultName)) {
        m_messages.show(
            QCoreApplication::translate("frmPoints", "Don't you want to change your name"));
        return;
    }
    m_state.PlayerName = txtName->text();
    hide();
    m_state.HiscoreRank = hiscoreRank(m_state.HiscorePoints, m_state.Score);
    if (m_state.HiscoreRank == 0) {
        giveBackGameWindow();
        return;
    }
    m_state.NewScorePending = True;
    m_windows.hiscoreWindow().showForm();
}

void frmPoints::giveBackGameWindow()
{
    Form &game = m_windows.gameWindow();
    game.setEnabled(true);
    game.showForm();
}

void frmPoints::frameClose()
{
    // Closing the dialog skips the entry: nothing goes into the table, and the game window
    // comes back so the player is never locked out of it.
    m_state.HiscoreRank = 0;
    hide();
    giveBackGameWindow();
}
