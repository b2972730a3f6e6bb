// SPDX-License-Identifier: GPL-3.0-or-later
// Which platform the game asks Qt for, or why it does not start, from the command line, the
// environment and what the probes find.
#include <QTest>
#include <sys/un.h>

#include "startup/commandline.h"
#include "startup/displaychoice.h"

using startup::DisplayChoice;
using Verdict = startup::DisplayChoice::Verdict;

// Lets Verdict serve as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(startup::DisplayChoice::Verdict)

class TestDisplayChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TestDisplayChoice::choice_data()
{
    // The arguments; the environment as NAME=VALUE words (a NAME= is set to nothing, a name not
    // given is unset); whether an X server answers and whether a compositor listens. Then the
    // verdict, the platform asked for (empty: Qt chooses), the probes made in order ("X <display>",
    // "Wayland <socket path>"), and what is said: words of the refusal, or the platform that the
    // line for a Qt that cannot start names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("listens");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QStringList>("probes");
    QTest::addColumn<QString>("said");
    // none is an empty argument or probe list; qt is the empty platform, which leaves the choice
    // to Qt; xcb is the X11 platform asked for by name.
    const QStringList none;
    const QByteArray qt, xcb("xcb");
    const QStringList displayZero{u"-display"_qs, u":0"_qs};
    const QString noDisplay = u"verorez: no display to open the game on (DISPLAY is not set)"_qs;

    // With neither display set, the verdict is NoDisplay and nothing is probed.
    QTest::newRow("nothing") << none << QString() << true << true << Verdict::NoDisplay << qt
                             << none << noDisplay;
    // Variables set to nothing count as unset, so this row ends like the empty one.
    QTest::newRow("variables set to nothing name nothing")
        << none << u"DISPLAY= QT_QPA_PLATFORM= WAYLAND_DISPLAY="_qs << true << true
        << Verdict::NoDisplay << qt << none << noDisplay;
    // On plain X11 nothing is probed: the start need not wait for a second connection.
    QTest::newRow("X11 alone") << none << u"DISPLAY=:1"_qs << true << true << Verdict::Start << qt
                               << none << u"xcb"_qs;
    // When both displays are set and X answers, xcb is asked for by name after a single X probe,
    // and no compositor is probed.
    QTest::newRow("Wayland and X11")
        << none << u"DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"_qs << true << false << Verdict::Start
        << xcb << QStringList{u"X :1"_qs} << u"xcb"_qs;
    // When X does not answer, the platform is left to Qt, yet the cannot-start line still names
    // xcb.
    QTest::newRow("Wayland and an X11 that does not answer")
        << none << u"DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"_qs << false << true << Verdict::Start
        << qt << QStringList{u"X :1"_qs} << u"xcb"_qs;
    // -display :0 is an X display even with DISPLAY unset, and the probe uses :0.
    QTest::newRow("-display :0, Wayland alone")
        << displayZero << u"WAYLAND_DISPLAY=wayland-0"_qs << true << false << Verdict::Start << xcb
        << QStringList{u"X :0"_qs} << u"xcb"_qs;
    // The -display value wins over DISPLAY: the probe is "X :0", not ":1".
    QTest::newRow("-display :0, Wayland and X11")
        << displayZero << u"DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"_qs << true << false
        << Verdict::Start << xcb << QStringList{u"X :0"_qs} << u"xcb"_qs;
    QTest::newRow("-display :0, X11 alone") << displayZero << u"DISPLAY=:1"_qs << true << true
                                            << Verdict::Start << qt << none << u"xcb"_qs;
    // An empty WAYLAND_DISPLAY is no Wayland display to the game, but Qt would try it first.
    QTest::newRow("WAYLAND_DISPLAY set to nothing, X11")
        << none << u"WAYLAND_DISPLAY= DISPLAY=:1"_qs << true << true << Verdict::Start << xcb
        << QStringList{u"X :1"_qs} << u"xcb"_qs;
    // A platform named on the command line is left to Qt unprobed, and the cannot-start line names
    // it.
    QTest::newRow("-platform named")
        << QStringList{u"-platform"_qs, u"wayland"_qs} << u"DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"_qs
        << true << true << Verdict::Start << qt << none << u"wayland"_qs;
    QTest::newRow("QT_QPA_PLATFORM named")
        << none << u"QT_QPA_PLATFORM=wayland DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"_qs << true
        << true << Verdict::Start << qt << none << u"wayland"_qs;
    // A named platform starts even with no display set and nothing answering.
    QTest::newRow("-platform without a display")
        << QStringList{u"-platform"_qs, u"offscreen"_qs} << QString() << false << false
        << Verdict::Start << qt << none << u"offscreen"_qs;
    // The socket path is XDG_RUNTIME_DIR joined with WAYLAND_DISPLAY: /run/user/7 and wayland-0
    // give /run/user/7/wayland-0.
    QTest::newRow("Wayland alone, a compositor listens")
        << none << u"WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=/run/user/7"_qs << false << true
        << Verdict::Start << qt << QStringList{u"Wayland /run/user/7/wayland-0"_qs} << u"xcb"_qs;
    QTest::newRow("Wayland alone, nothing listens")
        << none << u"WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=/run/user/7"_qs << true << false
        << Verdict::WaylandUnreachable << qt << QStringList{u"Wayland /run/user/7/wayland-0"_qs}
        << u"verorez: cannot connect to the Wayland display \"wayland-0\" (no compositor listens "
           u"at /run/user/7/wayland-0), and no X display is set (DISPLAY)"_qs;
    // An absolute WAYLAND_DISPLAY is probed as the path itself, without XDG_RUNTIME_DIR.
    QTest::newRow("Wayland alone, by its path")
        << none << u"WAYLAND_DISPLAY=/tmp/w-1"_qs << false << true << Verdict::Start << qt
        << QStringList{u"Wayland /tmp/w-1"_qs} << u"xcb"_qs;
    // With no runtime directory there is no path to probe, so the game refuses without probing.
    QTest::newRow("Wayland alone, no XDG_RUNTIME_DIR")
        << none << u"WAYLAND_DISPLAY=wayland-0"_qs << true << true << Verdict::WaylandUnreachable
        << qt << none << u"(XDG_RUNTIME_DIR, which holds its socket, is not set)"_qs;
    // A path of 121 characters is refused before any probe.
    QTest::newRow("Wayland alone, a socket path too long")
        << none << u"WAYLAND_DISPLAY=/"_qs + QString(120, u'w') << true << true
        << Verdict::WaylandUnreachable << qt << none << u"(the path of its socket is too long)"_qs;
    // The room holds the path and its terminating zero: a path as long as the room is too long.
    const QString roomLong = u"/"_qs + QString(sizeof(sockaddr_un::sun_path) - 1, u'w');
    QTest::newRow("Wayland alone, a socket path as long as the room")
        << none << u"WAYLAND_DISPLAY="_qs + roomLong << true << true << Verdict::WaylandUnreachable
        << qt << none << u"(the path of its socket is too long)"_qs;
    // One character shorter leaves room for the zero, so this path is probed and the game starts.
    const QString fits = roomLong.chopped(1);
    QTest::newRow("Wayland alone, a socket path one short of the room")
        << none << u"WAYLAND_DISPLAY="_qs + fits << false << true << Verdict::Start << qt
        << QStringList{u"Wayland "_qs + fits} << u"xcb"_qs;
    // With a socket already handed in through WAYLAND_SOCKET, nothing is probed and the game
    // starts.
    QTest::newRow("Wayland alone, a socket handed in")
        << none << u"WAYLAND_DISPLAY=wayland-0 WAYLAND_SOCKET=5"_qs << true << false
        << Verdict::Start << qt << none << u"xcb"_qs;
}

