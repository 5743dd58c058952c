#include "runtime/render/PngRowReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#ifdef BLOCKPUZZLE_ZLIB
#include <zlib.h>
#endif
#ifdef BLOCKPUZZLE_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace {
const uint8_t kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};

uint32_t Be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

constexpr uint32_t Type(const char (&name)[5]) {
    return (uint32_t)(uint8_t)name[0] << 24 | (uint32_t)(uint8_t)name[1] << 16 | (uint32_t)(uint8_t)name[2] << 8 |
           (uint8_t)name[3];
}

// Where the chunk after the header starts (the signature, the header chunk
// and its checksum); a file that ends sooner is not a whole picture.
constexpr size_t kFirstChunk = 8 + 8 + 13 + 4;
// The largest side stb decodes; it refuses anything larger, and so does this.
constexpr uint32_t kLargestSide = 1u << 24;

// The block ReadInto inflates into: the caller's rows (4 bytes a pixel) or the
// filtered rows (a filter byte, then the file's own bytes), whichever is larger.
size_t BlockBytesFor(int w, int h, int channels) {
    return std::max((size_t)h * ((size_t)w * 4), (size_t)h * ((size_t)w * channels + 1));
}
}  // namespace

PngRowReader::PngRowReader(const uint8_t* bytes, size_t length) : png(bytes), size(length) {
#ifndef BLOCKPUZZLE_ZLIB
    return;   // stb decodes everything
#endif
    if (size < kFirstChunk || std::memcmp(png, kSignature, 8) != 0) return;
    const uint8_t* ihdr = png + 8;
    if (Be32(ihdr) != 13 || Be32(ihdr + 4) != Type("IHDR")) return;
    uint32_t width = Be32(ihdr + 8), height = Be32(ihdr + 12);
    uint8_t depth = ihdr[16], colour = ihdr[17], compression = ihdr[18], filter = ihdr[19], interlace = ihdr[20];
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return;
    if (depth != 8 || (colour != 2 && colour != 6) || compression != 0 || filter != 0 || interlace != 0) return;
    int n = colour == 6 ? 4 : 3;
    if ((1u << 30) / width / n < height) return;   // stb's own limit on a picture's size
    w = (int)width, h = (int)height, channels = n;
    takes = true;
}

size_t PngRowReader::BlockBytes() const { return takes ? BlockBytesFor(w, h, channels) : 0; }

#ifdef BLOCKPUZZLE_ZLIB

namespace {
// Rows inflated at a time: enough that zlib's fast loop runs almost
// throughout (it stops 258 bytes short of the end of its output), few enough
// to stay in the processor's cache.
constexpr size_t kBatchBytes = 64 * 1024;

uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return (uint8_t)a;
    return (uint8_t)(pb <= pc ? b : c);
}

