// The zlib row reader against stb, which decoded every picture before it: the
// same pixels for every picture the game ships and for generated ones of every
// filter, width and channel count, and for damaged files the same answer as
// stb's (the reader gives up on them and stb decides).
#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include "runtime/backend/desktop/SdlRenderDevice.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/PngRowReader.h"
#include "tests/render/PngSamples.h"

namespace fs = std::filesystem;

namespace {
struct StbDecoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

StbDecoded Stb(const std::vector<uint8_t>& png) {
    StbDecoded out;
    out.rgba = PngCodec::DecodeWithStb(png.data(), png.size(), out.width, out.height);
    return out;
}

struct Rows {
    bool read = false;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Rows ReadWithReader(const std::vector<uint8_t>& png) {
    Rows out;
    PngRowReader reader(png.data(), png.size());
    if (!reader.Takes()) return out;
    out.width = reader.width(), out.height = reader.height();
    int next = 0;
    bool inOrder = true;
    out.read = reader.ReadRows([&](int y, const uint8_t* rgba) {
        inOrder = inOrder && y == next++;
        out.rgba.insert(out.rgba.end(), rgba, rgba + (size_t)out.width * 4);
    });
    EXPECT_TRUE(!out.read || (inOrder && next == out.height));
    return out;
}

// The reader given an aside that runs the second half, if the file has one,
// at once (before the first half): which rows it wrote last is kept.
Rows ReadWithInlineAside(const std::vector<uint8_t>& png, std::vector<bool>& byAside) {
    Rows out;
    PngRowReader reader(png.data(), png.size());
    if (!reader.Takes()) return out;
    out.width = reader.width(), out.height = reader.height();
    size_t stride = (size_t)out.width * 4;
    out.rgba.assign(stride * out.height, 0);
    byAside.assign(out.height, false);
    bool inAside = false;
    out.read = reader.ReadRows(
        [&](int y, const uint8_t* rgba) {
            std::memcpy(out.rgba.data() + stride * y, rgba, stride);
            byAside[y] = inAside;
        },
        [&](std::function<void()> task) {
            inAside = true;
            task();
            inAside = false;
        });
    if (!out.read) out.rgba.clear();
    return out;
}

// The reader inflating into a block of its size, as the window's prefetch has
// it do, in order or with an aside that runs the second half at once; which
// rows the aside wrote last is kept.
Rows ReadIntoBlock(const std::vector<uint8_t>& png, bool withAside, std::vector<bool>& byAside) {
    Rows out;
    PngRowReader reader(png.data(), png.size());
    if (!reader.Takes()) return out;
    out.width = reader.width(), out.height = reader.height();
    size_t stride = (size_t)out.width * 4;
    EXPECT_GE(reader.BlockBytes(), stride * out.height);
    std::vector<uint8_t> block(reader.BlockBytes(), 0xcd);
    byAside.assign(out.height, false);
    bool inAside = false;
    std::vector<int> rowsGiven(out.height, 0);
    PngRowReader::Aside aside = [&](std::function<void()> task) {
        inAside = true;
        task();
        inAside = false;
    };
    out.read = reader.ReadInto(
        block.data(),
        [&](int y, const uint8_t* rgba) {
            std::memcpy(block.data() + stride * y, rgba, stride);
            byAside[y] = inAside;
            ++rowsGiven[y];
        },
        withAside ? aside : nullptr);
    if (out.read) {
        EXPECT_TRUE(std::all_of(rowsGiven.begin(), rowsGiven.end(), [](int n) { return n >= 1; }));
        out.rgba.assign(block.begin(), block.begin() + stride * out.height);
    }
    return out;
}

class PngFile {
public:
    explicit PngFile(const std::vector<uint8_t>& bytes)
        : path(fs::temp_directory_path() / ("blockpuzzle_png_" + std::to_string(::getpid()) + ".png")) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    }
    ~PngFile() { fs::remove(path); }
    std::string name() const { return path.string(); }

private:
    fs::path path;
};

// What a caller of PngCodec gets for these bytes equals what stb alone gave.
void ExpectStbsAnswer(const std::vector<uint8_t>& png, const std::string& what) {
    StbDecoded stb = Stb(png);
    PngFile file(png);
    int w = -1, h = -1;
    std::vector<uint8_t> pixels = PngCodec::Decode(file.name(), w, h);
    EXPECT_EQ(pixels, stb.rgba) << what;
    EXPECT_EQ(w, stb.width) << what;
    EXPECT_EQ(h, stb.height) << what;
    Rows reader = ReadWithReader(png);
    if (reader.read) {   // the reader only answers where stb says the same
        EXPECT_FALSE(stb.rgba.empty()) << what;
        EXPECT_EQ(reader.rgba, stb.rgba) << what;
    }
    std::vector<bool> byAside;
    Rows halves = ReadWithInlineAside(png, byAside);
    EXPECT_EQ(halves.read, reader.read) << what;
    if (halves.read) {
        EXPECT_EQ(halves.rgba, stb.rgba) << what;
    }
    // libdeflate, whole into the block: whatever it reads through is stb's too.
    for (bool withAside : {false, true}) {
        Rows block = ReadIntoBlock(png, withAside, byAside);
        if (block.read) {
            EXPECT_FALSE(stb.rgba.empty()) << what << (withAside ? ", in the block, in halves" : ", in the block");
            EXPECT_EQ(block.rgba, stb.rgba) << what << (withAside ? ", in the block, in halves" : ", in the block");
        }
    }
}

// The rows the second half (when there is one) gave, last.
int RowsByAside(const std::vector<bool>& byAside) { return (int)std::count(byAside.begin(), byAside.end(), true); }
}  // namespace

