/*
 * Fills the FreeType and HarfBuzz function tables from shared libraries opened at run time. The
 * header's macro lists produce both the fields and these lookups, so a function added to a list
 * gets both.
 */
#include "runtime/backend/desktop/FreeTypeLibrary.h"

#include "runtime/backend/desktop/SharedLibrary.h"

const FreeTypeLibrary* FreeTypeLibrary::Get(std::string* error) {
    auto fill = [](SharedLibrary& library, FreeTypeLibrary& ft) {
// For MulFix this becomes library.Find(ft.MulFix, "FT_MulFix").
#define BLOCKPUZZLE_FREETYPE_FIND(name) library.Find(ft.name, "FT_" #name);
        BLOCKPUZZLE_FREETYPE_FUNCTIONS(BLOCKPUZZLE_FREETYPE_FIND)
#undef BLOCKPUZZLE_FREETYPE_FIND
    };
    return SharedLibrary::Get<FreeTypeLibrary>("libfreetype.so.6", "FreeType", error, fill);
}

const HarfBuzzLibrary* HarfBuzzLibrary::Get(std::string* error) {
    auto fill = [](SharedLibrary& library, HarfBuzzLibrary& hb) {
#define BLOCKPUZZLE_HARFBUZZ_FIND(name) library.Find(hb.name, "hb_" #name);
        BLOCKPUZZLE_HARFBUZZ_FUNCTIONS(BLOCKPUZZLE_HARFBUZZ_FIND)
#undef BLOCKPUZZLE_HARFBUZZ_FIND
    };
    return SharedLibrary::Get<HarfBuzzLibrary>("libharfbuzz.so.0", "HarfBuzz", error, fill);
}
