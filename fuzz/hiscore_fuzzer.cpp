// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the high-score file: the reader must never crash, and what it reads must
// hold up when written back.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rules/codepage1252.h"
#include "rules/hiscorecodec.h"
#include "rules/ranking.h"

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "hiscore_fuzzer: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Any bytes decode, and encode back to themselves.
    check(cp1252::encode(cp1252::decode(file)) == file, "code page round trip");

    for (int record = 1; record <= 30; ++record) {
        const QString text = hiscorecodec::readRecord(file, record);
        check(text.size() <= hiscorecodec::MaxTextBytes, "record text longer than 126");
        // What was read is written back unchanged and reads the same.
        QByteArray copy = file;
        hiscorecodec::writeRecord(copy, record, text);
        check(hiscorecodec::readRecord(copy, record) == text, "record does not read back");
        check(copy.size() >= file.size(), "writing shortened the file");
    }

    GameState state;
    hiscorecodec::fillTableFromBytes(state, file);
    for (int i = 0; i < HiscorePlaces; ++i)
        check(!state.HiscoreNames[i].isEmpty() && !state.HiscorePoints[i].isEmpty(),
              "a table slot is empty after loading");

    // A save of what was loaded keeps everything outside records 3..22 and loads the same.
    QByteArray saved = file;
    hiscorecodec::storeTableInBytes(saved, state);
    const qsizetype tableEnd = hiscorecodec::TableRecords * hiscorecodec::RecordSize;
    check(saved.size() == qMax(file.size(), tableEnd), "save changed the file length wrongly");
    const qsizetype head = qMin(file.size(), qsizetype(2 * hiscorecodec::RecordSize));
    check(saved.left(head) == file.left(head), "save touched records 1 or 2");
    check(saved.mid(head, 2 * hiscorecodec::RecordSize - head).count('\0') ==
              2 * hiscorecodec::RecordSize - head,
          "a short file was not extended with zeros");
    check(saved.mid(tableEnd) == file.mid(tableEnd), "save touched records past 22");
    GameState reloaded;
    hiscorecodec::fillTableFromBytes(reloaded, saved);
    check(reloaded.HiscoreNames == state.HiscoreNames, "names differ after save and load");
    check(reloaded.HiscorePoints == state.HiscorePoints, "points differ after save and load");

    // Whatever the points say, a rank is a place or 0.
    for (const qint16 score : {qint16(-32768), qint16(-1), qint16(0), qint16(7), qint16(32767)}) {
        const qint16 rank = hiscoreRank(state.HiscorePoints, score);
        check(rank >= 0 && rank <= HiscorePlaces, "rank out of range");
    }
    return 0;
}
