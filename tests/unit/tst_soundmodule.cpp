// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's loader: the ELF check over cut and mangled copies of the real module, the
// careful open, and the cue player that loads it off the window's thread.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <functional>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include "soundcue/soundcue.h"
#include "soundcue/soundmodule.h"

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

QByteArray realModule()
{
    QFile f(QStringLiteral(VEROREZ_SOUND_MODULE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename T> T at(const QByteArray &bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

template <typename T> void put(QByteArray &bytes, qsizetype offset, const T &value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Rewrites the ELF header of a copy of the module.
using Change = std::function<void(QByteArray &)>;
Change header(const std::function<void(Ehdr &)> &change)
{
    return [change](QByteArray &bytes) {
        auto h = at<Ehdr>(bytes, 0);
        change(h);
        put(bytes, 0, h);
    };
}

// Rewrites the first program header of a type, or the first section header with file bytes
// (or, withoutBytes, the first that takes none).
Change segment(quint32 type, const std::function<void(Phdr &, qsizetype)> &change)
{
    return [type, change](QByteArray &bytes) {
        const auto h = at<Ehdr>(bytes, 0);
        for (int i = 0; i < h.e_phnum; ++i) {
            const qsizetype where = qsizetype(h.e_phoff) + i * qsizetype(sizeof(Phdr));
            auto p = at<Phdr>(bytes, where);
            if (p.p_type == type) {
                change(p, bytes.size());
                put(bytes, where, p);
                return;
            }
        }
        QFAIL("the module has no such segment");
    };
}

Change section(const std::function<void(Shdr &, qsizetype)> &change, bool withoutBytes = false)
{
    return [change, withoutBytes](QByteArray &bytes) {
        const auto h = at<Ehdr>(bytes, 0);
        for (int i = 1; i < h.e_shnum; ++i) {
            const qsizetype where = qsizetype(h.e_shoff) + i * qsizetype(sizeof(Shdr));
            auto s = at<Shdr>(bytes, where);
            if (withoutBytes ? s.sh_type == SHT_NOBITS : s.sh_type != SHT_NOBITS && s.sh_size > 0) {
                change(s, bytes.size());
                put(bytes, where, s);
                return;
            }
        }
        QFAIL(withoutBytes ? "the module has no section without bytes (.bss)"
                           : "the module has no section with bytes");
    };
}

Change cutTo(const std::function<qsizetype(qsizetype)> &length)
{
    return [length](QByteArray &bytes) {
        bytes.truncate(length(bytes.size()));
    };
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestSoundModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damage_data();
    void damage();
    void load_data();
    void load();
    void cuesBeepWithoutWaiting_data();
    void cuesBeepWithoutWaiting();

private:
    QByteArray m_module;
};

void TestSoundModule::initTestCase()
{
    m_module = realModule();
    QVERIFY2(m_module.size() > 10000, "the built sound module could not be read");
}

// A module is loaded only when it holds every byte that its headers place in it, its header
// sizes are this system's and it is built for this computer: anything else would be mapped
// past the file's end (SIGBUS) or refused by the loader with a riddle.
void TestSoundModule::damage_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("reason"); // a part of it; empty for a sound module

    QTest::newRow("intact") << Change([](QByteArray &) {}) << QString();
    const QString cut = QStringLiteral("it is cut short");
    QTest::newRow("cut to 1,000 bytes") << cutTo([](qsizetype) { return 1000; }) << cut;
    QTest::newRow("cut to 10,000 bytes") << cutTo([](qsizetype) { return 10000; }) << cut;
    QTest::newRow("cut to a third") << cutTo([](qsizetype n) { return n / 3; }) << cut;
    QTest::newRow("its last byte cut") << cutTo([](qsizetype n) { return n - 1; }) << cut;
    QTest::newRow("cut inside the ELF header") << cutTo([](qsizetype) { return 40; }) << cut;
    QTest::newRow("empty") << cutTo([](qsizetype) { return 0; }) << QStringLiteral("it is empty");
    QTest::newRow("three bytes") << cutTo([](qsizetype) { return 3; })
                                 << QStringLiteral("not a program library");
    QTest::newRow("no ELF magic") << Change([](QByteArray &b) { b[1] = 'X'; })
                                  << QStringLiteral("not a program library");
    QTest::newRow("a text file") << Change([](QByteArray &b) { b = "#!/bin/sh\necho hello\n"; })
                                 << QStringLiteral("not a program library");

    const QString other = QStringLiteral("built for another kind of computer");
    QTest::newRow("the other class") << header([](Ehdr &h) {
        h.e_ident[EI_CLASS] = h.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
    }) << other;
    QTest::newRow("the other byte order") << header([](Ehdr &h) {
        h.e_ident[EI_DATA] = h.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
    }) << other;
    QTest::newRow("another machine")
        << header([](Ehdr &h) { h.e_machine = h.e_machine == EM_S390 ? EM_ARM : EM_S390; })
        << other;
    QTest::newRow("a program, not a library")
        << header([](Ehdr &h) { h.e_type = ET_EXEC; }) << QStringLiteral("not a shared library");
    // An object file as the compiler leaves it: relocatable, and no program headers at all.
    QTest::newRow("an object file, not a library") << header([](Ehdr &h) {
        h.e_type = ET_REL;
        h.e_phoff = 0;
        h.e_phnum = 0;
    }) << QStringLiteral("not a shared library");

    const QString damaged = QStringLiteral("its headers are damaged");
    QTest::newRow("header size") << header([](Ehdr &h) { h.e_ehsize = 12; }) << damaged;
    QTest::newRow("program header size") << header([](Ehdr &h) { h.e_phentsize += 8; }) << damaged;
    QTest::newRow("no program headers") << header([](Ehdr &h) { h.e_phnum = 0; }) << damaged;
    QTest::newRow("program headers counted elsewhere")
        << header([](Ehdr &h) { h.e_phnum = PN_XNUM; }) << damaged;
    QTest::newRow("section header size") << header([](Ehdr &h) { h.e_shentsize = 20; }) << damaged;
    QTest::newRow("a segment's end past all numbers") << segment(PT_LOAD, [](Phdr &p, qsizetype) {
        p.p_offset += 4096;
        p.p_filesz = p.p_memsz = ~ElfW(Xword)(0);
    }) << damaged;
    QTest::newRow("a segment larger in the file than in memory")
        << segment(PT_LOAD, [](Phdr &p, qsizetype) { p.p_filesz = p.p_memsz + 1; }) << damaged;
    QTest::newRow("section headers counted past all numbers")
        << header([](Ehdr &h) { h.e_shoff = ~ElfW(Off)(0) - 100; }) << damaged;

    // Headers that place bytes past the end of a file that is whole.
    QTest::newRow("program headers past the end") << Change([](QByteArray &b) {
        auto h = at<Ehdr>(b, 0);
        h.e_phoff = b.size() - sizeof(Phdr);
        put(b, 0, h);
    }) << cut;
    QTest::newRow("a loaded segment past the end") << segment(PT_LOAD, [](Phdr &p, qsizetype size) {
        p.p_offset = size - 16;
        p.p_memsz = p.p_filesz = 4096;
    }) << cut;
    QTest::newRow("the dynamic segment past the end")
        << segment(PT_DYNAMIC, [](Phdr &p, qsizetype size) { p.p_offset = size; }) << cut;
    QTest::newRow("section headers past the end") << Change([](QByteArray &b) {
        auto h = at<Ehdr>(b, 0);
        h.e_shoff = b.size();
        put(b, 0, h);
    }) << cut;
    QTest::newRow("a section past the end")
        << section([](Shdr &s, qsizetype size) { s.sh_size = size; }) << cut;
    // A section that takes no bytes of the file (.bss) may be larger than the file: it is made
    // in memory when loaded.
    QTest::newRow("a .bss larger than the file")
        << section([](Shdr &s, qsizetype size) { s.sh_size = 64 * size; }, true) << QString();
}

void TestSoundModule::damage()
{
    QFETCH(Change, change);
    QFETCH(QString, reason);
    QByteArray bytes = m_module;
    change(bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.so"));
    QVERIFY(write(path, bytes));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const QString found = soundmodule::damage(fd);
    ::close(fd);
    if (reason.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(reason), qPrintable(found));
}

// What stands where the module should be is opened without waiting on it and loaded only when
// whole; a damaged module is said to be damaged, in one line, and nothing is mapped from it.
void TestSoundModule::load_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line"); // a part of it; empty when the module loads

    QTest::newRow("the module") << u"module"_qs << QString();
    QTest::newRow("missing") << u"missing"_qs
                             << u"verorez-sound.so is missing; the cues will beep"_qs;
    QTest::newRow("cut to a third") << u"third"_qs << u"is damaged (it is cut short: it holds"_qs;
    QTest::newRow("cut to 1,000 bytes") << u"1000"_qs << u"is damaged (it is cut short"_qs;
    QTest::newRow("a named pipe") << u"fifo"_qs << u"cannot be read (it is a named pipe"_qs;
    QTest::newRow("a directory") << u"directory"_qs << u"cannot be read (it is a directory"_qs;
    QTest::newRow("a link to a named pipe") << u"link"_qs << u"which is a named pipe"_qs;
    QTest::newRow("a library without the entry")
        << u"other"_qs << u"has no entry point verorez_create_sound_backend"_qs;
}

void TestSoundModule::load()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(SoundModuleFileName));
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"module")
        QVERIFY(write(path, m_module));
    else if (kind == u"missing")
        ; // nothing there
    else if (kind == u"third")
        QVERIFY(write(path, m_module.first(m_module.size() / 3)));
    else if (kind == u"1000")
        QVERIFY(write(path, m_module.first(1000)));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    else if (kind == u"directory")
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(SoundModuleFileName)));
    else if (kind == u"link") {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))), 0644), 0);
        QCOMPARE(::symlink("pipe", name.constData()), 0);
    } else if (kind == u"other") {
        // A whole library that exports no entry of that name.
        QByteArray other = m_module;
        other.replace("verorez_create_sound_backend", "verorez_create_sound_backenX");
        QVERIFY(write(path, other));
    } else
        QFAIL("no such kind");

    const soundmodule::Loaded loaded = soundmodule::load(dir.path(), QString());
    if (line.isEmpty()) {
        QCOMPARE(loaded.failure, QString());
        QVERIFY(loaded.create);
    } else {
        QVERIFY(!loaded.create);
        QVERIFY2(loaded.failure.contains(line), qPrintable(loaded.failure));
        QVERIFY2(!loaded.failure.contains(u'\n'), "more than one line");
    }
}

// Without a module that loads, every cue beeps at once: while the module is being looked at, a
// cue waits, and none waits on a module that never comes (a named pipe). One line says why,
// however many cues are played.
void TestSoundModule::cuesBeepWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("a named pipe") << u"fifo"_qs << u"cannot be read \\(it is a named pipe"_qs;
    QTest::newRow("cut short") << u"cut"_qs << u"is damaged \\(it is cut short"_qs;
}

void TestSoundModule::cuesBeepWithoutWaiting()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(SoundModuleFileName));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        QVERIFY(write(path, m_module.first(10000)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line + QStringLiteral(".*will beep")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    ModuleSoundCue sound(dir.path(), QString());
    QSignalSpy done(&sound, &ModuleSoundCue::moduleLoaded);
    sound.play(Cue::LogoPiece);
    sound.prepare();
    sound.play(Cue::Hit);
    QVERIFY(done.wait(10000));
    sound.play(Cue::LogoName);
    sound.prepare();
    QCOMPARE(done.count(), 1);
}

QTEST_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