void TestDisplayChoice::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(bool, xAnswers);
    QFETCH(bool, listens);
    QFETCH(Verdict, verdict);
    QFETCH(QByteArray, asked);
    QFETCH(QStringList, probes);
    QFETCH(QString, said);

    const commandline::Parsed options = commandline::parse(QStringList{u"verorez"_qs} + arguments);
    // Every row's arguments must parse cleanly; this test covers only the display choice.
    QCOMPARE(options.action, commandline::Action::Run);
    startup::DisplayFacts facts;
    facts.platformOption = options.platform;
    facts.displayOption = options.display;
    // Each word is split at its first '='; at > 0 rejects a word with no '=' or an empty name.
    const QStringList words = environment.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const qsizetype at = word.indexOf(u'=');
        QVERIFY2(at > 0, qPrintable(word));
        const QString name = word.left(at);
        const QByteArray value = word.mid(at + 1).toLocal8Bit();
        if (name == u"QT_QPA_PLATFORM")
            facts.qpaPlatform = value;
        else if (name == u"DISPLAY")
            facts.display = value;
        else if (name == u"WAYLAND_DISPLAY")
            facts.waylandDisplay = value;
        else if (name == u"WAYLAND_SOCKET")
            facts.waylandSocket = value;
        else if (name == u"XDG_RUNTIME_DIR")
            facts.runtimeDir = value;
        else
            QFAIL(qPrintable(u"no such variable in the facts: "_qs + name));
    }
    // The fake probes record each call in order and answer with the row's booleans, so no real
    // connection is made.
    QStringList probed;
    facts.xDisplayAnswers = [&](const QByteArray &display) {
        probed << u"X "_qs + QString::fromLocal8Bit(display);
        return xAnswers;
    };
    facts.compositorListens = [&](const QByteArray &path) {
        probed << u"Wayland "_qs + QString::fromLocal8Bit(path);
        return listens;
    };

    const DisplayChoice choice = startup::chooseDisplay(facts);
    QCOMPARE(choice.verdict, verdict);
    QCOMPARE(choice.platformToAsk, asked);
    QCOMPARE(probed, probes);
    // A start carries no refusal. Its cannot-start line quotes the platform, so "xcb" must appear
    // with its double quotes.
    if (verdict == Verdict::Start) {
        QVERIFY(choice.refusal.isEmpty());
        const QString line = startup::cannotStartLine(choice);
        QVERIFY2(line.contains(u'"' + said + u'"'), qPrintable(line));
    } else {
        // A refusal contains the row's words and ends with one of two closing sentences that send
        // the player to a desktop session.
        QVERIFY2(choice.refusal.contains(said), qPrintable(choice.refusal));
        QVERIFY(choice.refusal.endsWith(u"start the game from a desktop session.\n"_qs) ||
                choice.refusal.endsWith(u"start it from a desktop session.\n"_qs));
    }
}

// Creates a QCoreApplication without a GUI; chooseDisplay is only fed facts and the fake probes.
QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
