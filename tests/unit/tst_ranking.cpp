// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking a new score against the table, and inserting the entry.
#include <QTest>

#include "rules/ranking.h"

using Column = std::array<QString, HiscorePlaces>;
// Registers the array with Qt's meta-type system so QTest::addColumn and QFETCH can carry a whole
// column of names or points as one row value.
Q_DECLARE_METATYPE(Column)

namespace {

// Fills places in the order of the texts, so the first text is place 1; every call here passes
// exactly ten texts, one per place.
Column column(std::initializer_list<const char *> texts)
{
    Column c;
    int i = 0;
    for (const char *t : texts)
        c[i++] = QString::fromLatin1(t);
    return c;
}

} // namespace

// Checks hiscoreRank and insertEntry on ten-place columns of names and points held as text.
class TestRanking : public QObject
{
    Q_OBJECT

private slots:
    void rank_data();
    void rank();
    void insert_data();
    void insert();
    void insertOutsideTheTableChangesNothing_data();
    void insertOutsideTheTableChangesNothing();
};

// Each row expects the first place whose points are at or below the score, or 0 when every place
// is higher. For worked and 12, places 1 to 5 (50, 40, 30, 30, 20) are above 12 and place 6 holds
// 10, so the rank is 6; a tie takes the earliest equal place, so 30 gives 3.
void TestRanking::rank_data()
{
    QTest::addColumn<Column>("points");
    QTest::addColumn<qint16>("score");
    QTest::addColumn<qint16>("expected");

    const Column worked = column({"50", "40", "30", "30", "20", "10", "10", "5", "5", "5"});
    QTest::newRow("above the top") << worked << qint16(55) << qint16(1);
    QTest::newRow("equal to the top") << worked << qint16(50) << qint16(1);
    QTest::newRow("tie takes the first equal place") << worked << qint16(30) << qint16(3);
    QTest::newRow("between places") << worked << qint16(12) << qint16(6);
    QTest::newRow("ties with the tail") << worked << qint16(5) << qint16(8);
    QTest::newRow("below the last") << worked << qint16(4) << qint16(0);

    // An all-zero table takes any score from 0 up at the first place, while a negative score is
    // below every place.
    const Column fresh = column({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    QTest::newRow("fresh table, 0") << fresh << qint16(0) << qint16(1);
    QTest::newRow("fresh table, 17") << fresh << qint16(17) << qint16(1);
    QTest::newRow("fresh table, negative") << fresh << qint16(-1) << qint16(0);

    const Column equal = column({"9", "9", "9", "9", "9", "9", "9", "9", "9", "9"});
    QTest::newRow("ten equal, same score") << equal << qint16(9) << qint16(1);
    QTest::newRow("ten equal, one less") << equal << qint16(8) << qint16(0);

    // Scores from 10 to 14 all land on place 10, since the ninth place's 15 is above each of them.
    const Column lastOnly = column({"90", "80", "70", "60", "50", "40", "30", "20", "15", "10"});
    QTest::newRow("equal to the tenth only") << lastOnly << qint16(10) << qint16(10);
    QTest::newRow("between ninth and tenth") << lastOnly << qint16(12) << qint16(10);
    QTest::newRow("just under the ninth") << lastOnly << qint16(14) << qint16(10);
    QTest::newRow("equal to the ninth") << lastOnly << qint16(15) << qint16(9);

    // Text that is not a number counts as 0; blanks around a number do not matter.
    const Column odd = column({"50", "40", " 30 ", "abc", "20", "10", "10", "0", "0", "0"});
    // " 30 " reads as 30 and "abc" as 0, so 25 passes 50, 40 and 30 and stops at place 4.
    QTest::newRow("padded number, then non-number as 0") << odd << qint16(25) << qint16(4);
    QTest::newRow("non-number ties with 0") << odd << qint16(0) << qint16(4);
    const Column oddTail = column({"50", "40", "30", "30", "20", "10", "10", "5", "5", "junk"});
    QTest::newRow("non-number last place lets 0 in") << oddTail << qint16(0) << qint16(10);
    // 10.5 is above 10, so a score of 10 passes places 1 to 6 and takes place 7.
    const Column decimals = column({"50", "40", "30", "30", "20", "10.5", "10", "5", "5", "5"});
    QTest::newRow("fractional points compare as numbers") << decimals << qint16(10) << qint16(7);
}

void TestRanking::rank()
{
    QFETCH(Column, points);
    QFETCH(qint16, score);
    QFETCH(qint16, expected);
    QCOMPARE(hiscoreRank(points, score), expected);
}

// Each row is the table after "New" with 99 points goes in at the rank: earlier places keep their
// entries, later ones move down one and the old tenth, J with 5, drops off. Points are not
// re-sorted, so 99 at rank 4 stays below 30.
void TestRanking::insert_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<Column>("names");
    QTest::addColumn<Column>("points");

    QTest::newRow("rank 1") << 1 << column({"New", "A", "B", "C", "D", "E", "F", "G", "H", "I"})
                            << column({"99", "50", "40", "30", "20", "10", "9", "8", "7", "6"});
    QTest::newRow("rank 4") << 4 << column({"A", "B", "C", "New", "D", "E", "F", "G", "H", "I"})
                            << column({"50", "40", "30", "99", "20", "10", "9", "8", "7", "6"});
    QTest::newRow("rank 10") << 10 << column({"A", "B", "C", "D", "E", "F", "G", "H", "I", "New"})
                             << column({"50", "40", "30", "20", "10", "9", "8", "7", "6", "99"});
}

// The same starting table is rebuilt for every row, so no row sees another's insertion.
void TestRanking::insert()
{
    QFETCH(int, rank);
    QFETCH(Column, names);
    QFETCH(Column, points);

    Column tableNames = column({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    Column tablePoints = column({"50", "40", "30", "20", "10", "9", "8", "7", "6", "5"});
    insertEntry(tableNames, tablePoints, rank, QStringLiteral("New"), QStringLiteral("99"));
    QCOMPARE(tableNames, names);
    QCOMPARE(tablePoints, points);
}

// Ranks outside 1 to 10, among them 0, which hiscoreRank gives a score that misses the table, must
// leave both columns as they were.
void TestRanking::insertOutsideTheTableChangesNothing_data()
{
    QTest::addColumn<int>("rank");
    QTest::newRow("0, did not qualify") << 0;
    QTest::newRow("11") << 11;
    QTest::newRow("-1") << -1;
}

// The untouched originals are kept apart from the copies handed to insertEntry, so any write to
// either column fails the comparison.
void TestRanking::insertOutsideTheTableChangesNothing()
{
    QFETCH(int, rank);
    const Column names = column({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    const Column points = column({"50", "40", "30", "20", "10", "9", "8", "7", "6", "5"});
    Column tableNames = names;
    Column tablePoints = points;
    insertEntry(tableNames, tablePoints, rank, QStringLiteral("New"), QStringLiteral("99"));
    QCOMPARE(tableNames, names);
    QCOMPARE(tablePoints, points);
}

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
