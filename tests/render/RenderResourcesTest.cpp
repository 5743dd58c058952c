// Pictures from assets/Resources: PNG files, sprite sidecar settings, and PNG
// encoding of pixels made in code.
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/backend/Backend.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/Texture2D.h"
#include "tests/support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
// Each test gets an assets folder of its own under the system's temporary one, holding
// Resources/Art, and the Resources class is pointed at it. The helpers write into Art, so a
// picture written as "tile" is loaded as "Art/tile".
class RenderResourcesTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        previous = Resources::AssetsDir();
        // The process id keeps test processes that run at the same time out of each other's
        // folders, since TearDown deletes the whole tree.
        root = fs::temp_directory_path() / ("blockpuzzle_render_resources_" + std::to_string(::getpid()));
        fs::create_directories(root / "Resources" / "Art");
        // Loaded resources are kept by name, so those of an earlier test go before the folder
        // changes; otherwise "Art/tile" could still mean the old picture.
        Resources::UnloadAll();
        Resources::SetAssetsDir(root.string());
    }
    void TearDown() override {
        // The order matters: the prefetch threads end before the files they may be reading are
        // deleted, and the old assets folder is set again before the next test looks anything up.
        PicturePrefetch::Finish();
        Resources::UnloadAll();
        Resources::SetAssetsDir(previous);
        fs::remove_all(root);
        RuntimeFixture::TearDown();
    }
    // Byte i is i * 7 modulo 256, so neighbouring pixels differ and alpha varies too: the first
    // pixel is 0, 7, 14, 21. A failed ASSERT here leaves this helper, not the test that called it.
    void WritePicture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba((size_t)w * h * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (uint8_t)(i * 7);
        ASSERT_TRUE(PngCodec::WriteFile((root / "Resources" / "Art" / (name + ".png")).string(), rgba, w, h));
    }
    void WriteSidecar(const std::string& name, const std::string& json) {
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before a load looks for it.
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
    // The border's fourth number is its top. The four values differ, so a mix-up in their order
    // would show here.
    EXPECT_EQ(s->border.top, 4);
    // 40 x 20 pixels at 20 pixels per unit make 2 x 1 units.
    EXPECT_EQ(s->sizeInUnits(), Vector2(2, 1));
    EXPECT_EQ(s->texture, Resources::Load<Texture2D>("Art/tile")) << "one texture per picture";
}

TEST_F(RenderResourcesTest, SpriteWithoutSidecarUsesDefaults) {
    WritePicture("plain", 50, 100);
    Sprite* s = Resources::Load<Sprite>("Art/plain");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pixelsPerUnit, 100);
    EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
    // 50 x 100 pixels at the default 100 pixels per unit make 0.5 x 1 units.
    EXPECT_EQ(s->sizeInUnits(), Vector2(0.5f, 1));
}

// Only a regular file is a sidecar (a link to one is): a folder or a pipe of
// that name leaves the defaults, and never holds the load up.
TEST_F(RenderResourcesTest, ASidecarIsReadOnlyFromARegularFileOrALinkToOne) {
    const fs::path art = root / "Resources" / "Art";
    WritePicture("linked", 40, 20);
    std::ofstream(art / "settings.txt") << R"({"pixelsPerUnit": 20, "pivot": [0, 1]})";
    // The link carries the sidecar's name while its target has another name and extension, so the
    // settings arrive only if the link is followed.
    fs::create_symlink(art / "settings.txt", art / "linked.json");
    WritePicture("folder", 40, 20);
    fs::create_directories(art / "folder.json");
    WritePicture("pipe", 40, 20);
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does: a load that opened it would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo((art / "pipe.json").c_str(), 0600), 0);
    Sprite* linked = Resources::Load<Sprite>("Art/linked");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->pixelsPerUnit, 20);
    EXPECT_EQ(linked->pivot, Vector2(0, 1));
    for (const char* name : {"Art/folder", "Art/pipe"}) {
        Sprite* s = Resources::Load<Sprite>(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->pixelsPerUnit, 100) << name;
        EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f)) << name;
    }
}

TEST_F(RenderResourcesTest, MalformedSidecarIsReportedWithItsFile) {
    // One fault of each kind: text that is no JSON, a scale of zero, which would divide the size
    // by zero, a pivot with one number instead of two, and a border of the wrong type.
    const char* bad[] = {"not json", R"({"pixelsPerUnit": 0})", R"({"pivot": [0.5]})", R"({"border": "wide"})"};
    int n = 0;
    for (const char* json : bad) {
        std::string name = "bad" + std::to_string(n++);
        WritePicture(name, 4, 4);
        WriteSidecar(name, json);
        try {
            Resources::Load<Sprite>("Art/" + name);
            // Reached only when the load returned without throwing.
            ADD_FAILURE() << json << " was accepted";
        } catch (const SceneFileError& e) {
            // The message has to name the sidecar, so that whoever made the picture knows which
            // file to mend.
            EXPECT_NE(std::string(e.what()).find(name + ".json"), std::string::npos) << e.what();
        }
    }
}

// A picture that is missing or cannot be decoded gives null, unlike a malformed sidecar, which
// throws. Callers therefore check the pointer.
TEST_F(RenderResourcesTest, MissingOrBrokenPicturesLoadAsNothing) {
    std::ofstream(root / "Resources" / "Art" / "broken.png") << "not a png";
    EXPECT_EQ(Resources::Load<Sprite>("Art/none"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Art/broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Art/broken"), nullptr);
}

// Loading reads the header; the pixels come from the file when first used. A
// picture cut short after its header (a damaged install) shows clear, with a
// line in the log, instead of pixels from nowhere.
TEST_F(RenderResourcesTest, PixelsAreReadOnFirstUseAndACutPictureShowsClear) {
    WritePicture("whole", 6, 5);
    WritePicture("cut", 6, 5);
    const fs::path cutFile = root / "Resources" / "Art" / "cut.png";
    int w = 0, h = 0;
    // The expected pixels come straight from the codec, past Resources and the texture's delayed
    // reading.
    const std::vector<uint8_t> whole = PngCodec::Decode((root / "Resources" / "Art" / "whole.png").string(), w, h);
    Texture2D* loaded = Resources::Load<Texture2D>("Art/whole");
    Texture2D* cut = Resources::Load<Texture2D>("Art/cut");
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width(), 6);
    EXPECT_EQ(cut->height(), 5);
    // The cut comes after the load and before the first use of the pixels. A PNG signature takes 8
    // bytes and the header chunk 25, so 40 bytes keep those 33 and end inside the next chunk's own
    // length and type.
    fs::resize_file(cutFile, 40);   // the signature and the size stay, the pixels go

    EXPECT_EQ(loaded->GetPixels(), whole);
    // Rows are 6 pixels wide and 4 bytes a pixel, so pixel (1, 1) starts at byte (1 * 6 + 1) * 4 =
    // 28.
    EXPECT_EQ(loaded->GetPixel(1, 1), Color(whole[28] / 255.0f, whole[29] / 255.0f, whole[30] / 255.0f, whole[31] / 255.0f));
    EXPECT_EQ(cut->GetPixels(), std::vector<uint8_t>(6 * 5 * 4, 0));
    EXPECT_TRUE(Debug::HasLine("Picture " + cutFile.string() + " could not be read; it shows as clear pixels"));

    WritePicture("painted", 6, 5);
    Texture2D* filled = Resources::Load<Texture2D>("Art/painted");
    // Filled before its pixels were ever read: the later GetPixels must return the fill and not
    // fetch the file's pixels over it.
    filled->Fill(Color::white());
    EXPECT_EQ(filled->GetPixels(), std::vector<uint8_t>(6 * 5 * 4, 255));
}

// The window's start decodes the first scene's pictures ahead, on other
// threads: the same pixels, each handed over once, and only files under
// Resources/ that the scene names, found as their textures find them.
TEST_F(RenderResourcesTest, TheFirstScenesPicturesAreDecodedAheadWithTheSamePixels) {
    WritePicture("first", 6, 5);
    WritePicture("second", 3, 2);
    WritePicture("unnamed", 2, 2);
    WritePicture("third..v2", 2, 3);
    fs::create_directories(root / "scenes");
    // The sprites sit at different depths, so the search has to go down into children. The other
    // fields are decoys; "outside" would even reach an existing picture if it were simply joined
    // to the Resources folder.
    std::ofstream(root / "scenes" / "First.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Image", "fields":
              {"sprite": "Art/first", "target": "@Board", "outside": "../Resources/Art/unnamed", "label": "Art"}}]},
              {"name": "B", "children": [{"name": "C", "components": [{"type": "Image", "fields": {"sprite": "Art/second"}}]},
                                         {"name": "D", "components": [{"type": "Image", "fields": {"sprite": "Art/third..v2"}}]}]}]})";
    const std::string art = (root / "Resources" / "Art").string();
    int w = 0, h = 0;
    const std::vector<uint8_t> first = PngCodec::Decode(art + "/first.png", w, h);

    PicturePrefetch::StartForScene((root / "scenes" / "First.json").string());
    PreparedUpload prepared;
    // Asked for straight after the start, with no wait in the test: a picture the scene names must
    // be handed over even if its decoding has barely begun.
    ASSERT_TRUE(PicturePrefetch::Take(art + "/first.png", prepared, w, h));
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 5);
    std::vector<uint8_t> own(first.size());   // made ready for the device there
    // The expected bytes are made by running the backend's own row preparer over all 30 pixels as
    // one row. Its return value is 255 when the picture is opaque, which the prepared upload has
    // to agree with.
    uint8_t allAlpha = Backend::UploadRowPreparer()(first.data(), 6 * 5, own.data());
    ASSERT_NE(prepared.pixels, nullptr);
    EXPECT_EQ(std::memcmp(prepared.pixels.get(), own.data(), own.size()), 0);
    EXPECT_EQ(prepared.opaque, allAlpha == 255);
    EXPECT_FALSE(PicturePrefetch::Take(art + "/first.png", prepared, w, h));     // handed over once
    EXPECT_FALSE(PicturePrefetch::Take(art + "/unnamed.png", prepared, w, h));   // not the scene's

    Texture2D* second = Resources::Load<Texture2D>("Art/second");   // through the texture's first use
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPixels(), PngCodec::Decode(art + "/second.png", w, h));
    // A plain name with dots in it is the texture's file too.
    std::string third = Resources::FileOf(typeid(Texture2D), "Art/third..v2");
    // Take looks pictures up by file path, so the path the texture works out must match the
    // prefetch's exactly. The extension is added after the whole name; replacing what follows the
    // last dot would lose ".v2" from it.
    ASSERT_EQ(third, art + "/third..v2.png");
    ASSERT_TRUE(PicturePrefetch::Take(third, prepared, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 3);
    PicturePrefetch::Finish();
    EXPECT_FALSE(PicturePrefetch::Take(art + "/second.png", prepared, w, h));
}

// The scene the prefetch read is handed on once, to be built without being
// read again; a scene it could not read fails there as its own load would.
TEST_F(RenderResourcesTest, TheFirstSceneIsReadOnceAndItsFaultIsTheLoadsOwn) {
    fs::create_directories(root / "scenes");
    const std::string good = (root / "scenes" / "Good.json").string();
    std::ofstream(good) << R"({"objects": [{"name": "A", "position": [1, 2, 0]}]})";
    PicturePrefetch::StartForScene(good);
    // Asking for another scene gives nothing and must not use up the one that was read, which is
    // taken next.
    EXPECT_FALSE(PicturePrefetch::TakeScene((root / "scenes" / "Other.json").string()));
    std::optional<nlohmann::json> scene = PicturePrefetch::TakeScene(good);
    ASSERT_TRUE(scene);
    EXPECT_EQ(*scene, SceneLoader::ReadFile(good));
    EXPECT_FALSE(PicturePrefetch::TakeScene(good)) << "handed on once";

    std::ofstream(root / "scenes" / "Broken.json") << R"({"objects": [{"name": )";
    for (const char* name : {"Broken.json", "Missing.json"}) {
        const std::string file = (root / "scenes" / name).string();
        // The message of a direct read is the expected one. It is checked to be non-empty first,
        // so a ReadFile that stopped throwing would not go unnoticed.
        std::string own;
        try {
            SceneLoader::ReadFile(file);
        } catch (const SceneFileError& e) {
            own = e.what();
        }
        ASSERT_FALSE(own.empty()) << name;
        // Outside the try block on purpose of the contract: starting on a bad scene does not
        // throw, and the fault comes out of TakeScene.
        PicturePrefetch::StartForScene(file);
        try {
            PicturePrefetch::TakeScene(file);
            ADD_FAILURE() << name << " was taken";
        } catch (const SceneFileError& e) {
            EXPECT_EQ(e.what(), own);
        }
    }
}

