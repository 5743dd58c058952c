// Pictures from assets/Resources: PNG files, sprite sidecar settings, and PNG
// encoding of pixels made in code.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/core/Fatal.h"
#include "runtime/core/Resources.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/Texture2D.h"
#include "tests/support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
class RenderResourcesTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        previous = Resources::AssetsDir();
        root = fs::temp_directory_path() / ("blockpuzzle_render_resources_" + std::to_string(::getpid()));
        fs::create_directories(root / "Resources" / "Art");
        Resources::UnloadAll();
        Resources::SetAssetsDir(root.string());
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetAssetsDir(previous);
        fs::remove_all(root);
        RuntimeFixture::TearDown();
    }
    void WritePicture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba((size_t)w * h * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (uint8_t)(i * 7);
        ASSERT_TRUE(PngCodec::WriteFile((root / "Resources" / "Art" / (name + ".png")).string(), rgba, w, h));
    }
    void WriteSidecar(const std::string& name, const std::string& json) {
        std::ofstream(root / "Resources" / "Art" / (name + ".json")) << json;
    }
    std::string previous;
    fs::path root;
};
}  // namespace

TEST_F(RenderResourcesTest, SpriteReadsItsSidecarSettings) {
    WritePicture("tile", 40, 20);
    WriteSidecar("tile", R"({"pixelsPerUnit": 20, "pivot": [0, 1], "border": [1, 2, 3, 4]})");
    Sprite* s = Resources::Load<Sprite>("Art/tile");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->resourcePath, "Art/tile");
    EXPECT_EQ(s->pixelsPerUnit, 20);
    EXPECT_EQ(s->pivot, Vector2(0, 1));
    EXPECT_EQ(s->border.top, 4);
    EXPECT_EQ(s->sizeInUnits(), Vector2(2, 1));
    EXPECT_EQ(s->texture, Resources::Load<Texture2D>("Art/tile")) << "one texture per picture";
}

TEST_F(RenderResourcesTest, SpriteWithoutSidecarUsesDefaults) {
    WritePicture("plain", 50, 100);
    Sprite* s = Resources::Load<Sprite>("Art/plain");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pixelsPerUnit, 100);
    EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(s->sizeInUnits(), Vector2(0.5f, 1));
}

TEST_F(RenderResourcesTest, MalformedSidecarIsReportedWithItsFile) {
    const char* bad[] = {"not json", R"({"pixelsPerUnit": 0})", R"({"pivot": [0.5]})", R"({"border": "wide"})"};
    int n = 0;
    for (const char* json : bad) {
        std::string name = "bad" + std::to_string(n++);
        WritePicture(name, 4, 4);
        WriteSidecar(name, json);
        try {
            Resources::Load<Sprite>("Art/" + name);
            ADD_FAILURE() << json << " was accepted";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(name + ".json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(RenderResourcesTest, MissingOrBrokenPicturesLoadAsNothing) {
    std::ofstream(root / "Resources" / "Art" / "broken.png") << "not a png";
    EXPECT_EQ(Resources::Load<Sprite>("Art/none"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Art/broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Art/broken"), nullptr);
}

TEST_F(RenderResourcesTest, LoadAllListsSpritesByName) {
    WritePicture("b", 2, 2);
    WritePicture("a", 2, 2);
    auto all = Resources::LoadAll<Sprite>("Art");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->resourcePath, "Art/a");
}

TEST_F(RenderResourcesTest, EncodedPixelsDecodeUnchanged) {
    Texture2D t(3, 2);
    std::vector<uint8_t> rgba(3 * 2 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (uint8_t)(i * 11 + 3);
    t.SetPixels(rgba);
    auto png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    fs::path file = root / "round.png";
    std::ofstream(file, std::ios::binary).write((const char*)png.data(), (std::streamsize)png.size());
    auto back = Texture2D::LoadPNG(file.string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels(), rgba);
}
