// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game as a player meets it: New, hits, the countdown to its end, the score dialog,
// the table with the new row in yellow, Exit, the bytes on disk, and the next game.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "access.h"
#include "forms/controls.h"
#include "game/frmverorez.h"
#include "records.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

constexpr int Record = records::Size;

class TestWholeGame : public QObject
{
    Q_OBJECT
private slots:
    void fromNewToTheSavedFileAndTheNextGame();
};

void TestWholeGame::fromNewToTheSavedFileAndTheNextGame()
{
    TestProgram test;
    // A table from earlier runs: three places taken, the rest empty, another program's tag.
    {
        QByteArray file = records::text({}) + records::text("Someone else");
        for (const char *name : {"Ada", "Bo", "Cy"})
            file += records::text(name);
        file += QByteArray(7 * Record, '\0');
        for (const char *points : {"20", "10", "5"})
            file += records::text(points);
        file += QByteArray(7 * Record, '\0');
        QFile f(test.hiscorePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(file), qint64(22 * Record));
    }
    frmVerorez &game = test.program.gameWindow();
    test.showGame();
    QVERIFY(QTest::qWaitForWindowActive(&game));

    // New, seven hits, and the countdown to 0.
    QTest::mouseClick(control<QPushButton>(game, "cmdNew"), Qt::LeftButton);
    for (int i = 0; i < 7; ++i) {
        test.random.push({0.1f * float(i + 1), 0.5f});
        QTest::mouseClick(control<TwipsButton>(game, "cmdVerorez"), Qt::LeftButton);
    }
    QCOMPARE(control<QLineEdit>(game, "txtCounter")->text(), u"7"_qs);
    for (int i = 0; i < 59; ++i)
        inside(game).tmrTimer_Timer();
    QVERIFY(!TestProgram::hasWindow(u"frmPoints"));
    inside(game).tmrTimer_Timer();
    QCOMPARE(control<QLineEdit>(game, "txtTimer")->text(), u"0"_qs);
    QVERIFY(!game.isEnabled());

    // The dialog: the hits, the prompt refused, a real name taken.
    frmPoints &points = test.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    QCOMPARE(control<QLineEdit>(points, "txtPoint")->text(), u"got 7 points"_qs);
    QCOMPARE(control<QLineEdit>(points, "txtName")->text(), u"Your Name"_qs);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(points, "txtName"));
    QTest::keyClick(control<QLineEdit>(points, "txtName"), Qt::Key_Return);
    QCOMPARE(test.messages.texts(), QStringList{u"Don't you want to change your name"_qs});
    QVERIFY(points.isVisible());
    control<QLineEdit>(points, "txtName")->selectAll();
    QTest::keyClicks(control<QLineEdit>(points, "txtName"), u"Zo"_qs);
    // keyClicks types ASCII only.
    QTest::sendKeyEvent(QTest::Click, control<QLineEdit>(points, "txtName"), Qt::Key_Ediaeresis,
                        u"\u00EB"_qs, Qt::NoModifier);
    QTest::mouseClick(control<QPushButton>(points, "cmdOK"), Qt::LeftButton);
    QVERIFY(!points.isVisible());
    QVERIFY(!game.isEnabled());

    // The table: the new score at place 3 in yellow, nothing saved yet.
    frmHiscore &table = test.program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    const QStringList names = {u"Ada"_qs,   u"Bo"_qs,    u"Zo\u00EB"_qs, u"Cy"_qs,    u"Name4"_qs,
                               u"Name5"_qs, u"Name6"_qs, u"Name7"_qs,    u"Name8"_qs, u"Name9"_qs};
    const QStringList scores = {u"20"_qs, u"10"_qs, u"7"_qs, u"5"_qs, u"0"_qs,
                                u"0"_qs,  u"0"_qs,  u"0"_qs, u"0"_qs, u"0"_qs};
    for (int i = 0; i < HiscorePlaces; ++i) {
        QCOMPARE(nameBox(table, i + 1)->text(), names[i]);
        QCOMPARE(pointsBox(table, i + 1)->text(), scores[i]);
        const QColor colour = i == 2 ? QColor(0xFF, 0xFF, 0x00) : QColor(0x40, 0x40, 0x40);
        QCOMPARE(nameBox(table, i + 1)->palette().color(QPalette::Text), colour);
        QCOMPARE(pointsBox(table, i + 1)->palette().color(QPalette::Text), colour);
    }
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(table, "cmdExit"));
    QFile f(test.hiscorePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(records::textOf(f.readAll(), 5), QByteArray("Cy")); // stamped at load, table untouched
    f.close();

    // Exit: saved, the game window back, its counter as it was.
    QTest::mouseClick(control<QPushButton>(table, "cmdExit"), Qt::LeftButton);
    QVERIFY(test.settle());
    QVERIFY(!table.isVisible());
    QVERIFY(game.isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&game));
    QCOMPARE(test.program.state().Score, 0);
    QCOMPARE(control<QLineEdit>(game, "txtCounter")->text(), u"7"_qs);

    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    QCOMPARE(bytes.size(), 2816);
    QCOMPARE(records::textOf(bytes, 1), QByteArray());
    QCOMPARE(records::textOf(bytes, 2), QByteArray("Rurodadivedo"));
    for (int p = 1; p <= HiscorePlaces; ++p) {
        const QByteArray name = p == 3 ? QByteArray("Zo\xEB") : names[p - 1].toLatin1();
        QCOMPARE(records::textOf(bytes, p + 2), name);
        QCOMPARE(records::textOf(bytes, p + 12), scores[p - 1].toLatin1());
    }

    // The next game: the dialog remembers the name and reports the new hits.
    QTest::mouseClick(control<QPushButton>(game, "cmdNew"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(game, "txtTimer")->text(), u"60"_qs);
    test.playGame(2);
    QVERIFY(QTest::qWaitForWindowActive(&points));
    QCOMPARE(control<QLineEdit>(points, "txtName")->text(), u"Zo\u00EB"_qs);
    QCOMPARE(control<QLineEdit>(points, "txtPoint")->text(), u"got 2 points"_qs);
    QVERIFY(!game.isEnabled());
    QCOMPARE(test.random.left(), std::size_t(0));
}

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
