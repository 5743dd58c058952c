#include "runtime/backend/desktop/FreeTypeFont.h"

#include <algorithm>

// Every rule below is SDL_ttf's (TTF_OpenFont, TTF_initFontMetrics,
// Load_Glyph, TTF_Size_Internal), so a size measured here is the size it
// measures and draws: the same face and charmap, the same load flags for the
// glyphs and for HarfBuzz's advances, the same roundings.
namespace {
const FreeTypeLibrary* ft = nullptr;
const HarfBuzzLibrary* hb = nullptr;
FT_Library library = nullptr;   // for the rest of the run, as SDL_ttf's

constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

int Floor(long x) { return (int)((x & -64) / 64); }
int Ceil(long x) { return Floor(x + 63); }

// SDL_ttf's choice: UCS-4 first, then any other Unicode (or symbol) map.
void ChooseCharmap(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        if (map->platform_id == 3 && map->encoding_id == 10) {
            ft->Set_Charmap(face, map);
            return;
        }
    }
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
            (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
            ft->Set_Charmap(face, map);
            return;
        }
    }
}
}  // namespace

bool FreeTypeFont::LoadLibraries() {
    static const bool loaded = [] {
        ft = FreeTypeLibrary::Get(nullptr);
        hb = ft ? HarfBuzzLibrary::Get(nullptr) : nullptr;
        return ft && hb && ft->Init_FreeType(&library) == 0;
    }();
    return loaded;
}

std::unique_ptr<FreeTypeFont> FreeTypeFont::Open(const std::string& path, int pixelSize) {
    if (!LoadLibraries()) return nullptr;
    std::unique_ptr<FreeTypeFont> font(new FreeTypeFont());
    if (ft->New_Face(library, path.c_str(), 0, &font->face) != 0 || !font->face) {
        font->face = nullptr;
        return nullptr;
    }
    ChooseCharmap(font->face);
    font->shaper = hb->ft_font_create(font->face, nullptr);
    if (!font->shaper) return nullptr;
    hb->ft_font_set_load_flags(font->shaper, kLoadFlags);
    if (!font->SetSize(pixelSize)) return nullptr;
    return font;
}

FreeTypeFont::~FreeTypeFont() {
    if (shaper) hb->font_destroy(shaper);
    if (face) ft->Done_Face(face);
}

bool FreeTypeFont::SetSize(int pixelSize) {
    if (FT_IS_SCALABLE(face)) {
        if (ft->Set_Char_Size(face, 0, pixelSize * 64, 0, 0) != 0) return false;
        lineSkip = Ceil(ft->MulFix(face->height, face->size->metrics.y_scale));
    } else {
        if (face->num_fixed_sizes <= 0) return false;
        if (ft->Select_Size(face, std::clamp(pixelSize, 0, face->num_fixed_sizes - 1)) != 0) return false;
        lineSkip = Ceil(face->size->metrics.height);
    }
    hb->ft_font_changed(shaper);
    return true;
}

const FreeTypeFont::GlyphBox* FreeTypeFont::Glyph(FT_UInt index) {
    GlyphBox& glyph = glyphs[index & 0xff];
    if (glyph.stored && glyph.index == index) return &glyph;
    glyph = GlyphBox{};
    glyph.index = index;
    if (ft->Load_Glyph(face, index, kLoadFlags) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    glyph.left = slot->bitmap_left;
    glyph.width = (int)slot->bitmap.width;
    if (glyph.left == 0 && slot->bitmap_top == 0 && slot->bitmap.rows == 0 && glyph.width == 0) {
        const FT_Glyph_Metrics& m = slot->metrics;   // no bitmap loaded: its outline's box
        glyph.left = Floor(m.horiBearingX);
        glyph.width = Ceil(m.horiBearingX + m.width) - glyph.left;
    }
    glyph.stored = true;
    return &glyph;
}

// The glyphs' boxes, placed where HarfBuzz puts them, from the pen's start to
// its end (SDL_ttf's height rules do not touch the width, the only part asked).
int FreeTypeFont::Width(const std::string& utf8) {
    hb_buffer_t* buffer = hb->buffer_create();
    hb->buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb->buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb->buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
    hb->shape(shaper, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb->buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb->buffer_get_glyph_positions(buffer, &count);
    int x = 0, minX = 0, maxX = 0;
    bool failed = false;
    for (unsigned int g = 0; g < count && !failed; ++g) {
        const GlyphBox* glyph = Glyph(infos[g].codepoint);
        if (!glyph) {
            failed = true;
            break;
        }
        int left = Floor(x + positions[g].x_offset) + glyph->left;
        x += positions[g].x_advance;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + glyph->width);
    }
    hb->buffer_destroy(buffer);
    if (failed) return 0;
    maxX = std::max(maxX, Floor(x));   // a lone space still has its advance
    return maxX - minX;
}
