// A headless run measures its texts with FreeType and HarfBuzz themselves,
// and a window with SDL_ttf: both must give every text the same size, or the
// layouts (the crown beside the best score, wrapped lines) would differ
// between a window and a headless run, its dumps and screenshots. Each size is
// compared with SDL_ttf's own for every text the game ships at every pixel
// size, and for random texts of every kind of character, drawn in between as
// a window draws them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/backend/desktop/FreeTypeFont.h"
#include "runtime/backend/desktop/SdlTtfFontRasterizer.h"
#include "runtime/backend/desktop/TtfLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Text.h"

namespace fs = std::filesystem;

namespace {
const std::string kFontDir = "/usr/share/fonts/truetype/dejavu/";

// The two measures of one font and size side by side.
class BothFonts {
public:
    BothFonts(const std::string& path, int pixelSize) : measured(FreeTypeFont::Open(path, pixelSize)) {
        ttf = TtfLibrary::Get(nullptr);
        if (ttf && ttf->Init() == 0) drawn = ttf->OpenFont(path.c_str(), pixelSize);
    }
    ~BothFonts() {
        if (drawn) ttf->CloseFont(drawn);
    }
    bool Opened() const { return measured && drawn; }
    int TtfWidth(const std::string& text) {
        int w = 0, h = 0;
        ttf->SizeUTF8(drawn, text.c_str(), &w, &h);
        return w;
    }
    void Draw(const std::string& text) {
        if (SDL_Surface* s = ttf->RenderUTF8_Blended(drawn, text.c_str(), SDL_Color{255, 255, 255, 255}))
            SDL_FreeSurface(s);
    }

    std::unique_ptr<FreeTypeFont> measured;
    const TtfLibrary* ttf = nullptr;
    TTF_Font* drawn = nullptr;
};

void CollectStrings(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_string()) out.insert(value.get<std::string>());
    if (value.is_structured())
        for (auto& item : value) CollectStrings(item, out);
}

// Every string in the game's data, each line of it and each start of a line
// a wrapping layout tries (word by word), with the scores' labels and digits.
std::vector<std::string> ShippedTexts() {
    std::set<std::string> strings;
    for (auto& entry : fs::recursive_directory_iterator(BLOCKPUZZLE_DEFAULT_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (!file.is_discarded()) CollectStrings(file, strings);
    }
    std::set<std::string> texts;
    for (const std::string& s : strings) {
        texts.insert(s);
        std::string line;
        for (char c : s + "\n") {
            if (c == '\n' || c == ' ') texts.insert(line);
            if (c == '\n') line.clear();
            else line += c;
        }
    }
    for (const char* label : {"BEST ", "SCORE ", "x", "+"})
        for (int n : {0, 7, 10, 99, 128, 1000, 45678, 999999, 2147483647}) texts.insert(label + std::to_string(n));
    return {texts.begin(), texts.end()};
}

// Letters, digits, punctuation, spaces, accented and non-Latin letters (Greek,
// Cyrillic, Arabic, Hebrew, Devanagari, CJK, emoji: many missing from the
// font), combining marks, ligature pairs, a byte order mark, broken UTF-8.
std::string RandomText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "a", "B", "z", "W", "fi", "ff", "T", "V", "A", "o", "0", "1", "7", "9", " ", "  ", ".", ",", "!", "?",
        "'", "\"", "-", "+", "%", "&", "(", ")", "@", "#", "/", ":", "\t", "é", "ü", "ß", "Ø", "ñ", "ç", "Å",
        "α", "Ω", "λ", "Ж", "я", "Щ", "ب", "سلام", "ש", "क", "中", "文", "あ", "한", "😀", "🎉", "€", "£",
        "©", "→", "…", "\u0301", "\u0308", "\u200b", "\ufeff", "\xff", "\xc3", "\xe2\x82", "\x80", "\u2028"};
    std::string text;
    int length = std::uniform_int_distribution<int>(0, 24)(random);
    for (int i = 0; i < length; ++i)
        text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
    return text;
}
}  // namespace

