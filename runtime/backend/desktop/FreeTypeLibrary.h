#pragma once
// FreeTypeLibrary and HarfBuzzLibrary: the functions of FreeType and HarfBuzz
// a headless run measures its texts with (FreeTypeFont), from the libraries
// opened while the program runs. They are the two SDL_ttf draws with, some
// fourteen libraries with theirs against SDL_ttf's sixty (it brings SDL2 and
// SDL2's video and sound systems), so a start that only measures loads these.
//   FreeTypeLibrary::Get(&error) / HarfBuzzLibrary::Get(&error)
//                  the table; null with the reason when the library or a function is missing
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#define BLOCKPUZZLE_FREETYPE_FUNCTIONS(X) \
    X(Init_FreeType) X(New_Face) X(Done_Face) X(Set_Charmap) X(Set_Char_Size) X(Select_Size) X(Load_Glyph) X(MulFix)

#define BLOCKPUZZLE_HARFBUZZ_FUNCTIONS(X)                                                                      \
    X(ft_font_create) X(ft_font_set_load_flags) X(ft_font_changed) X(font_destroy) X(buffer_create)           \
        X(buffer_destroy) X(buffer_set_direction) X(buffer_set_script) X(buffer_add_utf8) X(shape)             \
            X(buffer_get_glyph_infos) X(buffer_get_glyph_positions)

struct FreeTypeLibrary {
#define BLOCKPUZZLE_FREETYPE_FIELD(name) decltype(&FT_##name) name;
    BLOCKPUZZLE_FREETYPE_FUNCTIONS(BLOCKPUZZLE_FREETYPE_FIELD)
#undef BLOCKPUZZLE_FREETYPE_FIELD

    static const FreeTypeLibrary* Get(std::string* error);
};

struct HarfBuzzLibrary {
#define BLOCKPUZZLE_HARFBUZZ_FIELD(name) decltype(&hb_##name) name;
    BLOCKPUZZLE_HARFBUZZ_FUNCTIONS(BLOCKPUZZLE_HARFBUZZ_FIELD)
#undef BLOCKPUZZLE_HARFBUZZ_FIELD

    static const HarfBuzzLibrary* Get(std::string* error);
};
