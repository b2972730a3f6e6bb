// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Builds an indexed copy of an RGB picture. It counts each distinct colour and sets pure black
// aside as entry 0. If the other colours are fewer than the limit, each becomes its own entry;
// otherwise the entries come from a median cut over the counted swatches, refined by twelve
// k-means rounds. medianCut reorders the one shared swatch list in place, so each Box is only an
// index range into it, and statsOf gives pixel-weighted means and spreads for such a range. Each
// pixel then takes its nearest entry, found once per distinct colour and cached.
struct Swatch
{
    std::array<int, 3> rgb;
    // How many pixels have this colour; every mean, spread and cut point is weighted by it.
    qint64 count;
};

// Green counts most and blue least towards how different two colours look; these integer
// weights are the usual cheap approximation of that.
constexpr std::array<int, 3> kWeight{3, 4, 2};

// Weighted squared distance with no square root, since only ordering matters: a step of 10 in red
// costs 300, the same step in green 400.
qint64 distance(const std::array<int, 3> &a, const std::array<int, 3> &b)
{
    qint64 sum = 0;
    for (int c = 0; c < 3; ++c) {
        const qint64 d = a[c] - b[c];
        sum += kWeight[c] * d * d;
    }
    return sum;
}

std::array<int, 3> channels(QRgb rgb)
{
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

// A box of the median cut: a run of swatches in the shared list.
struct Box
{
    qsizetype begin;
    qsizetype end;
};

struct BoxStats
{
    std::array<double, 3> mean{};
    std::array<double, 3> spread{}; // weighted squared deviation per channel
    qint64 count = 0;
};

// The range must hold swatches with a non-zero total count, or the mean divides by zero; medianCut
// never makes an empty box.
BoxStats statsOf(const std::vector<Swatch> &swatches, const Box &box)
{
    BoxStats s;
    for (qsizetype i = box.begin; i < box.end; ++i) {
        s.count += swatches[i].count;
        for (int c = 0; c < 3; ++c)
            s.mean[c] += double(swatches[i].rgb[c]) * double(swatches[i].count);
    }
    for (int c = 0; c < 3; ++c)
        s.mean[c] /= double(s.count);
    for (qsizetype i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double d = swatches[i].rgb[c] - s.mean[c];
            s.spread[c] += kWeight[c] * d * d * double(swatches[i].count);
        }
    }
    return s;
}

// Stops early when no box has two swatches left to split, so the palette can be shorter than
// `wanted`.
std::vector<std::array<int, 3>> medianCut(std::vector<Swatch> &swatches, int wanted)
{
    std::vector<Box> boxes{{0, qsizetype(swatches.size())}};
    while (int(boxes.size()) < wanted) {
        // Split the box whose colours stray furthest from its mean, along its widest channel.
        double worst = 0;
        qsizetype pick = -1;
        int axis = 0;
        for (qsizetype b = 0; b < qsizetype(boxes.size()); ++b) {
            // A box of one colour cannot be split.
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            const BoxStats s = statsOf(swatches, boxes[b]);
            const double total = s.spread[0] + s.spread[1] + s.spread[2];
            // The strict comparison lets the earlier box win a tie.
            if (total > worst) {
                worst = total;
                pick = b;
                axis = int(std::max_element(s.spread.begin(), s.spread.end()) - s.spread.begin());
            }
        }
        if (pick < 0)
            break;
        Box &box = boxes[pick];
        // A stable sort keeps equal channel values in their earlier order, so the output stays
        // reproducible.
        std::stable_sort(
            swatches.begin() + box.begin, swatches.begin() + box.end,
            [axis](const Swatch &a, const Swatch &b) { return a.rgb[axis] < b.rgb[axis]; });
        qint64 total = 0;
        for (qsizetype i = box.begin; i < box.end; ++i)
            total += swatches[i].count;
        qint64 running = 0;
        // The cut falls after the first swatch that brings the running count to half the total,
        // but never past end - 1, so each half keeps a swatch. With counts 1, 1, 6 and total 8,
        // the running counts 1 and 2 stay under half, and the cut lands at 2: boxes {1, 1} and
        // {6}.
        qsizetype cut = box.begin + 1;
        for (qsizetype i = box.begin; i < box.end - 1; ++i) {
            running += swatches[i].count;
            cut = i + 1;
            if (2 * running >= total)
                break;
        }
        const Box upper{cut, box.end};
        // Shrinking through the reference must come before push_back, which may reallocate and
        // leave `box` dangling.
        box.end = cut;
        boxes.push_back(upper);
    }
    std::vector<std::array<int, 3>> palette;
    for (const Box &box : boxes) {
        const BoxStats s = statsOf(swatches, box);
        palette.push_back({int(s.mean[0] + 0.5), int(s.mean[1] + 0.5), int(s.mean[2] + 0.5)});
    }
    return palette;
}

