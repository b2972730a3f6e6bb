// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table window: shows the table, inserts a pending score, saves on Exit.
#include "scores/frmhiscore.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "forms/controls.h"
#include "forms/designfont.h"
#include "forms/messagebox.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "rules/numtext.h"
#include "rules/ranking.h"
#include "scores/scorewindows.h"

namespace {

const QColor Background(0x00, 0x00, 0x00);
const QColor BoxBackground(0xFF, 0x00, 0x00);
const QColor NormalText(0x40, 0x40, 0x40);
const QColor NewEntryText(0xFF, 0xFF, 0x00);
constexpr int RowTop = 240;
constexpr int RowPitch = 720;

} // namespace

frmHiscore::frmHiscore(GameState &state, HiscoreStore &store, MessageBox &messages,
                       ScoreWindows &windows)
    : m_state(state), m_store(store), m_messages(messages), m_windows(windows)
{
    named(this, u"frmHiscore");
    setWindowTitle(QCoreApplication::translate("frmHiscore", "Verorez 1.1 ( Hi score )"));
    QWidget *c = client();
    c->setAutoFillBackground(true);
    setColour(c, QPalette::Window, Background);

    const QFont boxFont = designfont::font(QStringLiteral("Zurich Blk BT"), 18, true);
    auto box = [&](const QString &name, Qt::Alignment align, int left, int top, int width) {
        auto *t = named(new QLineEdit(c), name);
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::ClickFocus); // selectable, but not in the Tab order
        t->setAlignment(align | Qt::AlignVCenter);
        t->setFont(boxFont);
        setColour(t, QPalette::Base, BoxBackground);
        setColour(t, QPalette::Text, NormalText);
        twips::place(t, left, top, width, 540);
        return t;
    };
    for (int p = 1; p <= HiscorePlaces; ++p) {
        const int top = RowTop + RowPitch * (p - 1);
        const QString nameBox =
            p == 7 ? QStringLiteral("txtNAme7") : QStringLiteral("txtName%1").arg(p);
        txtName[p - 1] = box(nameBox, Qt::AlignLeft, 360, top, 3855);
        txtName[p - 1]->setText(QStringLiteral("Name%1").arg(p));
        txtName[p - 1]->setAccessibleName(
            QCoreApplication::translate("frmHiscore", "Name of place %1").arg(p));
        txtPoint[p - 1] = box(QStringLiteral("txtPoint%1").arg(p), Qt::AlignRight, 4680, top, 1455);
        txtPoint[p - 1]->setText(QStringLiteral("0"));
        txtPoint[p - 1]->setAccessibleName(
            QCoreApplication::translate("frmHiscore", "Points of place %1").arg(p));
    }

    cmdExit =
        named(new ColourButton(QCoreApplication::translate("frmHiscore", "E&xit"), c), u"cmdExit");
    cmdExit->setFont(designfont::font(QStringLiteral("Zurich Blk BT"), 18, false));
    cmdExit->setAutoDefault(false);
    clickAtOnceOnAccessKey(cmdExit);
    setColour(cmdExit, QPalette::Button, BoxBackground);
    applyColours();
    twips::place(cmdExit, 2520, 7560, 1215, 495);
    connect(cmdExit, &QPushButton::clicked, this, &frmHiscore::cmdExit_Click);
    cmdExit->setFocus(); // the only tab stop holds the focus when the window first shows

    setClientSizeTwips(6510, 8385);
}

void frmHiscore::applyColours()
{
    // Exit's caption, the scheme's button text on red, as long as it stays legible there.
    setColour(cmdExit, QPalette::ButtonText,
              syscolor::legibleWith(syscolor::ButtonText, BoxBackground));
}

void frmHiscore::Form_Activate()
{
    for (int i = 0; i < HiscorePlaces; ++i)
        txtName[i]->setText(m_state.HiscoreNames[i]);
    for (int i = 0; i < HiscorePlaces; ++i)
        txtPoint[i]->setText(m_state.HiscorePoints[i]);
    if (m_state.NewScorePending == False)
        return;

    const int r = m_state.HiscoreRank;
    if (r >= 1 && r <= HiscorePlaces) {
        std::array<QString, HiscorePlaces> names, points;
        for (int i = 0; i < HiscorePlaces; ++i) {
            names[i] = txtName[i]->text();
            points[i] = txtPoint[i]->text();
        }
        const QString score = numtext::fromWhole(m_state.Score);
        insertEntry(names, points, r, m_state.PlayerName, score);
        m_store.newEntry(m_state.PlayerName, score);
        for (int i = HiscorePlaces - 1; i >= r - 1; --i)
            txtPoint[i]->setText(points[i]);
        for (int i = HiscorePlaces - 1; i >= r - 1; --i)
            txtName[i]->setText(names[i]);
        setColour(txtPoint[r - 1], QPalette::Text, NewEntryText);
        setColour(txtName[r - 1], QPalette::Text, NewEntryText);
        // What the yellow row shows, for a screen reader: it reads the focused Exit button, and
        // its description, when the window opens.
        cmdExit->setAccessibleDescription(
            tr("New entry at place %1: %2, %n points.", nullptr, m_state.Score)
                .arg(QString::number(r), m_state.PlayerName));
    }
    m_state.NewScorePending = False;
}

void frmHiscore::showForm()
{
    if (m_saving) {
        m_showOwed = true;
        return;
    }
    Form::showForm();
}

void frmHiscore::cmdExit_Click()
{
    // A second Exit while the first one's save is out (a close button, a press through the
    // accessibility tree) is that same Exit: the window goes once the save is done.
    if (m_saving)
        return;
    cmdExit->setAccessibleDescription(QString());
    for (int i = 0; i < HiscorePlaces; ++i) {
        setColour(txtName[i], QPalette::Text, NormalText);
        setColour(txtPoint[i], QPalette::Text, NormalText);
    }
    for (int i = 0; i < HiscorePlaces; ++i)
        m_state.HiscoreNames[i] = txtName[i]->text();
    for (int i = 0; i < HiscorePlaces; ++i)
        m_state.HiscorePoints[i] = txtPoint[i]->text();
    m_saving = true;
    m_store.save(HiscoreTable::of(m_state), this,
                 [this](const HiscoreStore::Outcome &saved) { exitDone(saved); });
}

void frmHiscore::exitDone(const HiscoreStore::Outcome &saved)
{
    // The table as now stored: with another copy's scores where it saved meanwhile.
    saved.table.copyTo(m_state);
    // A failed save has told the player why; the rest of Exit still runs, so the game window
    // comes back, and the next Exit tries again.
    if (!saved.message.isEmpty())
        m_messages.show(saved.message);
    m_saving = false;
    // A table left open since before the end of a game can be left while the score dialog
    // still waits for a name: the dialog's score and the disabled game window are its to give
    // back, or the game just played would be lost to a new one.
    if (m_windows.scoreEntryOpen()) {
        hide();
    } else {
        m_state.Score = 0;
        Form &game = m_windows.gameWindow();
        game.setEnabled(true);
        game.showForm();
        hide();
    }
    // Asked for while the save was out (the score dialog's OK, the menu): shown now, from the
    // table as stored.
    if (std::exchange(m_showOwed, false))
        showForm();
}

void frmHiscore::frameClose()
{
    // Closing through the frame must neither lose a new entry nor leave the game window
    // disabled for good: it is the same as Exit.
    cmdExit_Click();
}
