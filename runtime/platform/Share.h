#pragma once
// Share: the platform's share sheet, for a text with a picture.
//
//   ShareTextWithImage(text, pngBytes, subject)       shares an encoded PNG held in memory
//   ShareTextWithImageFile(text, imagePath, subject)  shares a picture already on disk
//   CallsAsJson()                                     every share, in order:
//        {"text":T,"subject":S,"imageBytes":N,"imageWidth":W,"imageHeight":H}
//        and "imageFile":PATH for a picture on disk
//
// Width and height are read from the PNG header, 0 when the bytes are not a PNG.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/platform/CallRecord.h"

class Share {
public:
    virtual ~Share() = default;

    void ShareTextWithImage(const std::string& text, const std::vector<uint8_t>& pngBytes,
                            const std::string& subject);
    void ShareTextWithImageFile(const std::string& text, const std::string& imagePath,
                                const std::string& subject);
    nlohmann::json CallsAsJson() const { return record.AsJson(); }

protected:
    // Recorded by the public operations first, so every implementation dumps alike.
    virtual void DoShare(const std::string& text, const std::vector<uint8_t>& pngBytes,
                         const std::string& subject) = 0;
    virtual void DoShareFile(const std::string& text, const std::string& imagePath,
                             const std::string& subject) = 0;

    CallRecord record;
};
