#include "runtime/render/PicturePrefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "runtime/backend/Backend.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/render/PngCodec.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/Texture2D.h"

namespace {
// Two decoders: the background, by far the largest picture, on one while the
// other works through the rest; more threads only cost their start.
constexpr int kWorkers = 2;

struct Decoded {
    bool done = false;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    PreparedUpload prepared;
};

struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::string sceneFile;                     // the prefetched scene, until its scene is taken
    bool listed = false;                       // the scene was read and its pictures queued
    nlohmann::json scene;
    std::exception_ptr sceneError;             // reading the scene failed: its load says why
    bool stopping = false;
    std::deque<std::string> queue;             // files named, in the scene's order, not yet begun
    std::map<std::string, Decoded> pictures;   // by file: queued, being decoded or done, until taken
    std::vector<std::thread> workers;
};

// Never destroyed: a worker still running while the program exits must not
// find its state gone.
State& S() {
    static State* s = new State();
    return *s;
}

void CollectNames(const nlohmann::json& v, std::vector<std::string>& names, std::set<std::string>& seen) {
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        if (seen.insert(name).second) names.push_back(name);
    } else if (v.is_object() || v.is_array()) {
        for (const auto& child : v) CollectNames(child, names, seen);
    }
}

// Takes the next picture under the lock it holds, so one queued is never
// seen as not begun once its worker has picked it.
void DecodeQueued(std::unique_lock<std::mutex>& hold) {
    while (!S().stopping && !S().queue.empty()) {
        std::string file = std::move(S().queue.front());
        S().queue.pop_front();
        hold.unlock();
        Decoded d;
        MallocBytes decodersOwn;   // the same pixels: the copy for the device is written over them
        d.rgba = PngCodec::Decode(file, d.width, d.height, &decodersOwn);
        d.prepared = Backend::PrepareUpload(d.rgba, d.width, d.height, std::move(decodersOwn));
        d.done = true;
        hold.lock();
        auto found = S().pictures.find(file);
        if (found != S().pictures.end()) found->second = std::move(d);
        S().changed.notify_all();
    }
}

// The first worker reads the scene and names its pictures (the files their
// textures will ask for, through the same look-up), then decodes with the others.
void ListAndDecode(std::string sceneFile) {
    nlohmann::json scene;
    std::exception_ptr error;
    std::vector<std::string> files;
    try {
        scene = SceneLoader::ReadFile(sceneFile);
        std::vector<std::string> names;
        std::set<std::string> seen;
        CollectNames(scene, names, seen);
        for (const std::string& name : names)
            if (std::string file = Resources::FileOf(typeid(Texture2D), name); !file.empty()) files.push_back(file);
    } catch (...) {
        error = std::current_exception();
    }
    std::unique_lock<std::mutex> hold(S().lock);
    S().scene = std::move(scene);
    S().sceneError = error;
    S().listed = true;
    S().changed.notify_all();
    if (S().stopping) return;
    for (const std::string& file : files)
        if (S().pictures.emplace(file, Decoded{}).second) S().queue.push_back(file);
    int helpers = std::min<int>(kWorkers, (int)S().queue.size()) - 1;
    for (int i = 0; i < helpers; ++i)
        S().workers.emplace_back([] {
            std::unique_lock<std::mutex> helperHold(S().lock);
            DecodeQueued(helperHold);
        });
    DecodeQueued(hold);
}

void WaitUntilListed(std::unique_lock<std::mutex>& hold) {
    S().changed.wait(hold, [] { return S().listed; });
}
}  // namespace

void PicturePrefetch::StartForScene(const std::string& sceneFile) {
    Finish();
    std::lock_guard<std::mutex> hold(S().lock);
    S().sceneFile = sceneFile;
    S().stopping = false;
    S().workers.emplace_back(ListAndDecode, sceneFile);
}

std::optional<nlohmann::json> PicturePrefetch::TakeScene(const std::string& sceneFile) {
    std::unique_lock<std::mutex> hold(S().lock);
    if (S().workers.empty() || S().sceneFile != sceneFile) return std::nullopt;
    WaitUntilListed(hold);
    S().sceneFile.clear();
    if (S().sceneError) std::rethrow_exception(std::exchange(S().sceneError, nullptr));
    return std::exchange(S().scene, nullptr);
}

bool PicturePrefetch::Take(const std::string& file, std::vector<uint8_t>& rgba, int& width, int& height,
                           PreparedUpload& prepared) {
    std::unique_lock<std::mutex> hold(S().lock);
    if (S().workers.empty()) return false;
    WaitUntilListed(hold);
    auto found = S().pictures.find(file);
    if (found == S().pictures.end()) return false;
    auto queued = std::find(S().queue.begin(), S().queue.end(), file);
    if (queued != S().queue.end()) {   // not begun: the caller decodes it sooner than the busy workers would
        S().queue.erase(queued);
        S().pictures.erase(found);
        return false;
    }
    S().changed.wait(hold, [&] { return found->second.done; });
    Decoded d = std::move(found->second);
    S().pictures.erase(found);
    rgba = std::move(d.rgba);
    width = d.width, height = d.height;
    prepared = std::move(d.prepared);
    return true;
}

void PicturePrefetch::Finish() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> hold(S().lock);
        S().stopping = true;
        S().queue.clear();
        workers = std::move(S().workers);
        S().workers.clear();
    }
    for (auto& w : workers) w.join();   // each ends after the picture it is decoding, if any
    std::lock_guard<std::mutex> hold(S().lock);
    S().pictures.clear();
    S().sceneFile.clear();
    S().scene = nullptr;
    S().sceneError = nullptr;
    S().listed = false;
}
