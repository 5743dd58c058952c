#pragma once
// PngRowReader: a PNG of the kind the game ships (8 bits a channel, RGB or
// RGBA, not interlaced, no palette or colour key) inflated with zlib a few
// rows at a time, or with libdeflate whole into the caller's own block, and
// each row unfiltered and handed on as RGBA8 at once: a picture needs no
// scratch memory its own size, and the caller writes its pixels straight
// into whatever form it keeps them in.
//   PngRowReader reader(png, size)    the file's bytes, kept by the caller; reads the header
//   reader.Takes()                    the file is of that kind (never in the browser's build,
//                                     which has neither library)
//   reader.width() / height()
//   reader.ReadRows(row)              row(y, rgba) for each row from the top; true when the
//                                     whole picture was read and every part of the file
//                                     it looked at checked out
//   reader.ReadRows(row, aside)       the same, and a picture stored in two halves (a zlib
//                                     full flush at a row, named by the "spLT" chunk the
//                                     asset generator writes) has its second half inflated
//                                     by a task given to aside, to run on another thread
//                                     soon or never: row is then called from two threads
//                                     at once, each row once. The halves are checked
//                                     against the whole stream (the flush point, its
//                                     checksum); on any doubt the rows start over in order
//   reader.BlockBytes()               how large a block ReadInto needs (at least 4 bytes a pixel)
//   reader.ReadInto(block, row, aside)   the same rows (and halves) for a caller that keeps
//                                     row y's 4 * width bytes at block + 4 * width * y in a
//                                     block of BlockBytes() of its own: the picture is
//                                     inflated whole (libdeflate) into that block itself,
//                                     each row unfiltered from there and handed on before
//                                     anything is written over it, so no other memory its
//                                     size is touched. row(y, rgba) must write nothing in
//                                     the block but row y's bytes. False as ReadRows (the
//                                     block's bytes are then anything): the caller reads
//                                     with ReadRows, which starts over
// It answers only for files it read through without a doubt. What it does not
// take, or gives up on (a damaged file, a zlib check stb does not make), is
// stb's to decode or refuse (PngCodec), so a caller never gets a result stb
// would not give: the same pixels, or the same failure.
#include <cstddef>
#include <cstdint>
#include <functional>

class PngRowReader {
public:
    using Row = std::function<void(int y, const uint8_t* rgba)>;
    using Aside = std::function<void(std::function<void()> task)>;

    PngRowReader(const uint8_t* png, size_t size);
    bool Takes() const { return takes; }
    int width() const { return w; }
    int height() const { return h; }
    bool ReadRows(const Row& row, const Aside& aside = nullptr) const;
    size_t BlockBytes() const;
    bool ReadInto(uint8_t* block, const Row& row, const Aside& aside = nullptr) const;

private:
    const uint8_t* png;
    size_t size;
    bool takes = false;
    int w = 0, h = 0;
    int channels = 0;   // 3 or 4
};
