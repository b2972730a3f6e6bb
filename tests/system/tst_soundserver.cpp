// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module against a real sound server that stops answering (SIGSTOP, as a hung server
// does): plays keep returning at once, and what the module asked the server and never heard
// back about is freed when the module goes. A server that is killed and started again, even
// after a long absence, is found again within 2 s of its return, with one line for the loss and
// one for the return. Run on PulseAudio and on PipeWire's PulseAudio server; the sanitizer build
// runs it with leak detection, which fails it on anything left. On PulseAudio, a suspended
// output is said once.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <signal.h>

#include "system/soundbackend.h"

namespace {

// A private sound server with a null sink, as a desktop session would run it, and the
// environment its clients find it in.
class SoundServer
{
public:
    explicit SoundServer(const QString &kind) : m_kind(kind) { start(); }

    ~SoundServer()
    {
        if (m_answering)
            ::kill(static_cast<pid_t>(m_answering->processId()), SIGCONT);
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000))
                (*it)->kill();
            (*it)->waitForFinished(5000);
        }
    }

    // Ends every process of the server at once, as a crash or a restart does; its sockets stay.
    void kill()
    {
        for (auto &p : m_processes) {
            p->kill();
            p->waitForFinished(5000);
        }
        m_processes.clear();
        m_answering = nullptr;
    }

    // Starts the server again on the same sockets (the old ones removed first), with its sink.
    bool restart()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("pulse/native")));
        QFile::remove(m_dir.filePath(QStringLiteral("pipewire-0")));
        start();
        return m_ready;
    }

    bool ready() const { return m_ready; }
    const QProcessEnvironment &env() const { return m_env; }
    void stop() { ::kill(static_cast<pid_t>(m_answering->processId()), SIGSTOP); }

    // pactl's output, or nothing when it failed.
    std::optional<QByteArray> pactl(const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return std::nullopt;
        return p.readAllStandardOutput();
    }

    // The cue is ready on the server: in its cache (PulseAudio) or the game's stream linked
    // (PipeWire), so that a play is a request the server answers at once.
    bool holdsCue() const
    {
        return pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")})
                   .value_or(QByteArray())
                   .contains("verorez-mcitest.wav") ||
               pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                   .value_or(QByteArray())
                   .contains("application.name = \"Verorez\"");
    }

private:
    void start()
    {
        const QString &kind = m_kind;
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        const QString socket = m_dir.filePath(QStringLiteral("pulse/native"));
        if (kind == u"pulseaudio") {
            QDir(m_dir.path()).mkpath(QStringLiteral("pulse"));
            m_answering =
                start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                       QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=false"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test"),
                       QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 "
                                      "socket=%1")
                           .arg(socket)});
        } else {
            // The graph first, then its session manager and its PulseAudio server; the null
            // sink is made through that.
            start(QStringLiteral("pipewire"), {});
            waitFor(m_dir.filePath(QStringLiteral("pipewire-0")));
            start(QStringLiteral("wireplumber"), {});
            m_answering = start(QStringLiteral("pipewire-pulse"), {});
        }
        m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        m_ready = waitFor(socket) && answers();
        if (m_ready && kind == u"pipewire")
            m_ready = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=test")})
                          .has_value();
    }

    QProcess *start(const QString &program, const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        // What the servers say goes to a file beside them, kept for a failure's reading.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(m_dir.filePath(program + QStringLiteral(".log")),
                                 QIODevice::Append);
        p->start(program, args);
        p->waitForStarted(10000);
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }

    // The socket is there a moment before the server takes connections on it.
    bool answers() const
    {
        QElapsedTimer t;
        t.start();
        while (!pactl({QStringLiteral("info")}) && t.elapsed() < 15000)
            QTest::qWait(20);
        return pactl({QStringLiteral("info")}).has_value();
    }

    static bool waitFor(const QString &path)
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path) && t.elapsed() < 15000)
            QTest::qWait(20);
        return QFileInfo::exists(path);
    }

    QString m_kind;
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess *m_answering = nullptr;
    bool m_ready = false;
};

// What the module says (its category's lines), from whichever thread it says it.
QMutex saidMutex;
QStringList said;
QtMessageHandler qtHandler = nullptr;

void keepSaid(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && qstrcmp(context.category, "verorez") == 0) {
        const QMutexLocker lock(&saidMutex);
        said.append(text);
    }
    qtHandler(type, context, text);
}

QStringList saidSoFar()
{
    const QMutexLocker lock(&saidMutex);
    return said;
}

// The module, on the server's environment.
std::unique_ptr<SoundBackend> moduleOn(const SoundServer &s, QLibrary &module)
{
    for (const QString &name : s.env().keys())
        qputenv(name.toLocal8Bit().constData(), s.env().value(name).toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    module.setFileName(QStringLiteral(VEROREZ_SOUND_MODULE));
    auto create = reinterpret_cast<CreateSoundBackend *>(module.resolve(CreateSoundBackendName));
    if (!create)
        return nullptr;
    return std::unique_ptr<SoundBackend>(create());
}

} // namespace

