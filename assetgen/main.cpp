// assetgen: draws every sprite and synthesises every sound of the game into
// assets/Resources, and the program's icons into assets/icons (the folder
// beside Resources), from nothing but this code and one system font. The
// same build writes the same bytes on every run.
//
//   assetgen <Resources folder> [font.ttf]
#include <cstdio>
#include <filesystem>
#include <string>

#include "AppIconArt.h"
#include "BackgroundArt.h"
#include "BlockArt.h"
#include "BrandArt.h"
#include "EffectArt.h"
#include "FontOutline.h"
#include "HandArt.h"
#include "HowToPlayArt.h"
#include "HouseAdArt.h"
#include "IconArt.h"
#include "MusicArt.h"
#include "ShopArt.h"
#include "SoundArt.h"
#include "SpriteWriter.h"
#include "UiArt.h"

namespace {

const char* defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen <Resources folder> [font.ttf]\n");
        return 2;
    }
    std::filesystem::path resources = argv[1];
    std::string fontPath = argc > 2 ? argv[2] : defaultFont;
    std::filesystem::create_directories(resources / "Sprites");
    std::filesystem::create_directories(resources / "Sounds");
    std::filesystem::path icons = resources.parent_path() / "icons";
    std::filesystem::create_directories(icons);

    SpriteWriter sprites((resources / "Sprites").string());
    WriteBlockSprites(sprites);
    FontOutline font(fontPath);
    if (!font.Loaded()) {
        std::fprintf(stderr, "assetgen: cannot read the font %s\n", fontPath.c_str());
        return 1;
    }
    WriteBackgroundSprites(sprites);
    WriteEffectSprites(sprites, font);
    WriteUiSprites(sprites);
    WriteIconSprites(sprites, font);
    WriteBrandSprites(sprites, font);
    WriteHandSprite(sprites);
    WriteHowToPlaySprites(sprites);
    WriteShopSprites(sprites);
    WriteHouseAdSprites(sprites, font);

    std::string sounds = (resources / "Sounds").string();
    int failures = sprites.Failures() + WriteEffectSounds(sounds) + WriteMusic(sounds) + WriteAppIcons(icons.string());
    return failures == 0 ? 0 : 1;
}
