#include "runtime/render/PicturePrefetch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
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
    int width = 0, height = 0;
    PreparedUpload prepared;   // no pixels when the file could not be decoded
};

struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<int> decoded{0};               // pictures done so far, for a caller spinning on one
    std::string sceneFile;                     // the prefetched scene, until its scene is taken
    bool listed = false;                       // the scene was read and its pictures queued
    nlohmann::json scene;
    std::exception_ptr sceneError;             // reading the scene failed: its load says why
    bool stopping = false;
    std::deque<std::string> queue;             // files named, in the scene's order, not yet begun
    std::deque<std::function<void()>> asides;  // halves of a picture being decoded, before any next picture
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

// The picture straight into the drawing device's layout, a row at a time, in
// the block it is inflated into: its RGBA pixels are never all in memory at
// once. The texture keeps those only when something reads them, decoded again
// from the file then.
// A picture stored in two halves has its second on the other worker, when
// that one is free first; rows then come from two threads, each its own.
Decoded Prepare(const std::string& file, PrepareUploadRow prepareRow) {
    Decoded d;
    std::vector<uint8_t> rowAlpha;   // each row's alpha, anded; a row read again (another decoder's turn) overwrites its own
    auto aside = [](std::function<void()> task) {
        std::lock_guard<std::mutex> hold(S().lock);
        S().asides.push_back(std::move(task));
    };
    bool read = PngCodec::DecodeInto(
        file, d.width, d.height,
        [&](size_t bytes) {
            d.prepared.pixels.reset(static_cast<uint8_t*>(std::malloc(bytes)));
            rowAlpha.assign(d.height, 255);
            return d.prepared.pixels.get();
        },
        [&](int y, const uint8_t* rgba) {
            rowAlpha[y] = prepareRow(rgba, d.width, d.prepared.pixels.get() + (size_t)d.width * 4 * y);
        },
        aside);
    if (!read) d.prepared = {};
    d.prepared.opaque = std::all_of(rowAlpha.begin(), rowAlpha.end(), [](uint8_t a) { return a == 255; });
    d.done = true;
    return d;
}

// Takes the next picture under the lock it holds, so one queued is never
// seen as not begun once its worker has picked it.
void DecodeQueued(std::unique_lock<std::mutex>& hold) {
    PrepareUploadRow prepareRow = Backend::UploadRowPreparer();
    while (!S().stopping && (!S().asides.empty() || !S().queue.empty())) {
        if (!S().asides.empty()) {
            std::function<void()> half = std::move(S().asides.front());
            S().asides.pop_front();
            hold.unlock();
            half();   // does nothing when the picture's own thread got to it first
            hold.lock();
            continue;
        }
        std::string file = std::move(S().queue.front());
        S().queue.pop_front();
        hold.unlock();
        Decoded d = Prepare(file, prepareRow);
        hold.lock();
        auto found = S().pictures.find(file);
        if (found != S().pictures.end()) found->second = std::move(d);
        S().decoded.fetch_add(1, std::memory_order_release);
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
    Backend::PicturesAhead(files);   // before the queue: a picture queued is begun before the lock is let go
    std::unique_lock<std::mutex> hold(S().lock);
    S().scene = std::move(scene);
    S().sceneError = error;
    S().listed = true;
    S().changed.notify_all();
    // A device that takes the file's own pixels decodes them at their first use.
    if (S().stopping || !Backend::UploadRowPreparer()) return;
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
    Backend::ExpectPictures();
}

std::optional<nlohmann::json> PicturePrefetch::TakeScene(const std::string& sceneFile) {
    std::unique_lock<std::mutex> hold(S().lock);
    if (S().workers.empty() || S().sceneFile != sceneFile) return std::nullopt;
    WaitUntilListed(hold);
    S().sceneFile.clear();
    if (S().sceneError) std::rethrow_exception(std::exchange(S().sceneError, nullptr));
    return std::exchange(S().scene, nullptr);
}

bool PicturePrefetch::Take(const std::string& file, PreparedUpload& prepared, int& width, int& height) {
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
    // The first frame waits here for a picture still being decoded (the
    // background). It spins instead of sleeping: it has nothing else to do,
    // and on a busy machine a sleeping thread is woken milliseconds after the
    // picture is done.
    while (!found->second.done) {
        int seen = S().decoded.load(std::memory_order_acquire);
        hold.unlock();
        while (S().decoded.load(std::memory_order_acquire) == seen) std::this_thread::yield();
        hold.lock();
    }
    Decoded d = std::move(found->second);
    S().pictures.erase(found);
    if (!d.prepared.pixels) return false;   // its own decoding says what is wrong with the file
    width = d.width, height = d.height;
    prepared = std::move(d.prepared);
    return true;
}

bool PicturePrefetch::BeingDecoded(const std::string& file) {
    std::lock_guard<std::mutex> hold(S().lock);
    if (S().workers.empty() || !S().listed) return false;
    auto found = S().pictures.find(file);
    if (found == S().pictures.end() || found->second.done) return false;
    return std::find(S().queue.begin(), S().queue.end(), file) == S().queue.end();
}

void PicturePrefetch::Finish() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> hold(S().lock);
        S().stopping = true;
        S().queue.clear();
        S().asides.clear();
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