// One row's filter undone from `in` into `out` (which may be `in`), given the
// row above (zeros above the first). False for a filter PNG does not have.
bool Unfilter(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* above, size_t n, size_t bpp) {
    switch (filter) {
    case 0:
        if (out != in) std::memcpy(out, in, n);
        return true;
    case 1:
        for (size_t i = 0; i < bpp; ++i) out[i] = in[i];
        for (size_t i = bpp; i < n; ++i) out[i] = (uint8_t)(in[i] + out[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i) out[i] = (uint8_t)(in[i] + above[i]);
        return true;
    case 3:
        for (size_t i = 0; i < bpp; ++i) out[i] = (uint8_t)(in[i] + (above[i] >> 1));
        for (size_t i = bpp; i < n; ++i) out[i] = (uint8_t)(in[i] + ((out[i - bpp] + above[i]) >> 1));
        return true;
    case 4:
        for (size_t i = 0; i < bpp; ++i) out[i] = (uint8_t)(in[i] + above[i]);
        for (size_t i = bpp; i < n; ++i) out[i] = (uint8_t)(in[i] + Paeth(out[i - bpp], above[i], above[i - bpp]));
        return true;
    default:
        return false;
    }
}

// zlib's stream, ended however the reading ends: the whole zlib stream, or
// (negative window bits) a raw deflate stream such as a picture's second half.
struct Inflater {
    z_stream z{};
    bool open = false;
    explicit Inflater(bool raw = false) { open = (raw ? inflateInit2(&z, -MAX_WBITS) : inflateInit(&z)) == Z_OK; }
    ~Inflater() {
        if (open) inflateEnd(&z);
    }
};

// The picture's compressed bytes: its data chunks' contents in order, and
// where its second half starts when it was stored in two halves.
struct Stream {
    std::vector<std::pair<const uint8_t*, size_t>> parts;
    size_t length = 0;
    size_t splitByte = 0;   // 0: stored in one piece
    int splitRow = 0;
};

// The chunks up to the end, each whole; false for anything that is stb's to
// judge: a critical chunk (first letter a capital) or a colour key.
bool ReadChunks(const uint8_t* png, size_t size, int height, Stream& stream) {
    size_t at = kFirstChunk;
    bool splitSeen = false;
    for (;;) {
        if (at > size || size - at < 8) return false;
        uint32_t length = Be32(png + at), type = Be32(png + at + 4);
        if (type == Type("IEND")) break;   // stb reads neither its length nor its checksum
        if (size - at < 12 || length > size - at - 12) return false;   // its data and checksum must be there
        const uint8_t* data = png + at + 8;
        at += 12 + (size_t)length;
        if (type == Type("IDAT")) {
            if (length) stream.parts.push_back({data, length});
            stream.length += length;
            continue;
        }
        if (!(type & (1u << 29)) || type == Type("tRNS")) return false;
        if (type != Type("spLT")) continue;
        // The halves are trusted only from one whole chunk before the data.
        bool usable = !splitSeen && stream.parts.empty() && length == 8 &&
                      Be32(data + 8) == (uint32_t)crc32(crc32(0, nullptr, 0), data - 4, 12);
        stream.splitByte = usable ? Be32(data) : 0;
        stream.splitRow = usable && Be32(data + 4) < (uint32_t)height ? (int)Be32(data + 4) : 0;
        if (!stream.splitRow) stream.splitByte = 0;
        splitSeen = true;
    }
    return true;
}

// The stream's bytes [from, to) in pieces, as the data chunks hold them.
template <class Piece>
bool ForEachPiece(const Stream& stream, size_t from, size_t to, const Piece& piece) {
    size_t start = 0;
    for (const auto& [data, length] : stream.parts) {
        size_t end = start + length;
        if (end > from && start < to) {
            size_t first = std::max(from, start), last = std::min(to, end);
            if (!piece(data + (first - start), last - first)) return false;
        }
        start = end;
        if (start >= to) break;
    }
    return true;
}

// Rows [from, to) inflated a batch at a time, each unfiltered against the row
// above (zeros above the first) and handed on at once as RGBA8.
class RowInflater {
public:
    RowInflater(z_stream& z, int width, int channels, int from, int to, const PngRowReader::Row& row)
        : z(z), w(width), channels(channels), y(from), end(to), row(row), stride((size_t)width * channels),
          line(stride + 1), batchRows(std::max<size_t>(1, std::min<size_t>(to - from, kBatchBytes / line))),
          batch(new uint8_t[batchRows * line]), above(stride, 0), widened(channels == 3 ? (size_t)width * 4 : 0) {
        z.next_out = batch.get();
        z.avail_out = (uInt)(std::min<size_t>(batchRows, end - y) * line);
    }

    // Where a half starts with no row above: its first row must be unfiltered.
    void StartsUnfiltered() { firstUnfiltered = true; }
    // The output's adler32 (a raw stream keeps none), for checking the whole stream's.
    void SumsOutput() { sums = true; }
    uLong Sum() const { return sum; }
    bool AllRowsIn() const { return y == end; }
    bool Ended() const { return ended; }

    // Inflates the next piece of the stream; false as soon as it cannot be the
    // picture's: a zlib fault, a bad filter, more or fewer pixels than rows.
    bool Feed(const uint8_t* data, size_t length) {
        if (ended) return true;   // what follows the stream's end is ignored, as stb does
        z.next_in = const_cast<uint8_t*>(data);
        z.avail_in = (uInt)length;
        while (z.avail_in > 0 && !ended) {
            if (y == end) {
                // Every row is in: the stream may only end now (or stop at the
                // halves' flush point), with nothing more.
                uint8_t spare;
                z.next_out = &spare;
                z.avail_out = 1;
                int status = inflate(&z, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END) return false;
                if (z.avail_out == 0) return false;   // more pixels than rows: stb's to judge
                ended = status == Z_STREAM_END;
                if (!ended && z.avail_in > 0) return false;
                continue;
            }
            int status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) return false;
            ended = status == Z_STREAM_END;
            rowsIn = (size_t)(z.next_out - batch.get()) / line;
            if (z.avail_out == 0 && !HandOn()) return false;
            if (ended && y != end) return false;   // too few pixels
        }
        return true;
    }

private:
    // Unfilters the batch's whole rows and hands them on; the next batch starts empty.
    bool HandOn() {
        if (sums) sum = adler32(sum, batch.get(), (uInt)(rowsIn * line));
        const uint8_t* prior = above.data();
        for (size_t r = 0; r < rowsIn; ++r, ++y) {
            uint8_t* at = batch.get() + r * line;
            if (firstUnfiltered && at[0] != 0) return false;
            firstUnfiltered = false;
            if (!Unfilter(at[0], at + 1, at + 1, prior, stride, channels)) return false;
            prior = at + 1;
            if (channels == 4) {
                row(y, at + 1);
            } else {
                for (int x = 0; x < w; ++x) {
                    std::memcpy(&widened[(size_t)x * 4], at + 1 + (size_t)x * 3, 3);
                    widened[(size_t)x * 4 + 3] = 255;
                }
                row(y, widened.data());
            }
        }
        if (rowsIn) std::memcpy(above.data(), prior, stride);
        rowsIn = 0;
        z.next_out = batch.get();
        z.avail_out = (uInt)(std::min<size_t>(batchRows, end - y) * line);
        return true;
    }

    z_stream& z;
    int w, channels;
    int y, end;   // the next row to hand on, and the row after the last
    const PngRowReader::Row& row;
    size_t stride, line, batchRows;
    std::unique_ptr<uint8_t[]> batch;
    std::vector<uint8_t> above, widened;
    size_t rowsIn = 0;   // whole rows in the batch
    bool ended = false;  // zlib saw the stream's end
    bool firstUnfiltered = false, sums = false;
    uLong sum = adler32(0, nullptr, 0);
};

