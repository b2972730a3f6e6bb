// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module against a real sound server that stops answering (SIGSTOP, as a hung server
// does): plays keep returning at once, and what the module asked the server and never heard
// back about is freed when the module goes. Run on PulseAudio and on PipeWire's PulseAudio
// server; the sanitizer build runs it with leak detection, which fails it on anything left.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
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
    explicit SoundServer(const QString &kind)
    {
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
        m_ready = waitFor(socket);
        if (m_ready && kind == u"pipewire")
            m_ready = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=test")})
                          .has_value();
    }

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

private:
    QProcess *start(const QString &program, const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        // What the servers say goes to a file beside them, kept for a failure's reading.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(m_dir.filePath(program + QStringLiteral(".log")));
        p->start(program, args);
        p->waitForStarted(10000);
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }

    static bool waitFor(const QString &path)
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path) && t.elapsed() < 15000)
            QTest::qWait(20);
        return QFileInfo::exists(path);
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess *m_answering = nullptr;
    bool m_ready = false;
};

} // namespace

class tst_SoundServer : public QObject
{
    Q_OBJECT

private slots:
    void stoppedServer_data();
    void stoppedServer();
};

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
    for (const QString &name : s.env().keys())
        qputenv(name.toLocal8Bit().constData(), s.env().value(name).toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    QLibrary module(QStringLiteral(VEROREZ_SOUND_MODULE));
    auto create = reinterpret_cast<CreateSoundBackend *>(module.resolve(CreateSoundBackendName));
    QVERIFY2(create, qPrintable(module.errorString()));
    std::unique_ptr<SoundBackend> backend(create());
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    // Played once the server is ready for it: the cue in its cache (PulseAudio) or the game's
    // stream linked (PipeWire), so that the plays below are requests the server would answer.
    QTRY_VERIFY_WITH_TIMEOUT(
        s.pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")})
                .value_or(QByteArray())
                .contains("verorez-mcitest.wav") ||
            s.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                .value_or(QByteArray())
                .contains("application.name = \"Verorez\""),
        15000);
    backend->play(cue);
    QTest::qWait(200);

    s.stop();
    for (int hit = 0; hit < 5; ++hit) {
        backend->play(cue);
        QTest::qWait(50);
    }
    backend.reset(); // the game ends while the server still answers nothing
}

int main(int argc, char *argv[])
{
    // No beep reaches a display here: the module's beeps go to Qt's offscreen platform.
    QApplication app(argc, argv);
    tst_SoundServer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_soundserver.moc"
