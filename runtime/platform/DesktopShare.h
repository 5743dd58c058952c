#pragma once
// DesktopShare: a desktop has no share sheet, so the picture is saved in the
// user's data folder as "shared_screenshot.png" (each share replaces the last)
// and the log says where it went and what the text was.
//
//   DesktopShare(dataDir)   the folder the program keeps the player's files in
//
// The file name is fixed here, never taken from the game, so a share can
// only ever write that one file.
#include <string>

#include "Share.h"

class DesktopShare : public Share {
public:
    explicit DesktopShare(std::string dataDir) : dataDir(std::move(dataDir)) {}

protected:
    void DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                 const std::string& subject) override;
    void DoShareFile(const std::string& text, const std::string& imagePath,
                     const std::string& subject) override;

private:
    std::string dataDir;
};