bool ReadInOrder(const Stream& stream, int w, int h, int channels, const PngRowReader::Row& row) {
    Inflater inflater;
    if (!inflater.open) return false;
    RowInflater rows(inflater.z, w, channels, 0, h, row);
    if (!ForEachPiece(stream, 0, stream.length, [&](const uint8_t* d, size_t n) { return rows.Feed(d, n); }))
        return false;
    return rows.Ended() && rows.AllRowsIn();   // zlib checked the stream's adler32
}

// The second half, inflated raw from the flush point, by whichever thread
// takes it first: the aside's, or the reader's own once its half is done.
struct SecondHalf {
    std::atomic<int> stage{0};   // 0 not taken, 1 being inflated, 2 done
    std::function<void()> inflate;
    bool Take() {
        int untaken = 0;
        return stage.compare_exchange_strong(untaken, 1, std::memory_order_acq_rel);
    }
    void Run() {
        inflate();
        stage.store(2, std::memory_order_release);
    }
    void WaitUntilDone() const {
        while (stage.load(std::memory_order_acquire) != 2) std::this_thread::yield();
    }
    // Once the first half is read: the second run here when the aside has not
    // begun it (and the first half read), or waited for.
    void RunHereOrWait(bool firstRead) {
        if (Take()) {
            if (firstRead) Run();
        } else {
            WaitUntilDone();
        }
    }
};

void GiveAside(const std::shared_ptr<SecondHalf>& half, const PngRowReader::Aside& aside) {
    aside([half] {
        if (half->Take()) half->Run();
    });
}