TEST(PngRowReader, EveryPictureTheGameShipsReadsAsStbReadsIt) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(BLOCKPUZZLE_DEFAULT_ASSETS_DIR)) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        std::vector<uint8_t> png = PngSamples::ReadFile(entry.path().string());
        StbDecoded stb = Stb(png);
        ASSERT_FALSE(stb.rgba.empty()) << entry.path();
        Rows reader = ReadWithReader(png);
        ASSERT_TRUE(reader.read) << entry.path() << ": every shipped picture is the reader's kind";
        EXPECT_EQ(reader.width, stb.width) << entry.path();
        EXPECT_EQ(reader.height, stb.height) << entry.path();
        EXPECT_TRUE(reader.rgba == stb.rgba) << entry.path();
        std::vector<bool> byAside;
        for (bool withAside : {false, true}) {
            Rows block = ReadIntoBlock(png, withAside, byAside);
            ASSERT_TRUE(block.read) << entry.path() << ": inflated whole into a block";
            EXPECT_TRUE(block.rgba == stb.rgba) << entry.path() << (withAside ? ", in halves" : "");
        }
        // The window's copy, written row by row, is the whole picture's conversion.
        std::vector<uint8_t> rowByRow;
        ASSERT_TRUE(PngCodec::DecodeInto(
            entry.path().string(), reader.width, reader.height,
            [&](size_t bytes) {
                rowByRow.resize(bytes);
                return rowByRow.data();
            },
            [&](int y, const uint8_t* rgba) {
                size_t stride = (size_t)reader.width * 4;
                SdlRenderDevice::PrepareRow(rgba, reader.width, rowByRow.data() + stride * y);
            }));
        ASSERT_GE(rowByRow.size(), stb.rgba.size());
        PreparedUpload whole = SdlRenderDevice::PrepareUpload(stb.rgba, stb.width, stb.height);
        ASSERT_NE(whole.pixels, nullptr);
        EXPECT_EQ(std::memcmp(rowByRow.data(), whole.pixels.get(), stb.rgba.size()), 0) << entry.path();
    }
    EXPECT_GT(pictures, 40);
}

