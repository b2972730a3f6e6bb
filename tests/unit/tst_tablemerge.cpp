// SPDX-License-Identifier: GPL-3.0-or-later
// What a save writes when another copy of the game may have written the high-score file since.
#include <QTest>

#include "rules/tablemerge.h"

using tablemerge::Entry;
using tablemerge::Table;
using tablemerge::Write;
using MaybeTable = std::optional<Table>;
using Entries = QList<Entry>;
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(MaybeTable)
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Write)

namespace {

// Ten rows of "name points", place 1 first.
Table table(std::initializer_list<const char *> rows)
{
    Q_ASSERT(rows.size() == HiscorePlaces);
    Table t;
    int place = 0;
    for (const char *row : rows) {
        const QStringList parts = QString::fromLatin1(row).split(u' ');
        t.names[place] = parts.at(0);
        t.points[place] = parts.at(1);
        ++place;
    }
    return t;
}

// One line per place, so that a failure shows where the tables part.
QString text(const Table &t)
{
    QString out;
    for (int place = 0; place < HiscorePlaces; ++place)
        out += QString::number(place + 1) + u' ' + t.names[place] + u' ' + t.points[place] + u'\n';
    return out;
}

Entry entry(const char *name, const char *points)
{
    return {QString::fromLatin1(name), QString::fromLatin1(points)};
}

} // namespace

class TestTableMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
};

