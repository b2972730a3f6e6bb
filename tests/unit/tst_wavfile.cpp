// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV reader that hands the cues' sound to the sound server, and how the cue files are read.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "sound/wavfile.h"
#include "system/regularfile.h"

namespace {

QByteArray le(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

QByteArray chunk(const char *id, const QByteArray &body, qsizetype statedSize = -1)
{
    QByteArray out = QByteArray(id, 4) + le(statedSize < 0 ? body.size() : statedSize, 4) + body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray fmtBody(quint16 tag, int channels, int rate, int bits, int blockAlign = -1)
{
    const int align = blockAlign < 0 ? channels * bits / 8 : blockAlign;
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) +
           le(bits, 2);
}

// The extensible header: the real format in the first two bytes of the sub-format GUID.
QByteArray extensibleBody(quint16 subTag, int channels, int rate, int bits)
{
    return fmtBody(0xFFFE, channels, rate, bits) + le(22, 2) + le(bits, 2) + le(0, 4) +
           le(subTag, 2) + QByteArray(14, '\x10');
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void cueFilesReadWithCare_data();
    void cueFilesReadWithCare();
};

void TestWavFile::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");

    const QByteArray pcm(100, '\x01');
    using F = wavfile::SampleFormat;
    QTest::newRow("16-bit mono, as the game's cues")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", pcm)) << int(F::S16LE) << 1
        << 44100 << 44 << 100;
    QTest::newRow("8-bit stereo") << riff(chunk("fmt ", fmtBody(1, 2, 22050, 8)) +
                                          chunk("data", pcm))
                                  << int(F::U8) << 2 << 22050 << 44 << 100;
    QTest::newRow("32-bit float") << riff(chunk("fmt ", fmtBody(3, 1, 48000, 32)) +
                                          chunk("data", pcm))
                                  << int(F::Float32LE) << 1 << 48000 << 44 << 100;
    QTest::newRow("extensible, 24-bit PCM")
        << riff(chunk("fmt ", extensibleBody(1, 2, 48000, 24)) + chunk("data", pcm.left(96)))
        << int(F::S24LE) << 2 << 48000 << 68 << 96;
    // A chunk of odd length is padded to an even one; the reader must skip the pad byte.
    QTest::newRow("odd-length chunk before the data")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("LIST", "abc") + chunk("data", pcm))
        << int(F::S16LE) << 1 << 44100 << 56 << 100;
    // A writer that stopped early: the frames that are there, not a half frame.
    QTest::newRow("data cut off by the end of the file")
        << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", pcm.left(51), 4000))
               .left(44 + 51)
        << int(F::S16LE) << 2 << 44100 << 44 << 48;
}

// Format, layout and the place of the sound data come out as the header says.
void TestWavFile::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    const auto pcm = wavfile::parse(file);
    QVERIFY(pcm);
    QCOMPARE(int(pcm->format), format);
    QTEST(pcm->channels, "channels");
    QTEST(pcm->rate, "rate");
    QTEST(int(pcm->offset), "offset");
    QTEST(int(pcm->size), "size");
}

void TestWavFile::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray pcm(100, '\x01');
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 44100, 16));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX" + riff(fmt + chunk("data", pcm)).mid(4));
    QTest::newRow("not WAVE") << QByteArray(riff(fmt + chunk("data", pcm)).replace("WAVE", "AVI "));
    QTest::newRow("data before the format") << riff(chunk("data", pcm) + fmt);
    QTest::newRow("no data chunk") << riff(fmt);
    QTest::newRow("no whole frame")
        << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", pcm.left(3)));
    QTest::newRow("compressed (ADPCM)")
        << riff(chunk("fmt ", fmtBody(2, 1, 44100, 4, 256)) + chunk("data", pcm));
    QTest::newRow("12-bit samples")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 12, 2)) + chunk("data", pcm));
    QTest::newRow("block size that is not a frame")
        << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16, 2)) + chunk("data", pcm));
    QTest::newRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 44100, 16)) +
                                         chunk("data", pcm));
    QTest::newRow("rate 0") << riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", pcm));
    QTest::newRow("format chunk too short")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16).left(14)) + chunk("data", pcm));
    QTest::newRow("format chunk past the end")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16), 400));
}

// Anything the sound server could not be handed as it is gives nothing, and the cue beeps.
void TestWavFile::refuses()
{
    QFETCH(QByteArray, file);
    QVERIFY(!wavfile::parse(file));
}

void TestWavFile::cueFilesReadWithCare_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // what the reason says; empty when read
    QTest::newRow("a regular file") << u"file"_qs << QString();
    QTest::newRow("exactly as large as allowed") << u"largest"_qs << QString();
    QTest::newRow("a named pipe") << u"pipe"_qs << u"it is a named pipe"_qs;
    QTest::newRow("a link to /dev/zero") << u"zero"_qs << u"/dev/zero\", which is a device"_qs;
    QTest::newRow("a directory") << u"directory"_qs << u"a directory"_qs;
    QTest::newRow("a byte too large") << u"large"_qs << u"more than the 16777216"_qs;
    QTest::newRow("missing") << u"missing"_qs << u"it does not exist"_qs;
    QTest::newRow("a link to nothing") << u"dangling"_qs << u"which does not exist"_qs;
}

// A cue is read only when it is a regular file of a sample's size, and nothing waits: a pipe
// without a writer and a device without an end are refused at once, with the reason.
void TestWavFile::cueFilesReadWithCare()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cue.wav"_qs);
    const QByteArray sound = "RIFF....WAVE";
    auto write = [&](const QByteArray &bytes, qint64 size) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        QVERIFY(f.resize(size)); // sparse: no disk used for the large ones
    };
    if (kind == u"file")
        write(sound, sound.size());
    else if (kind == u"largest")
        write(sound, wavfile::MaxFileBytes);
    else if (kind == u"large")
        write(sound, wavfile::MaxFileBytes + 1);
    else if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_qs, path));
    else if (kind == u"directory")
        QVERIFY(QDir(dir.path()).mkdir(u"cue.wav"_qs));
    else if (kind == u"dangling")
        QVERIFY(QFile::link(dir.filePath(u"gone.wav"_qs), path));

    QElapsedTimer clock;
    clock.start();
    const regularfile::ReadResult read = regularfile::readWhole(path, wavfile::MaxFileBytes);
    // A pipe or a device would hold the read for good; a bound far above the slowest read of a
    // busy machine under a sanitizer tells the two apart.
    QVERIFY2(clock.elapsed() < 10000, "reading a cue waited");
    if (reason.isEmpty()) {
        QVERIFY2(read.ok, qPrintable(read.reason));
        QVERIFY(read.bytes.startsWith(sound));
        QCOMPARE(QFileInfo(path).size(), read.bytes.size());
    } else {
        QVERIFY(!read.ok);
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(read.reason.contains(reason), qPrintable(read.reason));
    }
}

QTEST_APPLESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
