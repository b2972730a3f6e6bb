// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's loader on Linux: one careful open, a check of the ELF headers through that
// descriptor, and the loader handed the same open file through /proc.
#include "soundcue/soundmodule.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include "soundcue/installedfile.h"
#include "system/regularfile.h"

QString soundModulePath(const QString &exeDir, const QString &moduleDir)
{
    return installedFile(QString::fromLatin1(SoundModuleFileName), exeDir, moduleDir);
}

namespace soundmodule {
namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);
using Off = ElfW(Off);

// Reads exactly length bytes at offset; false when the file ends sooner or the read fails.
bool readAt(int fd, void *into, size_t length, Off offset)
{
    auto *to = static_cast<char *>(into);
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, to + got, length - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

// The running program's own ELF header, which its first mapping starts with: the module must
// match its class, byte order and machine.
const Ehdr *ownHeader()
{
    Dl_info info = {};
    if (::dladdr(reinterpret_cast<void *>(&damage), &info) == 0 || !info.dli_fbase)
        return nullptr;
    const auto *header = static_cast<const Ehdr *>(info.dli_fbase);
    return std::memcmp(header->e_ident, ELFMAG, SELFMAG) == 0 ? header : nullptr;
}

// The end of a span of the file, false when it overflows.
bool spanEnd(Off offset, Off size, Off *end)
{
    return !__builtin_add_overflow(offset, size, end);
}

// The end of a table of count entries of entrySize bytes, false when it overflows.
bool tableEnd(Off offset, Off count, Off entrySize, Off *end)
{
    Off size = 0;
    return !__builtin_mul_overflow(count, entrySize, &size) && spanEnd(offset, size, end);
}

QString cutShort(Off size, Off promised)
{
    return QCoreApplication::translate(
               "sound", "it is cut short: it holds %1 bytes of the %2 its headers describe")
        .arg(quint64(size))
        .arg(quint64(promised));
}

QString headersDamaged()
{
    return QCoreApplication::translate("sound", "its headers are damaged");
}

} // namespace

QString damage(int fd)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const Off size = Off(st.st_size);
    if (size == 0)
        return QCoreApplication::translate("sound", "it is empty");

    Ehdr header = {};
    const size_t headerBytes = size < sizeof header ? size_t(size) : sizeof header;
    if (!readAt(fd, &header, headerBytes, 0))
        return QCoreApplication::translate("sound", "it could not be read");
    if (headerBytes < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QCoreApplication::translate("sound", "it is not a program library");
    const Ehdr *own = ownHeader();
    if (headerBytes > EI_DATA && own &&
        (header.e_ident[EI_CLASS] != own->e_ident[EI_CLASS] ||
         header.e_ident[EI_DATA] != own->e_ident[EI_DATA]))
        return QCoreApplication::translate("sound", "it is built for another kind of computer");
    if (headerBytes < sizeof header)
        return cutShort(size, sizeof header);
    if (own && header.e_machine != own->e_machine)
        return QCoreApplication::translate("sound", "it is built for another kind of computer");
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT ||
        header.e_ehsize != sizeof(Ehdr) || header.e_phentsize != sizeof(Phdr))
        return headersDamaged();
    if (header.e_type != ET_DYN)
        return QCoreApplication::translate("sound", "it is not a shared library");
    // The loader needs at least one segment; PN_XNUM would put the count elsewhere, which no
    // shared library needs.
    if (header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return headersDamaged();

    Off promised = 0; // the furthest byte that any header places in the file
    Off end = 0;
    if (!tableEnd(header.e_phoff, header.e_phnum, sizeof(Phdr), &end))
        return headersDamaged();
    if (end > size)
        return cutShort(size, end);
    promised = end;
    for (Off i = 0; i < header.e_phnum; ++i) {
        Phdr segment = {};
        if (!readAt(fd, &segment, sizeof segment, header.e_phoff + i * sizeof(Phdr)))
            return QCoreApplication::translate("sound", "it could not be read");
        if (!spanEnd(segment.p_offset, segment.p_filesz, &end) ||
            (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz))
            return headersDamaged();
        promised = std::max(promised, end);
    }

    // Section headers are not mapped, but a file that lost them, or any section's bytes, is cut
    // short all the same.
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Shdr))
            return headersDamaged();
        Off count = header.e_shnum;
        if (count == 0) { // more sections than the header counts: section 0 holds the number
            Shdr first = {};
            if (header.e_shoff > size - std::min<Off>(size, sizeof first))
                return cutShort(size, header.e_shoff + sizeof first);
            if (!readAt(fd, &first, sizeof first, header.e_shoff))
                return QCoreApplication::translate("sound", "it could not be read");
            count = first.sh_size;
        }
        if (!tableEnd(header.e_shoff, count, sizeof(Shdr), &end))
            return headersDamaged();
        if (end > size)
            return cutShort(size, std::max(promised, end));
        promised = std::max(promised, end);
        for (Off i = 0; i < count; ++i) {
            Shdr section = {};
            if (!readAt(fd, &section, sizeof section, header.e_shoff + i * sizeof(Shdr)))
                return QCoreApplication::translate("sound", "it could not be read");
            if (section.sh_type == SHT_NOBITS)
                continue; // takes no bytes of the file
            if (!spanEnd(section.sh_offset, section.sh_size, &end))
                return headersDamaged();
            promised = std::max(promised, end);
        }
    }
    if (promised > size)
        return cutShort(size, promised);
    return {};
}