TEST(MeasuredFont, EveryShippedTextAtEveryPixelSizeMeasuresAsSdlTtfMeasuresIt) {
    ASSERT_NE(TtfLibrary::Get(nullptr), nullptr);
    const std::vector<std::string> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 500u);
    for (int size = 1; size <= 128; ++size) {
        BothFonts fonts(Text::kDefaultFontPath, size);
        ASSERT_TRUE(fonts.Opened()) << size;
        ASSERT_EQ(fonts.measured->LineSkip(), fonts.ttf->FontLineSkip(fonts.drawn)) << size;
        for (const std::string& text : texts)
            ASSERT_EQ(fonts.measured->Width(text), fonts.TtfWidth(text)) << size << " px: \"" << text << "\"";
    }
}

TEST(MeasuredFont, RandomTextsInEveryFaceMeasureAsSdlTtfMeasuresThemWhileTheyAreDrawn) {
    std::mt19937 random(14);
    const char* faces[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSansMono.ttf",
                           "DejaVuSansCondensed-BoldOblique.ttf", "DejaVuMathTeXGyre.ttf"};
    int compared = 0, wide = 0;
    for (const char* face : faces)
        for (int size : {1, 9, 19, 24, 40, 61, 100}) {
            BothFonts fonts(kFontDir + face, size);
            ASSERT_TRUE(fonts.Opened()) << face << " " << size;
            EXPECT_EQ(fonts.measured->LineSkip(), fonts.ttf->FontLineSkip(fonts.drawn)) << face << " " << size;
            EXPECT_EQ(fonts.measured->Width(""), fonts.TtfWidth(""));
            for (int i = 0; i < 100; ++i, ++compared) {
                std::string text = RandomText(random);
                int width = fonts.measured->Width(text);
                ASSERT_EQ(width, fonts.TtfWidth(text)) << face << " " << size << " px: \"" << text << "\"";
                wide += width > 0;
                if (i % 3 == 0) fonts.Draw(text);   // a window draws between its measures
            }
        }
    EXPECT_GE(compared, 4000);
    EXPECT_GT(wide, compared * 3 / 4);
}

// The rasterizer of a headless run (no window opened SDL_ttf ahead): texts are
// measured without SDL_ttf, drawn with it, and a font it cannot read is
// SDL_ttf's to refuse, with SDL_ttf's reason.
TEST(MeasuredFont, AHeadlessRunMeasuresWithoutSdlTtfAndAFontItCannotReadIsRefusedWithSdlTtfsReason) {
    Debug::SetQuiet(true);
    Debug::ClearRecent();
    const fs::path notAFont = fs::temp_directory_path() / ("not-a-font-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(notAFont) << "not a font";
    SdlTtfFontRasterizer fonts;
    FontRasterizer::Font font = fonts.Open(Text::kDefaultFontPath, 40);
    ASSERT_NE(font, nullptr);
    BothFonts both(Text::kDefaultFontPath, 40);
    EXPECT_EQ(fonts.LineHeight(font), both.ttf->FontLineSkip(both.drawn));
    std::mt19937 random(4);
    std::vector<std::string> texts = ShippedTexts();
    for (int i = 0; i < 1000; ++i) texts.push_back(RandomText(random));
    for (const std::string& text : texts) ASSERT_EQ(fonts.TextWidth(font, text), both.TtfWidth(text)) << text;
    int w = 0, h = 0;
    std::vector<uint8_t> drawn = fonts.RenderLine(font, "BEST 1234", w, h);   // SDL_ttf, loaded now
    EXPECT_EQ(drawn.size(), (size_t)w * h);
    EXPECT_EQ(w, both.TtfWidth("BEST 1234"));

    for (const std::string& path : {std::string("/nonexistent/font.ttf"), notAFont.string()}) {
        EXPECT_EQ(fonts.Open(path, 40), nullptr) << path;
        EXPECT_EQ(both.ttf->OpenFont(path.c_str(), 40), nullptr) << path;
        EXPECT_EQ(Debug::CountLine("font \"" + path + "\": " + TTF_GetError()), 1) << path;
    }
    fs::remove(notAFont);
    Debug::SetQuiet(false);
}
