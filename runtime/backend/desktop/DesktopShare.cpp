/*
 * Saves a shared picture under the first free number, offers the text to the clipboard and tells
 * the player through a notice. DoShare goes through SaveNumbered first and stops with a notice if
 * that returns an empty path; DoShareFile is given a path and writes no picture. Both log the text
 * before trying the clipboard.
 */
#include "runtime/backend/desktop/DesktopShare.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "runtime/platform/ShareNotice.h"
#include "runtime/core/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMostFiles = 100000;   // a folder this full is a fault, not a reason to loop for ever

void LogText(const std::string& text, const std::string& subject) {
    Debug::Log("Share: subject \"" + subject + "\", text \"" + text + "\"");
}

fs::path NumberedFile(const fs::path& folder, int number) {
    return folder / ("shared_screenshot_" + std::to_string(number) + ".png");
}

// "x": the file is made by this call or not at all, so two shares (or two
// copies of the game) never write into the same file.
bool WriteNew(const fs::path& file, const std::vector<uint8_t>& bytes, bool& taken) {
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    // errno is read straight after fopen, before another call can change it. It separates a name
    // already in use, where the next number may work, from failures that another number would not
    // cure.
    taken = !out && errno == EEXIST;
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first so the file is closed even after a short write. Its result counts too,
    // since buffered bytes may fail only when flushed.
    return std::fclose(out) == 0 && written;
}
}  // namespace

std::string DesktopShare::SaveNumbered(const std::vector<uint8_t>& pngBytes) {
    fs::path folder = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
    std::error_code error;
    // The error_code overloads do not throw. A folder that cannot be made shows up below, when the
    // file fails to open.
    fs::create_directories(folder, error);
    for (int number = 1; number <= kMostFiles; ++number) {
        const fs::path file = NumberedFile(folder, number);
        // A cheap skip over used numbers: with 1 and 2 present, 3 is tried. The exclusive open in
        // WriteNew still decides, as another process may take the name in between.
        if (fs::exists(file, error)) continue;
        bool taken = false;
        if (WriteNew(file, pngBytes, taken)) return file.string();
        if (taken) continue;
        fs::remove(file, error);   // a half-written picture is no picture
        return "";
    }
    return "";
}

void DesktopShare::OfferText(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so a run without video goes straight to the
    // log message.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) return;
    Debug::Log("Share: no clipboard here; the text is only in this log");
}

void DesktopShare::DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                           const std::string& subject) {
    const std::string file = SaveNumbered(pngBytes);
    LogText(text, subject);
    if (file.empty()) {
        Debug::LogError("Share: the picture could not be saved in " + dataDir);
        ShareNotice::Show("The picture could not be saved.");
        return;
    }
    Debug::Log("Share: picture saved to " + file);
    OfferText(text);
    ShareNotice::Show("Picture saved: " + file + "\nThe text is on the clipboard.");
}

void DesktopShare::DoShareFile(const std::string& text, const std::string& imagePath,
                               const std::string& subject) {
    Debug::Log("Share: picture at " + imagePath);
    LogText(text, subject);
    OfferText(text);
    ShareNotice::Show("Picture: " + imagePath + "\nThe text is on the clipboard.");
}
