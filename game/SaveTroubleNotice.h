#pragma once
// SaveTroubleNotice: tells the player, once a run of the program, that the
// game cannot be saved for now (a full disk, the file held by another
// program). The game plays on and keeps everything in memory; every frame
// tries again and saves as soon as it can, so the notice only asks for room.
// A short hold-up (a backup tool locking the file for a moment) shows
// nothing: the notice waits until saving has failed for `secondsBeforeNotice`.
//
//   settings: title, message, buttonLabel, secondsBeforeNotice
#include <string>

#include "runtime/core/Component.h"

class SaveTroubleNotice : public Component {
    COMPONENT(SaveTroubleNotice)
public:
    std::string title;
    std::string message;
    std::string buttonLabel = "OK";
    float secondsBeforeNotice = 2.0f;

    void Describe(Fields& f) override;
    void Update() override;

private:
    float secondsFailing = 0;
};
