/*
 * Writes each share into the record, then hands the same arguments to DoShare or DoShareFile. The
 * picture is only measured here: bytes that are not a PNG are recorded as 0 by 0 and passed on all
 * the same.
 */
#include "runtime/platform/Share.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// A PNG opens with an 8-byte signature and then the IHDR chunk, whose first
// two fields are the width and height as big-endian 32-bit numbers.
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature 8, chunk length 4, "IHDR" 4, width 4 and height 4 make 24, so the reads at offsets 16
// and 20 stay inside the data.
constexpr size_t kHeaderBytes = 24;

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

nlohmann::json Describe(const std::string& text, const std::vector<uint8_t>& png,
                        const std::string& subject) {
    bool isPng = png.size() >= kHeaderBytes && std::memcmp(png.data(), kSignature, 8) == 0 &&
                 std::memcmp(png.data() + 12, "IHDR", 4) == 0;
    return {{"text", text},
            {"subject", subject},
            {"imageBytes", png.size()},
            {"imageWidth", isPng ? BigEndian32(png.data() + 16) : 0},
            {"imageHeight", isPng ? BigEndian32(png.data() + 20) : 0}};
}

// A file that cannot be opened gives an empty vector, so its share is recorded with imageBytes 0.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}

void Share::ShareTextWithImage(const std::string& text, const std::vector<uint8_t>& pngBytes,
                               const std::string& subject) {
    record.Add(Describe(text, pngBytes, subject));
    DoShare(text, pngBytes, subject);
}

void Share::ShareTextWithImageFile(const std::string& text, const std::string& imagePath,
                                   const std::string& subject) {
    nlohmann::json entry = Describe(text, ReadAll(imagePath), subject);
    entry["imageFile"] = imagePath;
    record.Add(std::move(entry));
    DoShareFile(text, imagePath, subject);
}