TEST(PngRowReader, GeneratedPicturesOfEveryFilterWidthAndKindReadAsStbReadsThem) {
    int cases = 0;
    for (int channels : {3, 4})
        for (int width : {1, 2, 3, 7, 33, 250})
            for (int height : {1, 4, 9})
                for (int filter : {0, 1, 2, 3, 4, PngSamples::kEveryFilter})
                    for (bool smooth : {false, true}) {
                        PngSamples::Picture p = PngSamples::Make(width, height, channels, smooth, 7u * width + height);
                        PngSamples::Options o;
                        o.filter = filter;
                        std::vector<uint8_t> png = PngSamples::Encode(p, o);
                        std::string what = std::to_string(width) + "x" + std::to_string(height) + "x" +
                                           std::to_string(channels) + " filter " + std::to_string(filter) +
                                           (smooth ? " smooth" : " noise");
                        Rows reader = ReadWithReader(png);
                        ASSERT_TRUE(reader.read) << what;
                        EXPECT_EQ(reader.rgba, Stb(png).rgba) << what;
                        EXPECT_EQ(reader.rgba, p.Rgba()) << what;
                        std::vector<bool> byAside;
                        Rows block = ReadIntoBlock(png, false, byAside);
                        ASSERT_TRUE(block.read) << what << ", in a block";
                        EXPECT_EQ(block.rgba, p.Rgba()) << what << ", in a block";
                        ++cases;
                    }
    // How the data is cut into chunks and compressed changes nothing.
    PngSamples::Picture p = PngSamples::Make(61, 23, 4, true, 3);
    for (size_t chunk : {1, 7, 100000})
        for (int level : {0, 1, 9})
            for (bool textBetween : {false, true}) {
                PngSamples::Options o;
                o.filter = PngSamples::kEveryFilter;
                o.idatChunk = chunk;
                o.level = level;
                o.textBetweenData = textBetween;
                std::vector<uint8_t> png = PngSamples::Encode(p, o);
                Rows reader = ReadWithReader(png);
                ASSERT_TRUE(reader.read) << chunk << " " << level;
                EXPECT_EQ(reader.rgba, p.Rgba()) << chunk << " " << level;
                std::vector<bool> byAside;
                EXPECT_TRUE(ReadIntoBlock(png, false, byAside).read) << chunk << " " << level << ", in a block";
                ExpectStbsAnswer(png, "chunks of " + std::to_string(chunk));
                ++cases;
            }
    EXPECT_EQ(cases, 2 * 6 * 3 * 6 * 2 + 18);
}

// Damage of every kind, and truncation at every length: the caller gets stb's
// answer, pixels or failure, and the reader never answers otherwise.
TEST(PngRowReader, ADamagedFileGetsStbsAnswer) {
    PngSamples::Picture p = PngSamples::Make(13, 6, 4, true, 11);
    PngSamples::Options o;
    o.filter = PngSamples::kEveryFilter;
    o.idatChunk = 40;
    const std::vector<uint8_t> good = PngSamples::Encode(p, o);
    for (size_t length = 0; length < good.size(); ++length)
        ExpectStbsAnswer(std::vector<uint8_t>(good.begin(), good.begin() + length), "cut at " + std::to_string(length));
    std::mt19937 random(5);
    for (size_t at = 0; at < good.size(); ++at)
        for (int k = 0; k < 3; ++k) {
            std::vector<uint8_t> bad = good;
            bad[at] ^= (uint8_t)(1u << (random() % 8));
            ExpectStbsAnswer(bad, "bit flipped at " + std::to_string(at));
        }
    struct Case { const char* what; PngSamples::Options options; };
    std::vector<Case> cases(11, Case{"", o});
    cases[0].what = "a filter PNG does not have", cases[0].options.badFilterAtRow = 3;
    cases[1].what = "a row short", cases[1].options.rowsStored = p.height - 1;
    cases[2].what = "a row too many", cases[2].options.rowsStored = p.height + 1;
    cases[3].what = "no end chunk", cases[3].options.end = false;
    cases[4].what = "a wrong zlib checksum", cases[4].options.badAdler = true;
    cases[5].what = "wrong chunk checksums", cases[5].options.badCrc = true;
    cases[6].what = "a suggested palette", cases[6].options.palette = true;
    cases[7].what = "bytes after the zlib stream", cases[7].options.trailing = true;
    cases[8].what = "an unknown critical chunk", cases[8].options.unknownCritical = true;
    cases[9].what = "wider than stb takes", cases[9].options.claimedWidth = (1u << 24) + 1;
    cases[10].what = "more pixels than stb takes", cases[10].options.claimedWidth = 16385,
    cases[10].options.claimedHeight = 16384;
    for (const Case& c : cases) ExpectStbsAnswer(PngSamples::Encode(p, c.options), c.what);
    PngSamples::Picture rgb = PngSamples::Make(13, 6, 3, true, 12);
    PngSamples::Options keyed = o;
    keyed.colourKey = true;
    ExpectStbsAnswer(PngSamples::Encode(rgb, keyed), "an RGB picture with a colour key");
    EXPECT_FALSE(ReadWithReader(PngSamples::Encode(rgb, keyed)).read) << "stb's to decode";
}