class tst_SoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void stoppedServer_data();
    void stoppedServer();
    void restartedServer_data();
    void restartedServer();
    void suspendedOutput();
};

// Installed here, after the test library's own handler, which it passes every line on to.
void tst_SoundServer::initTestCase()
{
    qtHandler = qInstallMessageHandler(keepSaid);
}

void tst_SoundServer::init()
{
    const QMutexLocker lock(&saidMutex);
    said.clear();
}

void tst_SoundServer::stoppedServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("PulseAudio") << QStringLiteral("pulseaudio");
    QTest::newRow("PipeWire") << QStringLiteral("pipewire");
}

// A server stopped mid-game answers no play: every hit still returns, and the plays it never
// answered go with the module (the sanitizer build's leak check holds the module to that).
void tst_SoundServer::stoppedServer()
{
    QFETCH(QString, server);
    SoundServer s(server);
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    // Played once the server is ready for it, so that the plays below are requests the server
    // would answer.
    QTRY_VERIFY_WITH_TIMEOUT(s.holdsCue(), 15000);
    backend->play(cue);
    QTest::qWait(200);

    s.stop();
    for (int hit = 0; hit < 5; ++hit) {
        backend->play(cue);
        QTest::qWait(50);
    }
    backend.reset(); // the game ends while the server still answers nothing
}

void tst_SoundServer::restartedServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("awayMs");
    // Back at once, as a restart is; and back after long enough for the module's pause between
    // its looks to have grown to its longest.
    QTest::newRow("PulseAudio, restarted") << QStringLiteral("pulseaudio") << 0;
    QTest::newRow("PulseAudio, away 4 s") << QStringLiteral("pulseaudio") << 4000;
    QTest::newRow("PipeWire, restarted") << QStringLiteral("pipewire") << 0;
    QTest::newRow("PipeWire, away 4 s") << QStringLiteral("pipewire") << 4000;
}

// A server killed and started again: the module finds it again on its own, readies the cue on
// it anew within 2 s of its return, and says the loss and the return once each, however many
// cues were asked for meanwhile.
void tst_SoundServer::restartedServer()
{
    QFETCH(QString, server);
    QFETCH(int, awayMs);
    SoundServer s(server);
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    QTRY_VERIFY_WITH_TIMEOUT(s.holdsCue(), 15000);
    QVERIFY2(saidSoFar().isEmpty(), qPrintable(saidSoFar().join(u'\n')));

    s.kill();
    QElapsedTimer away;
    away.start();
    do {
        backend->play(cue); // beeps, and returns at once
        QTest::qWait(100);
    } while (away.elapsed() < awayMs);
    QTRY_COMPARE_WITH_TIMEOUT(saidSoFar().size(), 1, 5000);
    QVERIFY2(saidSoFar().constFirst().contains(u"closed the connection"),
             qPrintable(saidSoFar().constFirst()));

    QVERIFY2(s.restart(), "the sound server did not start again");
    QElapsedTimer back;
    back.start();
    QTRY_VERIFY_WITH_TIMEOUT(s.holdsCue(), 5000);
    QVERIFY2(back.elapsed() < 2000,
             qPrintable(QStringLiteral("the cue was ready on the server again %1 ms after its "
                                       "return")
                            .arg(back.elapsed())));
    backend->play(cue);
    QTest::qWait(300);
    const QStringList lines = saidSoFar();
    QVERIFY2(lines.size() == 2 && lines.at(1).contains(u"is back"), qPrintable(lines.join(u'\n')));
}

// A suspended output takes no new sound on PulseAudio: every cue beeps, and that is said once,
// however many cues come; the cue is not thrown out of the server's cache meanwhile.
void tst_SoundServer::suspendedOutput()
{
    SoundServer s(QStringLiteral("pulseaudio"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    QTRY_VERIFY_WITH_TIMEOUT(s.holdsCue(), 15000);
    QVERIFY(s.pactl({QStringLiteral("suspend-sink"), QStringLiteral("test"), QStringLiteral("1")})
                .has_value());
    for (int hit = 0; hit < 4; ++hit) {
        backend->play(cue);
        QTest::qWait(150);
    }
    QTRY_COMPARE_WITH_TIMEOUT(saidSoFar().size(), 1, 3000);
    QTest::qWait(300);
    const QStringList lines = saidSoFar();
    QVERIFY2(lines.size() == 1 && lines.constFirst().contains(u"suspended") &&
                 lines.constFirst().contains(u"test"),
             qPrintable(lines.join(u'\n')));
    QVERIFY(s.holdsCue());
}

int main(int argc, char *argv[])
{
    // No beep reaches a display here: the module's beeps go to Qt's offscreen platform.
    QApplication app(argc, argv);
    tst_SoundServer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_soundserver.moc"
