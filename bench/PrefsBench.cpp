// The cost of the preferences at the end of a frame: a move saves the board,
// the hand and a score, then the frame loop commits.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
// A fresh file in a folder of its own for each run, removed afterwards.
class TempPrefsFile {
public:
    TempPrefsFile() {
        char pattern[] = "/tmp/prefs-bench-XXXXXX";
        dir = mkdtemp(pattern);
        Debug::SetQuiet(true);
        PlayerPrefs::Open((dir / "prefs.db").string());
    }
    ~TempPrefsFile() {
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }

private:
    std::filesystem::path dir;
};

// The frame number at the front makes every text differ from the last frame's.
void WriteFrame(std::string& text, int frame) {
    const std::string stamp = std::to_string(frame);
    text.replace(0, stamp.size(), stamp);
    for (const char* key : {"LAST_GRID_STATE", "LAST_SPAWNER_STATE", "SHOP_ITEMS"}) PlayerPrefs::SetString(key, text);
    PlayerPrefs::SetInt("LAST_SCORE", frame);
}

// Every value changes, so every frame commits one transaction to the WAL.
void BM_FrameOfChangedWritesThenSave(benchmark::State& state) {
    TempPrefsFile file;
    std::string text(1024, 'x');
    int frame = 0;
    for (auto _ : state) {
        WriteFrame(text, ++frame);
        PlayerPrefs::Save();
    }
    state.SetBytesProcessed(state.iterations() * (3 * 1024 + 4));
}
BENCHMARK(BM_FrameOfChangedWritesThenSave);

// The per-frame checks store values that did not change: no transaction at all.
void BM_FrameOfUnchangedWritesThenSave(benchmark::State& state) {
    TempPrefsFile file;
    std::string text(1024, 'x');
    WriteFrame(text, 1);
    PlayerPrefs::Save();
    for (auto _ : state) {
        for (const char* key : {"LAST_GRID_STATE", "LAST_SPAWNER_STATE", "SHOP_ITEMS"}) PlayerPrefs::SetString(key, text);
        PlayerPrefs::SetInt("LAST_SCORE", 1);
        PlayerPrefs::Save();
    }
}
BENCHMARK(BM_FrameOfUnchangedWritesThenSave);

// Reads come from the cache.
void BM_GetStringOf1KB(benchmark::State& state) {
    TempPrefsFile file;
    PlayerPrefs::SetString("LAST_GRID_STATE", std::string(1024, 'x'));
    PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetString("LAST_GRID_STATE"));
}
BENCHMARK(BM_GetStringOf1KB);
}

BENCHMARK_MAIN();