// A picture stored in two halves (as the asset generator stores the tall
// ones) has its second inflated by the aside, on whatever thread runs it, and
// reads as stb reads it; a split chunk that does not match the stream is
// ignored, and the rows are read again in order.
TEST(PngRowReader, APictureInTwoHalvesReadsAsStbReadsItAndADoubtfulSplitFallsBackToOrder) {
    std::vector<uint8_t> background =
        PngSamples::ReadFile(std::string(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) + "/Resources/Sprites/background.png");
    StbDecoded stb = Stb(background);
    std::vector<bool> byAside;
    Rows halves = ReadWithInlineAside(background, byAside);
    ASSERT_TRUE(halves.read);
    EXPECT_TRUE(halves.rgba == stb.rgba);
    EXPECT_EQ(RowsByAside(byAside), stb.height - stb.height / 2) << "the shipped background is stored in halves";
    EXPECT_FALSE(byAside[stb.height / 2 - 1]);
    // Inflated whole into a block, the second half's first row (whose bytes lie
    // over the first half's) is handed on once the first half is.
    Rows block = ReadIntoBlock(background, true, byAside);
    ASSERT_TRUE(block.read);
    EXPECT_TRUE(block.rgba == stb.rgba);
    EXPECT_EQ(RowsByAside(byAside), stb.height - stb.height / 2 - 1) << "the lower half in the block";
    EXPECT_FALSE(byAside[stb.height / 2]);

    PngSamples::Picture p = PngSamples::Make(37, 20, 4, true, 21);
    PngSamples::Options o;
    o.filter = PngSamples::kEveryFilter;
    o.splitAtRow = 10;   // unfiltered: 10 % 5 == 0
    o.idatChunk = 50;
    const std::vector<uint8_t> good = PngSamples::Encode(p, o);
    for (int channels : {3, 4})
        for (size_t chunk : {(size_t)7, (size_t)50, (size_t)1 << 20}) {
            PngSamples::Picture q = PngSamples::Make(37, 20, channels, true, 21);
            PngSamples::Options c = o;
            c.idatChunk = chunk;
            std::vector<uint8_t> png = PngSamples::Encode(q, c);
            Rows read = ReadWithInlineAside(png, byAside);
            ASSERT_TRUE(read.read) << channels << " " << chunk;
            EXPECT_EQ(read.rgba, q.Rgba()) << channels << " " << chunk;
            EXPECT_EQ(RowsByAside(byAside), 10) << channels << " " << chunk;
            Rows block = ReadIntoBlock(png, true, byAside);
            ASSERT_TRUE(block.read) << channels << " " << chunk << ", in a block";
            EXPECT_EQ(block.rgba, q.Rgba()) << channels << " " << chunk << ", in a block";
            // All but the few rows that lie over the first half's bytes.
            EXPECT_GE(RowsByAside(byAside), 6) << channels << " " << chunk << ", in a block";
            ExpectStbsAnswer(png, "in halves, chunks of " + std::to_string(chunk));
        }
    // On another thread, and when the aside never runs it; in rows and in a block.
    for (bool intoBlock : {false, true})
        for (bool run : {true, false}) {
            PngRowReader reader(good.data(), good.size());
            size_t stride = (size_t)p.width * 4;
            std::vector<uint8_t> rgba(intoBlock ? reader.BlockBytes() : stride * p.height);
            std::vector<std::thread> threads;
            PngRowReader::Row row = [&](int y, const uint8_t* r) { std::memcpy(rgba.data() + stride * y, r, stride); };
            PngRowReader::Aside aside = [&](std::function<void()> task) {
                if (run) threads.emplace_back(std::move(task));
            };
            bool read = intoBlock ? reader.ReadInto(rgba.data(), row, aside) : reader.ReadRows(row, aside);
            for (auto& t : threads) t.join();
            EXPECT_TRUE(read) << run << intoBlock;
            rgba.resize(stride * p.height);
            EXPECT_EQ(rgba, p.Rgba()) << run << intoBlock;
        }

    struct Case { const char* what; PngSamples::Options options; };
    std::vector<Case> cases(12, Case{"", o});
    cases[0].what = "the split byte one early", cases[0].options.splitByteOff = -1;
    cases[1].what = "the split byte one late", cases[1].options.splitByteOff = 1;
    cases[2].what = "the split row one early", cases[2].options.splitRowOff = -1;
    cases[3].what = "the split row one late", cases[3].options.splitRowOff = 1;
    cases[4].what = "the split chunk after the data", cases[4].options.splitChunkAfterData = true;
    cases[5].what = "two split chunks", cases[5].options.splitChunkTwice = true;
    cases[6].what = "a bad split chunk checksum", cases[6].options.splitBadCrc = true;
    cases[7].what = "a short split chunk", cases[7].options.splitShortChunk = true;
    cases[8].what = "no flush at the split", cases[8].options.splitFlush = Z_NO_FLUSH;
    cases[9].what = "a filtered row at the split", cases[9].options.splitAtRow = 11;
    cases[10].what = "the split past the stream", cases[10].options.splitByteOff = 100000;
    cases[11].what = "a wrong zlib checksum", cases[11].options.badAdler = true;
    for (const Case& c : cases) {
        std::vector<uint8_t> png = PngSamples::Encode(p, c.options);
        Rows read = ReadWithInlineAside(png, byAside);
        EXPECT_EQ(read.read, !c.options.badAdler) << c.what;
        if (read.read) {
            EXPECT_EQ(RowsByAside(byAside), 0) << c.what << ": read again in order";
            EXPECT_EQ(read.rgba, p.Rgba()) << c.what;
        }
        Rows block = ReadIntoBlock(png, true, byAside);
        EXPECT_EQ(block.read, !c.options.badAdler) << c.what << ", in a block";
        if (block.read) {
            EXPECT_EQ(RowsByAside(byAside), 0) << c.what << ": read again in order, in a block";
            EXPECT_EQ(block.rgba, p.Rgba()) << c.what << ", in a block";
        }
        ExpectStbsAnswer(png, c.what);
    }
    // A flush that keeps the dictionary: the second half may not read alone,
    // and whatever is read is stb's.
    PngSamples::Options sync = o;
    sync.splitFlush = Z_SYNC_FLUSH;
    ExpectStbsAnswer(PngSamples::Encode(p, sync), "a flush that keeps the dictionary");
    // Cut anywhere, damaged anywhere in the second half: stb's answer.
    for (size_t length = 0; length < good.size(); ++length)
        ExpectStbsAnswer(std::vector<uint8_t>(good.begin(), good.begin() + length), "in halves cut at " + std::to_string(length));
    std::mt19937 random(9);
    for (size_t at = good.size() / 2; at < good.size(); ++at) {
        std::vector<uint8_t> bad = good;
        bad[at] ^= (uint8_t)(1u << (random() % 8));
        ExpectStbsAnswer(bad, "in halves, bit flipped at " + std::to_string(at));
    }
}
