#pragma once
// Session recordings (--record FILE, --replay FILE; docs/input-script.md).
// A recording is an input script that a replay plays back to the same end:
//
//   # blockpuzzle recording 1
//   # version 1.0.0
//   # seed 8812734
//   # scene Splash
//   # screen 720x1280
//   # prefs {"HIGHSCORE":1560,"TUTORIALCOMPLETED":1}
//   1 step 0.016666666666666666
//   2 step 0.017012
//   40 touch began 0 360.5 270.25
//   ...
//   913 quit
//   # end 9c1f0e27d4b3a685
//
// The header rides in comments, so the file also plays as a plain input
// script. Every frame's time step, every touch and key as the window queued
// it, every advertisement event and every dialog answer is a line of the
// frame it happened in. A dialog line is the answer given to the dialog that
// opened in that frame (a replay answers it as it opens, as the player did);
// "end" is a digest of the state dump without its log, to tell whether a
// replay came to the recorded end. A session that did not close has no end.
#include <cstdint>
#include <deque>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"

struct RecordingHeader {
    std::string version;
    uint64_t seed = 0;
    std::string scene;
    int screenWidth = 720, screenHeight = 1280;
    nlohmann::json prefs = nlohmann::json::object();   // every preference at the start, typed
    std::string endDigest;                              // empty: the session did not close
};

// The digest of the state dump without its log, in 16 hex digits.
std::string EndStateDigest();

class SessionRecorder {
public:
    ~SessionRecorder();
    bool Start(const std::string& file, const RecordingHeader& header, std::string& error);
    void BeginFrame(int frame);          // before the frame's input is queued
    void Step(double seconds);           // the time step the frame runs with
    void AdEvent(const std::string& event);
    void End(int lastFrame);                     // writes the quit and the end digest

private:
    void Line(const std::string& text);
    std::ofstream out;
    int frame = 0;
    double lastStep = -1;
};

class SessionReplay {
public:
    // Reads a recording; on a fault returns false with "file:line: reason".
    bool Load(const std::string& file, std::string& error);
    const RecordingHeader& Header() const { return header; }
    InputScript& Script() { return script; }
    std::deque<int> DialogAnswers() const { return dialogAnswers; }
    // Puts the recorded preferences into the open store, in place of what it holds.
    void RestorePrefs() const;

private:
    bool ReadHeaderLine(const std::string& line, std::string& why);
    RecordingHeader header;
    InputScript script;
    std::deque<int> dialogAnswers;
};
