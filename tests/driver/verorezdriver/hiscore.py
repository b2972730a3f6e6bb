# SPDX-License-Identifier: GPL-3.0-or-later
"""The high-score file as bytes: 128-byte records, each a 2-byte little-endian length, the
text in Windows-1252, and zeros. Builds fixtures and tells where two files differ."""

RECORD = 128
STAMP = "Rurodadivedo"
DEFAULT_NAMES = [f"Name{i}" for i in range(1, 11)]


def record(text):
    data = text.encode("cp1252")
    if len(data) > RECORD - 2:
        raise ValueError(f"{text!r} does not fit in a record")
    return len(data).to_bytes(2, "little") + data + bytes(RECORD - 2 - len(data))


def empty_record():
    return bytes(RECORD)


def stamp_file():
    """What a first start writes: an empty record, then the maker's stamp."""
    return empty_record() + record(STAMP)


def table_file(names, points):
    """A whole table: the stamp, ten names, then ten point counts (as text)."""
    if len(names) != 10 or len(points) != 10:
        raise ValueError("a table has ten names and ten point counts")
    return stamp_file() + b"".join(record(n) for n in names) + b"".join(
        record(str(p)) for p in points)


def default_table():
    return table_file(DEFAULT_NAMES, [0] * 10)


def record_text(data, n):
    """The text of record n (1-based), or None past the end. A length running past the record
    is cut at the data there is, as a reader of a damaged file would see it."""
    start = (n - 1) * RECORD
    if start + 2 > len(data):
        return None
    length = int.from_bytes(data[start:start + 2], "little")
    return data[start + 2:start + 2 + length].decode("cp1252", errors="replace")


def difference(got, expected):
    """None when the files are equal, else one line saying where they first differ."""
    if got == expected:
        return None
    if len(got) != len(expected):
        size = f"{len(got)} bytes, expected {len(expected)}"
    else:
        size = f"{len(got)} bytes"
    at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b),
              min(len(got), len(expected)))
    n = at // RECORD + 1
    return (f"{size}; first difference at byte {at}: record {n} holds "
            f"{record_text(got, n)!r}, expected {record_text(expected, n)!r}")
