// Activation among the program's windows: which activations run Form_Activate.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "testprogram.h"

class TestActivation : public QObject
{
    Q_OBJECT
private slots:
    void switchingBetweenOurWindowsActivates();
    void aDisabledWindowCannotTakeTheActivationAway();
};

// Clicking from one of our windows to another runs the new one's Form_Activate.
void TestActivation::switchingBetweenOurWindowsActivates()
{
    TestProgram t;
    frmVerorez &game = t.program.verorezWindow();
    game.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    frmHiscore &table = t.program.hiscoreWindow();
    table.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(table.txtName[0]->text(), u"Name1"_qs);

    t.program.state().HiscoreNames[0] = u"Changed"_qs;
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(table.txtName[0]->text(), u"Changed"_qs); // refilled by the activation
}

// At the end of a game the new entry lives only in the table's boxes until Exit. A window
// manager may focus the disabled game window; coming back from it must not refill the boxes
// and lose the entry.
void TestActivation::aDisabledWindowCannotTakeTheActivationAway()
{
    TestProgram t;
    frmVerorez &game = t.program.verorezWindow();
    game.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    t.playGame(1);
    frmPoints &points = t.program.pointsWindow();
    QVERIFY(QTest::qWaitForWindowActive(&points));
    points.txtName->setText(u"Ada"_qs);
    points.cmdOK_Click();
    frmHiscore &table = t.program.hiscoreWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(table.txtName[0]->text(), u"Ada"_qs);

    QVERIFY(!game.isEnabled());
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(table.txtName[0]->text(), u"Ada"_qs);
    QCOMPARE(table.txtPoint[0]->text(), u"1"_qs);

    table.cmdExit_Click();
    QCOMPARE(t.program.state().HiscoreNames[0], u"Ada"_qs);

    // The trip to the disabled window is over: switching between our windows activates again.
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    t.program.state().HiscoreNames[0] = u"Changed"_qs;
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(table.txtName[0]->text(), u"Changed"_qs);
}

QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