bool ReadInHalves(const Stream& stream, int w, int h, int channels, const PngRowReader::Row& row,
                  const PngRowReader::Aside& aside) {
    const size_t split = stream.splitByte;
    const int splitRow = stream.splitRow;
    const size_t secondLength = (size_t)(h - splitRow) * ((size_t)w * channels + 1);
    // The second half's verdict: every row in, the stream ended with its checksum where expected.
    bool secondRead = false;
    uLong secondSum = 0;
    uint32_t trailer = 0;
    auto half = std::make_shared<SecondHalf>();
    half->inflate = [&] {
        Inflater raw(true);
        if (!raw.open) return;
        RowInflater rows(raw.z, w, channels, splitRow, h, row);
        rows.StartsUnfiltered();
        rows.SumsOutput();
        ForEachPiece(stream, split, stream.length, [&](const uint8_t* d, size_t n) { return rows.Feed(d, n); });
        if (!rows.Ended() || !rows.AllRowsIn()) return;
        size_t after = split + raw.z.total_in;
        if (stream.length - after < 4) return;
        uint8_t bytes[4];
        size_t got = 0;
        ForEachPiece(stream, after, after + 4, [&](const uint8_t* d, size_t n) {
            std::memcpy(bytes + got, d, n);
            got += n;
            return true;
        });
        trailer = Be32(bytes);
        secondSum = rows.Sum();
        secondRead = true;
    };
    GiveAside(half, aside);

    bool firstRead = false;
    uLong firstSum = 0;
    {
        Inflater inflater;
        if (inflater.open) {
            RowInflater rows(inflater.z, w, channels, 0, splitRow, row);
            bool fed = ForEachPiece(stream, 0, split, [&](const uint8_t* d, size_t n) { return rows.Feed(d, n); });
            // It must stop exactly at the flush point: every row in, at a block's
            // end that is not the last, with no bits left over in its last byte.
            int at = inflater.z.data_type;
            firstRead = fed && rows.AllRowsIn() && !rows.Ended() && inflater.z.total_in == split && (at & 128) &&
                        !(at & 64) && (at & 7) == 0;
            firstSum = inflater.z.adler;
        }
    }
    half->RunHereOrWait(firstRead);
    return firstRead && secondRead && trailer == (uint32_t)adler32_combine(firstSum, secondSum, (z_off_t)secondLength);
}

#ifdef BLOCKPUZZLE_LIBDEFLATE
// The picture inflated whole into the caller's block, and its rows handed on
// from there. The filtered rows (width * channels + 1 bytes each) lie at the
// block's end, the caller's rows (width * 4 bytes) start at its beginning, so
// each caller's row covers only bytes of filtered rows already read.
struct BlockLayout {
    uint8_t* block;
    size_t line;    // a filtered row
    size_t start;   // where the first filtered row lies
    size_t rowBytes;   // a caller's row
    uint8_t* Filtered(int y) const { return block + start + (size_t)y * line; }
};

BlockLayout LayoutOf(uint8_t* block, int w, int h, int channels) {
    size_t line = (size_t)w * channels + 1;
    return {block, line, BlockBytesFor(w, h, channels) - (size_t)h * line, (size_t)w * 4};
}

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() {
        if (d) libdeflate_free_decompressor(d);
    }
};

// The stream's bytes [from, to) copied out, with room for a few more.
std::vector<uint8_t> Gathered(const Stream& stream, size_t from, size_t to) {
    std::vector<uint8_t> bytes;
    bytes.reserve(to - from + 8);
    ForEachPiece(stream, from, to, [&](const uint8_t* d, size_t n) {
        bytes.insert(bytes.end(), d, d + n);
        return true;
    });
    return bytes;
}

// The stream's bytes [from, to) in one piece: the data chunk's own when one
// chunk holds them all, else gathered into `gathered`.
const uint8_t* InOnePiece(const Stream& stream, size_t from, size_t to, std::vector<uint8_t>& gathered) {
    size_t start = 0;
    for (const auto& [data, length] : stream.parts) {
        if (from >= start && to <= start + length) return data + (from - start);
        start += length;
    }
    gathered = Gathered(stream, from, to);
    return gathered.data();
}

