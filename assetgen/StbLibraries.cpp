// The one translation unit that compiles the single-header image writer and
// font rasteriser. Their own code is not ours to tidy, so its warnings are
// silenced here and nowhere else.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include "PngSplit.h"

// PNG data is compressed with zlib at its best level instead of the writer's
// own compressor: the files come out a third to a half the size and the
// game inflates them several times faster (the full-screen background is
// decoded while the window opens, and its first frame waits for it).
static unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int) {
    return PngSplit::Compress(data, length, outLength);
}
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop
