// The first frame's quads behind a picture still being decoded ahead (the
// splash's background) are held back until the frame is shown: the pictures
// after it are uploaded while it decodes, its own texture is made, and the
// frame looks exactly as one drawn quad by quad.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include <unistd.h>

#include "app/Backends.h"
#include "runtime/backend/Backend.h"
#include "runtime/core/Resources.h"
#include "runtime/render/PicturePrefetch.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/Texture2D.h"
#include "runtime/window/Window.h"
#include "tests/support/RuntimeFixture.h"

namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> Noise(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba((size_t)count * 4);
    for (uint8_t& b : rgba) b = (uint8_t)random();
    return rgba;
}

DrawQuad Quad(Texture2D* texture, float x, float y, float w, float h) {
    DrawQuad q;
    q.texture = texture;
    q.x = x, q.y = y, q.w = w, q.h = h;
    return q;
}

// A large noisy picture (tens of milliseconds to decode) and a small one, in
// that order in a scene, drawn into a window (SDL's dummy driver, so it runs
// without a display) or into memory.
class HeldDrawTest : public RuntimeFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        previous = Resources::AssetsDir();
        root = fs::temp_directory_path() / ("blockpuzzle_held_" + std::to_string(::getpid()));
        fs::create_directories(root / "Resources" / "Art");
        fs::create_directories(root / "scenes");
        ASSERT_TRUE(PngCodec::WriteFile(File("big"), Noise(kBigW * kBigH, 1), kBigW, kBigH));
        ASSERT_TRUE(PngCodec::WriteFile(File("small"), Noise(64 * 48, 2), 64, 48));
        std::ofstream(root / "scenes" / "Splash.json")
            << R"({"objects": [{"name": "A", "components": [{"type": "Image", "fields": {"sprite": "Art/big"}}]},)"
            << R"( {"name": "B", "components": [{"type": "Image", "fields": {"sprite": "Art/small"}}]}]})";
        Resources::UnloadAll();
        Resources::SetAssetsDir(root.string());
        if (GetParam()) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::string error;
            ASSERT_TRUE(Backends::Install(false, (root / "data").string(), HouseAdsSettings{}, [] {}, error)) << error;
            ASSERT_TRUE(Window::IsOpen());
            device = RenderDevice::Current();
        } else {
            own = Backend::MakeMemoryRenderDevice(720, 1280);
            device = own.get();
            RenderDevice::SetCurrent(device);
        }
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        PicturePrefetch::Finish();
        Resources::UnloadAll();
        if (GetParam()) {
            Backends::Uninstall();
        } else {
            RenderDevice::SetCurrent(nullptr);
            own.reset();
        }
        Resources::SetAssetsDir(previous);
        fs::remove_all(root);
        RuntimeFixture::TearDown();
    }
    std::string File(const std::string& name) const { return (root / "Resources" / "Art" / (name + ".png")).string(); }

    static constexpr int kBigW = 1024, kBigH = 2048;
    std::string previous;
    fs::path root;
    RenderDevice* device = nullptr;
    std::unique_ptr<RenderDevice> own;
};
}  // namespace

TEST_P(HeldDrawTest, PicturesAfterOneStillDecodingAreUploadedFirstAndTheFrameLooksTheSame) {
    const std::vector<uint8_t> changed = Noise(64 * 48, 3);
    // The background over the screen, the small picture on it, then changed
    // and drawn again elsewhere: the first copy keeps the pixels it had.
    auto frame = [&](bool prefetched, bool& smallFirst) {
        Resources::UnloadAll();
        if (prefetched) PicturePrefetch::StartForScene((root / "scenes" / "Splash.json").string());
        Texture2D* big = Resources::Load<Sprite>("Art/big")->texture;
        Texture2D* small = Resources::Load<Sprite>("Art/small")->texture;
        bool waited = false;
        for (int i = 0; prefetched && i < 2000 && !waited; ++i) {
            waited = big->DecodingAhead() && !small->DecodingAhead();
            if (!waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(waited, prefetched) << "the large picture is still being decoded when the frame begins";
        device->BeginScreen();
        device->Clear(Color::black());
        device->SetView(RenderView{}, false);
        device->Draw(Quad(big, 0, 0, 720, 1280));
        device->Draw(Quad(small, 100, 200, 128, 96));
        smallFirst = small->backendTexture && !small->backendStale && big->backendTexture && big->backendStale;
        small->SetPixels(changed);
        device->Draw(Quad(small, 300, 700, 64, 48));
        std::vector<uint8_t> pixels = device->ReadPixels();
        PicturePrefetch::Finish();
        return pixels;
    };
    bool smallFirst = false;
    std::vector<uint8_t> prefetched = frame(true, smallFirst);
    EXPECT_TRUE(smallFirst) << "the small picture is uploaded, and the large one's texture made, before it is decoded";
    bool unused = false;
    EXPECT_EQ(prefetched, frame(false, unused)) << "the same pixels as quads drawn one by one";
}

INSTANTIATE_TEST_SUITE_P(WindowAndMemory, HeldDrawTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Window" : "Memory"; });