Loaded load(const QString &exeDir, const QString &moduleDir)
{
    Loaded loaded;
    // Only the program's own directories are searched, never the working directory or the
    // library path, so that no other file can stand in for the module.
    const QString path = soundModulePath(exeDir, moduleDir);
    if (path.isEmpty()) {
        loaded.failure = QCoreApplication::translate(
                             "sound", "the sound module %1 is missing; the cues will beep")
                             .arg(QString::fromLatin1(SoundModuleFileName));
        return loaded;
    }
    // Opened as the cues are: a named pipe would hold the loader until a writer came.
    const regularfile::Opened opened = regularfile::openForReading(path);
    if (opened.fd < 0) {
        loaded.failure = QCoreApplication::translate(
                             "sound", "the sound module %1 cannot be read (%2); the cues will beep")
                             .arg(path, opened.reason);
        return loaded;
    }
    const int fd = opened.fd;
    if (const QString why = damage(fd); !why.isEmpty()) {
        ::close(fd);
        loaded.failure = QCoreApplication::translate(
                             "sound", "the sound module %1 is damaged (%2); the cues will beep")
                             .arg(path, why);
        return loaded;
    }
    // The loader opens the checked file itself, not whatever bears its name by now. The
    // descriptor stays open for as long as the module is loaded, which is to the end: the
    // loader and the sanitizers' symbolizers know the module by this name.
    QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    if (::access(name.constData(), F_OK) != 0 && errno == ENOENT) {
        // No /proc: the name, as long as it is still the file that was checked.
        struct stat held = {}, named = {};
        name = QFile::encodeName(path);
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            ::close(fd);
            loaded.failure =
                QCoreApplication::translate(
                    "sound",
                    "the sound module %1 could not be loaded (it was replaced while it was "
                    "checked); the cues will beep")
                    .arg(path);
            return loaded;
        }
    }
    void *module = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char *error = ::dlerror();
        ::close(fd);
        // The loader names the file as it was given; the player knows it by its path.
        const QString why = QString::fromLocal8Bit(error ? error : "unknown error")
                                .replace(QFile::decodeName(name), path);
        loaded.failure =
            QCoreApplication::translate(
                "sound", "the sound module %1 could not be loaded (%2); the cues will beep")
                .arg(path, why);
        return loaded;
    }
    loaded.create = reinterpret_cast<CreateSoundBackend *>(::dlsym(module, CreateSoundBackendName));
    if (!loaded.create)
        loaded.failure =
            QCoreApplication::translate(
                "sound", "the sound module %1 has no entry point %2 (is it another program's?); "
                         "the cues will beep")
                .arg(path, QString::fromLatin1(CreateSoundBackendName));
    return loaded;
}

} // namespace soundmodule
