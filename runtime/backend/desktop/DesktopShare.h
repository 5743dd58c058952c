#pragma once
// DesktopShare: a desktop has no share sheet. A shared picture is saved in the
// user's data folder as a new numbered file ("shared_screenshot_1.png", then
// _2, ...; an existing file is never replaced), the text goes to the
// clipboard, and a short notice over the game names the file. Nothing else is
// started: the player takes the picture and the text from there.
//
//   DesktopShare(dataDir)   the folder the program keeps the player's files in
//
// The file names are made here, never taken from the game, so a share can
// only ever add files of that one pattern to the data folder.
#include <string>

#include "runtime/platform/Share.h"

class DesktopShare : public Share {
public:
    explicit DesktopShare(std::string dataDir) : dataDir(std::move(dataDir)) {}

protected:
    void DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                 const std::string& subject) override;
    void DoShareFile(const std::string& text, const std::string& imagePath,
                     const std::string& subject) override;

private:
    std::string SaveNumbered(const std::vector<uint8_t>& pngBytes);
    static void OfferText(const std::string& text);

    std::string dataDir;
};
