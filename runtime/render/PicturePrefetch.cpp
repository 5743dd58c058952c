#include "runtime/render/PicturePrefetch.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "runtime/backend/Backend.h"
#include "runtime/core/Resources.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/PngCodec.h"

namespace {
struct Decoded {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    PreparedUpload prepared;
};

struct State {
    std::mutex lock;
    std::shared_future<void> listed;                       // the scene was read and its pictures named
    std::map<std::string, std::future<Decoded>> pictures;   // by file, until taken
};

// Never destroyed: a decode still running while the program exits must not
// find its state gone.
State& S() {
    static State* s = new State();
    return *s;
}

void CollectNames(const nlohmann::json& v, std::set<std::string>& names) {
    if (v.is_string()) names.insert(v.get<std::string>());
    else if (v.is_object() || v.is_array())
        for (const auto& child : v) CollectNames(child, names);
}

// Only plain paths inside Resources/ that are PNG files there.
std::string PictureFileOf(const std::string& name, const std::string& resourcesDir) {
    if (name.empty() || name[0] == '@' || name[0] == '/' || name.find("..") != std::string::npos) return "";
    std::string file = resourcesDir + "/" + name + ".png";
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : "";
}

void ListAndDecode(const std::string& sceneFile, const std::string& resourcesDir) {
    std::ifstream in(sceneFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false);
    std::set<std::string> names;
    if (!scene.is_discarded()) CollectNames(scene, names);
    std::lock_guard<std::mutex> hold(S().lock);
    for (const std::string& name : names) {
        std::string file = PictureFileOf(name, resourcesDir);
        if (file.empty() || S().pictures.count(file)) continue;
        // A thread of its own, not std::async: a picture nobody takes is
        // dropped without waiting for its decoding to end.
        std::packaged_task<Decoded()> decode([file] {
            Decoded d;
            d.rgba = PngCodec::Decode(file, d.width, d.height);
            d.prepared = Backend::PrepareUpload(d.rgba, d.width, d.height);
            return d;
        });
        S().pictures[file] = decode.get_future();
        std::thread(std::move(decode)).detach();
    }
}
}  // namespace

void PicturePrefetch::StartForScene(const std::string& sceneFile) {
    std::string resourcesDir = Resources::ResourcesDir();
    S().listed = std::async(std::launch::async, ListAndDecode, sceneFile, resourcesDir).share();
}

bool PicturePrefetch::Take(const std::string& file, std::vector<uint8_t>& rgba, int& width, int& height,
                           PreparedUpload& prepared) {
    if (!S().listed.valid()) return false;
    S().listed.wait();
    std::future<Decoded> picture;
    {
        std::lock_guard<std::mutex> hold(S().lock);
        auto found = S().pictures.find(file);
        if (found == S().pictures.end()) return false;
        picture = std::move(found->second);
        S().pictures.erase(found);
    }
    Decoded d = picture.get();   // waits while it is still being decoded
    rgba = std::move(d.rgba);
    width = d.width, height = d.height;
    prepared = std::move(d.prepared);
    return true;
}

void PicturePrefetch::Finish() {
    if (!S().listed.valid()) return;
    S().listed.wait();
    std::lock_guard<std::mutex> hold(S().lock);
    S().pictures.clear();   // a decode still running finishes into nothing
    S().listed = {};
}
