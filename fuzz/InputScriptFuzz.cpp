// libFuzzer target over the input-script reader and its playback.
//
// Each input is the text of an input script. A script is either refused with
// "fuzz.txt:LINE: reason" for a line that exists, or read whole and played:
// its events go to the input queue frame by frame, up to its last frame (or
// a few thousand frames of it), in time and memory in proportion to the
// script. Nothing may crash, hang or allocate without bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "app/InputScript.h"
#include "app/RunLimits.h"
#include "runtime/input/Input.h"

namespace {
constexpr const char* kFile = "fuzz.txt";
constexpr int kFramesPlayed = 3000;

// The number after "fuzz.txt:", which must name one of the script's lines.
bool NamesALine(const std::string& error, const std::string& text) {
    const std::string head = std::string(kFile) + ":";
    if (error.rfind(head, 0) != 0) return false;
    const long line = std::strtol(error.c_str() + head.size(), nullptr, 10);
    return line >= 1 && line <= (long)std::count(text.begin(), text.end(), '\n') + 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!script.Parse(text, kFile, error)) {
        Require(NamesALine(error, text));
        return 0;
    }
    Require(script.LastFrame() >= 0 && script.LastFrame() <= kMaxFrame);
    ScriptHooks hooks;
    hooks.screenPointOf = [](const std::string&) -> std::optional<Vector2> { return Vector2{1, 1}; };
    const int last = std::min(script.LastFrame(), kFramesPlayed);
    for (int frame = 1; frame <= last; ++frame) {
        script.BeforeFrame(frame, hooks);
        Input::BeginFrame();
        if (script.AfterFrame(frame, hooks)) break;
    }
    script.TakeErrors();
    Input::Reset();
    return 0;
}