int nearest(const std::vector<std::array<int, 3>> &palette, const std::array<int, 3> &rgb)
{
    qint64 best = std::numeric_limits<qint64>::max();
    int index = 0;
    // Ties go to the lowest index.
    for (int i = 0; i < int(palette.size()); ++i) {
        const qint64 d = distance(palette[i], rgb);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

} // namespace

QImage reduceColours(const QImage &picture, int colours)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    const QRgb black = qRgb(0, 0, 0);
    std::vector<Swatch> swatches;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) {
        // Leaving black out keeps it from taking a median-cut entry or pulling a k-means mean.
        if (it.key() != black)
            swatches.push_back({channels(it.key()), it.value()});
    }
    // The hash's order changes from run to run; a fixed order keeps the output reproducible.
    std::sort(swatches.begin(), swatches.end(),
              [](const Swatch &a, const Swatch &b) { return a.rgb < b.rgb; });

    std::vector<std::array<int, 3>> palette{{0, 0, 0}};
    // With 255 other colours and a limit of 256, each is kept exactly, for 256 entries with black.
    if (int(swatches.size()) < colours) {
        for (const Swatch &s : swatches)
            palette.push_back(s.rgb);
    } else {
        // One fewer, since black already holds entry 0.
        std::vector<std::array<int, 3>> cut = medianCut(swatches, colours - 1);
        palette.insert(palette.end(), cut.begin(), cut.end());
        // K-means: move each entry to the mean of the colours nearest to it. Black stays put.
        for (int round = 0; round < 12; ++round) {
            std::vector<std::array<double, 3>> sum(palette.size(), {0, 0, 0});
            std::vector<qint64> count(palette.size(), 0);
            for (const Swatch &s : swatches) {
                const int i = nearest(palette, s.rgb);
                count[i] += s.count;
                for (int c = 0; c < 3; ++c)
                    sum[i][c] += double(s.rgb[c]) * double(s.count);
            }
            // Starting at 1 keeps black fixed; an entry that no swatch chose keeps its place.
            for (size_t i = 1; i < palette.size(); ++i) {
                if (count[i] == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    palette[i][c] = int(sum[i][c] / double(count[i]) + 0.5);
            }
        }
        // Rounding may have landed an entry on black; nudge it so that black stays unique.
        for (size_t i = 1; i < palette.size(); ++i) {
            if (palette[i] == std::array<int, 3>{0, 0, 0})
                palette[i] = {1, 1, 1};
        }
    }

    QList<QRgb> table;
    for (const auto &c : palette)
        table.append(qRgb(c[0], c[1], c[2]));
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    QHash<QRgb, int> lookup;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb px = line[x] | 0xff000000u;
            auto found = lookup.constFind(px);
            if (found == lookup.constEnd())
                found = lookup.insert(px, px == black ? 0 : nearest(palette, channels(px)));
            out[x] = uchar(found.value());
        }
    }
    return indexed;
}