// Rows unfiltered out of the block into a row of scratch each (the one before
// kept as the row above) and handed on at once.
class BlockRows {
public:
    BlockRows(const BlockLayout& layout, int width, int channels)
        : layout(layout), w(width), channels(channels), stride((size_t)width * channels), above(stride, 0),
          current(stride), widened(channels == 3 ? (size_t)width * 4 : 0) {}

    // The output's adler32, row by row before each is handed on (the caller's
    // rows write over the filtered ones).
    void SumsOutput() { sums = true; }
    uint32_t Sum() const { return sum; }

    // Rows [from, to), the first with no row above; false for a bad filter,
    // or a filtered first row where startsUnfiltered.
    bool HandOn(int from, int to, bool startsUnfiltered, const PngRowReader::Row& row) {
        std::fill(above.begin(), above.end(), 0);
        for (int y = from; y < to; ++y) {
            const uint8_t* filtered = layout.Filtered(y);
            if (sums) sum = libdeflate_adler32(sum, filtered, layout.line);
            if (y == from && startsUnfiltered && filtered[0] != 0) return false;
            if (!Unfilter(filtered[0], filtered + 1, current.data(), above.data(), stride, channels)) return false;
            if (channels == 4) {
                row(y, current.data());
            } else {
                for (int x = 0; x < w; ++x) {
                    std::memcpy(&widened[(size_t)x * 4], &current[(size_t)x * 3], 3);
                    widened[(size_t)x * 4 + 3] = 255;
                }
                row(y, widened.data());
            }
            above.swap(current);
        }
        return true;
    }

private:
    BlockLayout layout;
    int w, channels;
    size_t stride;
    std::vector<uint8_t> above, current, widened;
    bool sums = false;
    uint32_t sum = 1;   // adler32 of nothing
};

bool InflateInOrderInto(const Stream& stream, const BlockLayout& layout, int w, int h, int channels,
                        const PngRowReader::Row& row) {
    Decompressor inflater;
    if (!inflater.d) return false;
    std::vector<uint8_t> gathered;
    const uint8_t* in = InOnePiece(stream, 0, stream.length, gathered);
    size_t used = 0;   // what follows the stream's end is ignored, as stb does
    // Exactly the picture's rows, and the stream's checksum right.
    if (libdeflate_zlib_decompress_ex(inflater.d, in, stream.length, layout.Filtered(0), (size_t)h * layout.line,
                                      &used, nullptr) != LIBDEFLATE_SUCCESS)
        return false;
    return BlockRows(layout, w, channels).HandOn(0, h, false, row);
}

// A zlib header zlib takes, asking for the whole window (the halves need it).
bool WholeWindowHeader(const uint8_t* z) {
    return (z[0] * 256 + z[1]) % 31 == 0 && z[0] == 0x78 && !(z[1] & 0x20);
}

