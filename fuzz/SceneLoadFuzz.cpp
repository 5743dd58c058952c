// libFuzzer target over the scene loader.
//
// Each input is the text of a scene file. It is parsed and built with every
// component type the game registers, their Awake steps included, against the
// game's real resources (so "template" entries and "res:" references reach
// the real piece templates). Whatever the bytes, the loader must not crash or
// hang, and exactly one of two things must happen:
//   - the scene is built (the file may still be refused later by a
//     component's Awake, which records the fault for the frame loop), or
//   - SceneFileError is thrown, with a message that names the file, and
//     nothing of the half-built scene is left behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/SceneLoader.h"

namespace {
constexpr const char* kFile = "fuzz.json";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (StartHeadlessRuntime(), World::DestroyScene(), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t rootsBefore = World::Roots().size();   // objects kept across scenes stay
    try {
        SceneLoader::LoadSceneJson(SceneLoader::ParseJson(text, kFile), kFile);
    } catch (const SceneFileError& e) {
        Require(std::string(e.what()).rfind(kFile, 0) == 0 || std::string(e.what()).find(".json") != std::string::npos);
        Require(World::Roots().size() == rootsBefore);
    }
    RoutineScheduler::StopAll();
    World::DestroyScene();
    Fatal::Clear();
    Debug::ClearRecent();
    return 0;
}
