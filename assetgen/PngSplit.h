#pragma once
// PngSplit: how a tall picture's compressed rows are laid out so the game can
// inflate its two halves on two threads at once. The compressor is reset with
// a zlib full flush at the row nearest half height (the dictionary starts
// over and the stream is byte-aligned there), and a private ancillary chunk
// "spLT" before the data gives where the second half starts: its byte in the
// zlib stream and its row, 4 bytes each, big-endian. Every other reader skips
// the chunk, and the pixels are the same for all.
//
//   PngSplit::Compress(data, length, outLength)   zlib at its best level, for stb's writer;
//                                                 splits when BeginPicture named a tall picture
//   PngSplit::BeginPicture(width, height)         the next picture written (4 channels)
//   PngSplit::AddChunk(png)                       the chunk inserted after the header, when
//                                                 the last compression split
#include <vector>

class PngSplit {
public:
    static constexpr int kTallestUnsplit = 1023;   // rows; only the full-screen pictures are split

    static void BeginPicture(int width, int height);
    static unsigned char* Compress(const unsigned char* data, int length, int* outLength);
    static void AddChunk(std::vector<unsigned char>& png);
};