// The halves as ReadInHalves reads them, each inflated whole into the block.
// The first half ends at a full flush: an empty stored block that is not the
// last, so its bytes get an empty last block (fixed codes, no symbol but the
// end) after them. The second's first rows may lie over the first half's
// filtered ones; those wait until the first half is handed on.
bool InflateHalvesInto(const Stream& stream, const BlockLayout& layout, int w, int h, int channels,
                       const PngRowReader::Row& row, const PngRowReader::Aside& aside) {
    const size_t split = stream.splitByte;
    const int splitRow = stream.splitRow;
    if (split < 6 || !WholeWindowHeader(stream.parts[0].first)) return false;
    std::vector<uint8_t> first = Gathered(stream, 2, split);
    static const uint8_t kEmptyStored[4] = {0, 0, 0xff, 0xff};
    if (std::memcmp(first.data() + first.size() - 4, kEmptyStored, 4) != 0) return false;
    // The second half's rows whose bytes lie over the first half's filtered rows.
    const size_t firstEnd = layout.start + (size_t)splitRow * layout.line;
    int overlapping = 0;
    while (splitRow + overlapping < h && (size_t)(splitRow + overlapping) * layout.rowBytes < firstEnd) ++overlapping;
    if (overlapping > 4) return false;   // RGB: read in order

    bool secondRead = false;
    uint32_t secondSum = 0, trailer = 0;
    std::vector<uint8_t> waiting((size_t)overlapping * layout.rowBytes);
    auto half = std::make_shared<SecondHalf>();
    half->inflate = [&] {
        Decompressor inflater;
        if (!inflater.d) return;
        std::vector<uint8_t> gathered;
        const uint8_t* in = InOnePiece(stream, split, stream.length, gathered);
        size_t used = 0;
        if (libdeflate_deflate_decompress_ex(inflater.d, in, stream.length - split, layout.Filtered(splitRow),
                                             (size_t)(h - splitRow) * layout.line, &used,
                                             nullptr) != LIBDEFLATE_SUCCESS ||
            stream.length - split - used < 4)
            return;
        trailer = Be32(in + used);
        BlockRows rows(layout, w, channels);
        rows.SumsOutput();
        auto keep = [&](int y, const uint8_t* rgba) {
            if (y - splitRow < overlapping)
                std::memcpy(waiting.data() + (size_t)(y - splitRow) * layout.rowBytes, rgba, layout.rowBytes);
            else
                row(y, rgba);
        };
        if (!rows.HandOn(splitRow, h, true, keep)) return;
        secondSum = rows.Sum();
        secondRead = true;
    };
    GiveAside(half, aside);

    bool firstRead = false;
    uint32_t firstSum = 0;
    {
        static const uint8_t kEmptyLast[2] = {0x03, 0x00};
        first.insert(first.end(), kEmptyLast, kEmptyLast + 2);
        Decompressor inflater;
        size_t used = 0;
        if (inflater.d &&
            libdeflate_deflate_decompress_ex(inflater.d, first.data(), first.size(), layout.Filtered(0),
                                             (size_t)splitRow * layout.line, &used, nullptr) == LIBDEFLATE_SUCCESS &&
            used == first.size()) {
            BlockRows rows(layout, w, channels);
            rows.SumsOutput();
            firstRead = rows.HandOn(0, splitRow, false, row);
            firstSum = rows.Sum();
        }
    }
    half->RunHereOrWait(firstRead);
    size_t secondLength = (size_t)(h - splitRow) * layout.line;
    if (!firstRead || !secondRead || trailer != (uint32_t)adler32_combine(firstSum, secondSum, (z_off_t)secondLength))
        return false;
    for (int i = 0; i < overlapping; ++i) row(splitRow + i, waiting.data() + (size_t)i * layout.rowBytes);
    return true;
}
#endif

// The halves need the whole window and a flush point inside the stream.
bool MayBeInHalves(const Stream& stream) {
    return stream.splitByte > 2 && stream.splitByte < stream.length && !stream.parts.empty() &&
           stream.parts[0].second >= 2 && (stream.parts[0].first[0] >> 4) == 7;
}
}  // namespace

bool PngRowReader::ReadRows(const Row& row, const Aside& aside) const {
    if (!takes) return false;
    Stream stream;
    if (!ReadChunks(png, size, h, stream)) return false;
    if (aside && MayBeInHalves(stream) && ReadInHalves(stream, w, h, channels, row, aside)) return true;
    return ReadInOrder(stream, w, h, channels, row);   // anything in doubt starts over, in order
}

#ifdef BLOCKPUZZLE_LIBDEFLATE

bool PngRowReader::ReadInto(uint8_t* block, const Row& row, const Aside& aside) const {
    if (!takes || !block) return false;
    Stream stream;
    if (!ReadChunks(png, size, h, stream)) return false;
    BlockLayout layout = LayoutOf(block, w, h, channels);
    if (aside && MayBeInHalves(stream) && InflateHalvesInto(stream, layout, w, h, channels, row, aside)) return true;
    return InflateInOrderInto(stream, layout, w, h, channels, row);
}

#else

bool PngRowReader::ReadInto(uint8_t*, const Row&, const Aside&) const { return false; }

#endif

#else

bool PngRowReader::ReadRows(const Row&, const Aside&) const { return false; }
bool PngRowReader::ReadInto(uint8_t*, const Row&, const Aside&) const { return false; }

#endif