// The decoding threads are joined, not left running: once Finish returns,
// the process has the threads it had before the prefetch began.
TEST_F(RenderResourcesTest, FinishEndsThePrefetchsThreads) {
    // Linux lists one entry per living thread of the process in this folder, the calling thread
    // included.
    auto threadsNow = [] {
        size_t n = 0;
        for ([[maybe_unused]] auto& entry : fs::directory_iterator("/proc/self/task")) ++n;
        return n;
    };
    std::string fields;
    for (int i = 0; i < 6; ++i) {
        WritePicture("big" + std::to_string(i), 400, 400);
        // Builds "s0": "Art/big0", "s1": "Art/big1" and so on. The keys differ because an object's
        // repeated key would leave a single picture to decode.
        fields += std::string(i ? ", " : "") + "\"s" + std::to_string(i) + "\": \"Art/big" + std::to_string(i) + "\"";
    }
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Big.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Image", "fields": {)" << fields << "}}]}]}";
    size_t before = threadsNow();
    // Repeated so that a start after a Finish is covered too, and a thread left behind by one
    // round would still be counted in the next.
    for (int round = 0; round < 3; ++round) {
        PicturePrefetch::StartForScene((root / "scenes" / "Big.json").string());
        ASSERT_TRUE(PicturePrefetch::TakeScene((root / "scenes" / "Big.json").string()));   // listed: all are busy
        PicturePrefetch::Finish();
        EXPECT_EQ(threadsNow(), before) << "round " << round;
    }
}

TEST_F(RenderResourcesTest, LoadAllListsSpritesByName) {
    // Written in reverse, so the order of creation cannot pass for the order by name.
    WritePicture("b", 2, 2);
    WritePicture("a", 2, 2);
    auto all = Resources::LoadAll<Sprite>("Art");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->resourcePath, "Art/a");
}

TEST_F(RenderResourcesTest, EncodedPixelsDecodeUnchanged) {
    Texture2D t(3, 2);
    std::vector<uint8_t> rgba(3 * 2 * 4);
    // Runs 3, 14, 25 and up to 256 for the last byte, which wraps to 0. Alpha varies as well, so
    // colours changed by premultiplying would be caught.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (uint8_t)(i * 11 + 3);
    t.SetPixels(rgba);
    auto png = t.EncodeToPNG();
    // The PNG signature alone is 8 bytes, with 'P' as its second; the size check also guards the
    // index below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    fs::path file = root / "round.png";
    // Binary mode keeps the bytes as they are. The file lies under root, so TearDown removes it.
    std::ofstream(file, std::ios::binary).write((const char*)png.data(), (std::streamsize)png.size());
    auto back = Texture2D::LoadPNG(file.string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels(), rgba);
}