void TestTableMerge::merge_data()
{
    QTest::addColumn<MaybeTable>("onDisk"); // none: the file cannot be read now
    QTest::addColumn<Table>("inMemory");
    QTest::addColumn<MaybeTable>("lastSeen");
    QTest::addColumn<MaybeTable>("possiblyWritten");
    QTest::addColumn<Entries>("entered");
    QTest::addColumn<bool>("loadFailed");
    QTest::addColumn<Write>("write");
    QTest::addColumn<Table>("expected");

    const Table stored = table({"Ann 50", "Bob 40", "Cy 30", "Di 30", "Ed 20", "Flo 10", "Gus 10",
                                "Hal 5", "Ivy 5", "Jo 5"});
    // This copy entered Me with 35 into the stored table.
    const Table ours = table({"Ann 50", "Bob 40", "Me 35", "Cy 30", "Di 30", "Ed 20", "Flo 10",
                              "Gus 10", "Hal 5", "Ivy 5"});
    // Meanwhile another copy entered Zed with 45 into the same stored table.
    const Table theirs = table({"Ann 50", "Zed 45", "Bob 40", "Cy 30", "Di 30", "Ed 20", "Flo 10",
                                "Gus 10", "Hal 5", "Ivy 5"});
    const Table defaults = table({"Name1 0", "Name2 0", "Name3 0", "Name4 0", "Name5 0", "Name6 0",
                                  "Name7 0", "Name8 0", "Name9 0", "Name10 0"});
    const Entries me = {entry("Me", "35")};
    const MaybeTable none;

    QTest::newRow("file unchanged: the table in memory is written")
        << MaybeTable(stored) << ours << MaybeTable(stored) << none << me << false << Write::Memory
        << ours;
    QTest::newRow("another copy saved: its table gains ours, the lowest drops out")
        << MaybeTable(theirs) << ours << MaybeTable(stored) << none << me << false << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Cy 30", "Di 30", "Ed 20", "Flo 10",
                  "Gus 10", "Hal 5"});
    QTest::newRow("another copy saved, nothing entered here: its table is kept")
        << MaybeTable(theirs) << stored << MaybeTable(stored) << none << Entries() << false
        << Write::Merged << theirs;
    QTest::newRow("ties: a later entry goes above an equal score, stored or entered")
        << MaybeTable(theirs) << ours << MaybeTable(stored) << none
        << Entries{entry("Me", "30"), entry("You", "30")} << false << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "You 30", "Me 30", "Cy 30", "Di 30", "Ed 20",
                  "Flo 10", "Gus 10"});
    QTest::newRow("entries in the order entered, each at its rank")
        << MaybeTable(theirs) << ours << MaybeTable(stored) << none
        << Entries{entry("Me", "35"), entry("Top", "99"), entry("Low", "10")} << false
        << Write::Merged
        << table({"Top 99", "Ann 50", "Zed 45", "Bob 40", "Me 35", "Cy 30", "Di 30", "Ed 20",
                  "Low 10", "Flo 10"});
    QTest::newRow("an entry too low for the other copy's full table stays out")
        << MaybeTable(theirs) << stored << MaybeTable(stored) << none << Entries{entry("Low", "4")}
        << false << Write::Merged << theirs;

    // The load could not read the file: the table in memory is defaults and this copy's entries.
    const Table oursOnDefaults = table({"Me 35", "Name1 0", "Name2 0", "Name3 0", "Name4 0",
                                        "Name5 0", "Name6 0", "Name7 0", "Name8 0", "Name9 0"});
    QTest::newRow("load failed, file readable now: defaults never go over the stored table")
        << MaybeTable(stored) << oursOnDefaults << none << none << me << true << Write::Merged
        << ours;
    QTest::newRow("load failed, file readable now and empty: entries on the defaults")
        << MaybeTable(defaults) << oursOnDefaults << none << none << me << true << Write::Merged
        << oursOnDefaults;
    QTest::newRow("load failed, file still unreadable: left as it is")
        << none << oursOnDefaults << none << none << me << true << Write::Nothing << oursOnDefaults;
    QTest::newRow("read at the load, unreadable now: the write says why")
        << none << ours << MaybeTable(stored) << none << me << false << Write::Memory << ours;

    // A save whose undo failed may have left this copy's table in the file, entries and all.
    QTest::newRow("entry already stored by a save whose undo failed: not entered twice")
        << MaybeTable(ours) << ours << MaybeTable(stored) << MaybeTable(ours) << me << false
        << Write::Memory << ours;
    QTest::newRow("undo failed, but the old table stayed")
        << MaybeTable(stored) << ours << MaybeTable(stored) << MaybeTable(ours) << me << false
        << Write::Memory << ours;
    QTest::newRow("undo failed, then another copy saved")
        << MaybeTable(theirs) << ours << MaybeTable(stored) << MaybeTable(ours) << me << false
        << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Cy 30", "Di 30", "Ed 20", "Flo 10",
                  "Gus 10", "Hal 5"});

    // A save whose file was replaced under it: the file now at the name may be a copy of what
    // it wrote (a backup or sync tool putting the same bytes back), and another copy may have
    // saved on top of that.
    const Table theirsOnOurs = table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Cy 30", "Di 30",
                                      "Ed 20", "Flo 10", "Gus 10", "Hal 5"});
    QTest::newRow("our write came back as a copy, another copy saved on it: not entered twice")
        << MaybeTable(theirsOnOurs) << ours << MaybeTable(stored) << MaybeTable(ours) << me << false
        << Write::Merged << theirsOnOurs;
    QTest::newRow("the same entry twice, one of them already held: the other still goes in")
        << MaybeTable(theirsOnOurs) << ours << MaybeTable(stored) << MaybeTable(ours)
        << Entries{entry("Me", "35"), entry("Me", "35")} << false << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Me 35", "Cy 30", "Di 30", "Ed 20",
                  "Flo 10", "Gus 10"});
    QTest::newRow("an entry the table last seen held already is entered again all the same")
        << MaybeTable(theirs) << ours << MaybeTable(ours) << MaybeTable(stored) << me << false
        << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Cy 30", "Di 30", "Ed 20", "Flo 10",
                  "Gus 10", "Hal 5"});
    QTest::newRow("no write of ours in doubt: an equal entry of another copy's is no reason to "
                  "skip ours")
        << MaybeTable(theirsOnOurs) << ours << MaybeTable(stored) << none << me << false
        << Write::Merged
        << table({"Ann 50", "Zed 45", "Bob 40", "Me 35", "Me 35", "Cy 30", "Di 30", "Ed 20",
                  "Flo 10", "Gus 10"});

    QTest::newRow("never loaded: the table in memory is written as it is")
        << MaybeTable(theirs) << ours << none << none << me << false << Write::Memory << ours;
}

// The rule a save follows: the table in memory goes over the file only where the file holds what
// this copy last saw there (or its own unsure write); otherwise the file's table gains the
// entries made since.
void TestTableMerge::merge()
{
    QFETCH(MaybeTable, onDisk);
    QFETCH(Table, inMemory);
    QFETCH(MaybeTable, lastSeen);
    QFETCH(MaybeTable, possiblyWritten);
    QFETCH(Entries, entered);
    QFETCH(bool, loadFailed);
    QFETCH(Write, write);
    QFETCH(Table, expected);

    const tablemerge::Merge result =
        tablemerge::merge(onDisk, inMemory, lastSeen, possiblyWritten, entered, loadFailed);
    QCOMPARE(result.write, write);
    if (write != Write::Nothing)
        QCOMPARE(text(result.table), text(expected));
}

QTEST_APPLESS_MAIN(TestTableMerge)
#include "tst_tablemerge.moc"
