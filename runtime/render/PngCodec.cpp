/*
 * Reads a PNG whole into memory and tries up to three decoders on it in turn, handing the rows to
 * the caller's sink; Decode is the same path with a vector as the block. Encoding runs the other
 * way, through stb's writer into a byte vector that the file functions save. An empty vector
 * stands for failure on both sides, and the file functions turn it into false.
 */
#include "runtime/render/PngCodec.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "runtime/render/PngRowReader.h"

// The image libraries are compiled here with static linkage, so another
// part of the program that compiles its own copy cannot clash with ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {
void AppendBytes(void* context, void* data, int size) {
    // The context is the vector whose address the encoders pass to stb; appending keeps earlier
    // pieces if the data comes in several.
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}

std::vector<uint8_t> PngCodec::Decode(const std::string& file, int& width, int& height) {
    std::vector<uint8_t> out;
    bool read = DecodeInto(
        file, width, height,
        [&](size_t bytes) {
            // The reader may ask for more than the pixels need, as it inflates into this same
            // memory.
            out.resize(bytes);
            return out.data();
        },
        [&](int y, const uint8_t* rgba) {
            // DecodeInto has set width, captured by reference, before the first row arrives.
            size_t stride = (size_t)width * 4;
            std::memcpy(out.data() + stride * y, rgba, stride);
        });
    if (read) {
        // Cuts off what the reader needed beyond the pixels: 100 x 50 keeps 20000 bytes.
        out.resize((size_t)width * height * 4);
    } else {
        // Rows written before a failure must not pass for a picture.
        out.clear();
    }
    return out;
}

namespace {
std::vector<uint8_t> ReadWholeFile(const std::string& file) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long length = std::ftell(f);
        // An empty file, or a length of -1 from a failed ftell, gives no bytes.
        if (length > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            bytes.resize((size_t)length);
            // Shrinks to what was really read, so a short read leaves no zeros at the end.
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        }
    }
    std::fclose(f);
    return bytes;
}
}  // namespace

bool PngCodec::DecodeInto(const std::string& file, int& width, int& height, const Block& block, const RowSink& row,
                          const std::function<void(std::function<void()>)>& aside) {
    width = height = 0;
    std::vector<uint8_t> png = ReadWholeFile(file);
    PngRowReader reader(png.data(), png.size());
    width = reader.width(), height = reader.height();
    size_t given = 0;   // the block's size, once asked for
    if (reader.Takes()) {
        given = reader.BlockBytes();
        uint8_t* memory = block(given);
        if (!memory) return false;
        // The row sink may already have been called when this gives up; the next decoder sends its
        // rows again into the same block.
        if (reader.ReadInto(memory, row, aside)) return true;
        if (reader.ReadRows(row, aside)) return true;   // zlib's reading, as before libdeflate's

    }
    // Anything else, or a file the readers gave up on: stb decodes it or says it cannot.
    std::vector<uint8_t> rgba = DecodeWithStb(png.data(), png.size(), width, height);
    if (rgba.empty()) return false;
    // A block handed out above is reused, since the caller is asked for one only once.
    if (!given && !block(rgba.size())) return false;
    if (given && given < rgba.size()) return false;   // the same header: never
    // The size_t cast comes first because the offset can pass an int's range: 30000 x 30000 pixels
    // take 3.6 billion bytes.
    for (int y = 0; y < height; ++y) row(y, rgba.data() + (size_t)y * width * 4);
    return true;
}

std::vector<uint8_t> PngCodec::DecodeWithStb(const uint8_t* png, size_t size, int& width, int& height) {
    int channels = 0;
    width = height = 0;
    // stb takes the length as an int, so larger input is refused here. The final 4 makes it return
    // RGBA whatever the file holds; channels only receives the file's own count.
    stbi_uc* data = size <= INT_MAX ? stbi_load_from_memory(png, (int)size, &width, &height, &channels, 4) : nullptr;
    if (!data) {
        width = height = 0;
        return {};
    }
    std::vector<uint8_t> out(data, data + (size_t)width * height * 4);
    // The pixels were copied into the vector, so stb's buffer goes back through stb's own free.
    stbi_image_free(data);
    return out;
}

bool PngCodec::ReadSize(const std::string& file, int& width, int& height) {
    int channels = 0;
    width = height = 0;
    // Only the header is looked at, so true does not promise that the pixels decode.
    return stbi_info(file.c_str(), &width, &height, &channels) == 1 && width > 0 && height > 0;
}

std::vector<uint8_t> PngCodec::Encode(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> out;
    // stb reads through a bare pointer and cannot check the length, so too small a buffer is
    // refused; extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < (size_t)width * height * 4) return out;
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

std::vector<uint8_t> PngCodec::EncodeRgb(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < (size_t)width * height * 4) return out;
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (size_t i = 0, n = (size_t)width * height; i < n; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];
    stbi_write_png_to_func(AppendBytes, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

namespace {
bool WriteBytes(const std::string& file, const std::vector<uint8_t>& png) {
    // Returning before the stream opens leaves an existing file as it was when encoding failed.
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), (std::streamsize)png.size());
    // Also false when the file could not be opened, as the stream stays failed through the write.
    return (bool)out;
}
}

bool PngCodec::WriteFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height) {
    return WriteBytes(file, Encode(rgba, width, height));
}

bool PngCodec::WriteRgbFile(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height) {
    return WriteBytes(file, EncodeRgb(rgba, width, height));
}
