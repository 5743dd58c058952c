/*
 * Writes shared PNG bytes to a file in the data folder, or in the working directory when no folder
 * is set. A share that already has a path only logs it. Both end by logging the subject and text.
 */
#include "DesktopShare.h"

#include <filesystem>
#include <fstream>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace {
void LogText(const std::string& text, const std::string& subject) {
    Debug::Log("Share: subject \"" + subject + "\", text \"" + text + "\"");
}
}

void DesktopShare::DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                           const std::string& subject) {
    fs::path folder = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
    fs::path file = folder / "shared_screenshot.png";
    // With an error_code a folder that cannot be made does not throw; the failure shows when the
    // stream is tested below.
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pngBytes.data()), static_cast<std::streamsize>(pngBytes.size()));
    // Closing flushes the buffer, so the test after it also catches a write that fails late.
    out.close();
    if (!out) Debug::LogError("Share: the picture could not be saved to " + file.string());
    else Debug::Log("Share: picture saved to " + file.string());
    LogText(text, subject);
}

void DesktopShare::DoShareFile(const std::string& text, const std::string& imagePath,
                               const std::string& subject) {
    Debug::Log("Share: picture at " + imagePath);
    LogText(text, subject);
}
