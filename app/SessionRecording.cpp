/*
 * Writes a session as an input script while it is played, and reads such a file back for a replay.
 * Once Start has opened the file, listeners turn queued input and dialog answers into lines
 * stamped with the frame last given to BeginFrame, so that call has to come before the frame's
 * input. End adds the quit and the digest. Load picks the header and the dialog answers out of the
 * text, then hands the same text to the script parser.
 */
#include "app/SessionRecording.h"

#include <charconv>
#include <sstream>

#include "app/StateDump.h"
#include "runtime/input/Input.h"
#include "runtime/platform/NativeDialogs.h"
#include "runtime/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kMagic = "# blockpuzzle recording 1";

template <class T> std::string Exact(T value) {   // the shortest text that reads back to the same bits
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string PhaseName(QueuedInput::Kind kind) {
    switch (kind) {
    case QueuedInput::Kind::FingerDown: return "began";
    case QueuedInput::Kind::FingerMove: return "moved";
    case QueuedInput::Kind::FingerUp: return "ended";
    default: return "cancelled";
    }
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

std::string EndStateDigest() {
    nlohmann::json dump = StateDump::Capture();
    dump.erase("log");
    uint64_t h = 1469598103934665603ull;   // FNV-1a, 64 bits
    // The bytes are taken unsigned, since a negative char would flip the upper bits of the hash as
    // well. The JSON object keeps its keys sorted, so equal states give equal text.
    for (unsigned char c : dump.dump()) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)h);
    return buf;
}

// The listeners hold this recorder's address, so they must go before it does, also when End was
// not called.
SessionRecorder::~SessionRecorder() {
    Input::SetQueueListener({});
    NativeDialogs::SetAnswerListener({});
}

bool SessionRecorder::Start(const std::string& file, const RecordingHeader& h, std::string& error) {
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) { error = file + ": cannot write the recording"; return false; }
    out << kMagic << "\n# version " << h.version << "\n# seed " << h.seed << "\n# scene " << h.scene << "\n# screen "
        << h.screenWidth << "x" << h.screenHeight << "\n# prefs " << h.prefs.dump() << "\n";
    out.flush();
    Input::SetQueueListener([this](const QueuedInput& e) {
        if (e.kind == QueuedInput::Kind::Key) {
            Line("key " + (e.key.find(' ') == std::string::npos ? e.key : "\"" + e.key + "\""));
            return;
        }
        Line("touch " + PhaseName(e.kind) + " " + std::to_string(e.fingerId) + " " + Exact(e.position.x) + " " +
             Exact(e.position.y));
    });
    NativeDialogs::SetAnswerListener([this](int answer) { Line("dialog " + (answer < 0 ? std::string("dismiss") : std::to_string(answer))); });
    return true;
}

void SessionRecorder::BeginFrame(int f) {
    out.flush();   // what was played so far survives a crash: the report that needs it most
    frame = f;
}

void SessionRecorder::Step(double seconds) {
    // Only a change is written: steps of 0.016, 0.016 and 0.017 in frames 1 to 3 give lines for
    // frames 1 and 3. lastStep starts at -1, so the first real step gets its line.
    if (seconds != lastStep) Line("step " + Exact(seconds));
    lastStep = seconds;
}

void SessionRecorder::AdEvent(const std::string& event) { Line("ad " + event); }

void SessionRecorder::Line(const std::string& text) { out << frame << " " << text << "\n"; }

void SessionRecorder::End(int lastFrame) {
    // The listeners go first so that no input or answer can follow the quit. The digest is taken
    // from the live state, so End must run while the final scene still stands.
    Input::SetQueueListener({});
    NativeDialogs::SetAnswerListener({});
    out << std::max(lastFrame, 1) << " quit\n# end " << EndStateDigest() << "\n";
    out.flush();
}

bool SessionReplay::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) { error = file + ": cannot open the recording"; return false; }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::istringstream lines(text);
    std::string line;
    for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string why;
        if (lineNo == 1 && line != kMagic) why = "not a recording (it starts with \"" + std::string(kMagic) + "\")";
        else if (StartsWith(line, "# ")) ReadHeaderLine(line.substr(2), why);
        else {
            std::istringstream words(line);
            int frame = 0;
            std::string verb, answer;
            // Only the order of the answers is kept, not their frame: "12 dialog 1" appends 1 and
            // "30 dialog dismiss" appends -1. Lines with fewer than three words, such as "913
            // quit", fail the read and are passed over.
            if (words >> frame >> verb >> answer && verb == "dialog") dialogAnswers.push_back(answer == "dismiss" ? -1 : std::atoi(answer.c_str()));
        }
        if (!why.empty()) { error = file + ":" + std::to_string(lineNo) + ": " + why; return false; }
    }
    return script.Parse(text, file, error);
}

bool SessionReplay::ReadHeaderLine(const std::string& line, std::string& why) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (key == "version") header.version = rest;
    else if (key == "scene") header.scene = rest;
    else if (key == "end") header.endDigest = rest;
    else if (key == "seed") {
        // Both tests are needed: "12x" stops at the x without an error, and a number too large for
        // 64 bits sets the error although its digits were read to the end.
        auto r = std::from_chars(rest.data(), rest.data() + rest.size(), header.seed);
        if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) why = "the seed is not a whole number";
    } else if (key == "screen") {
        char x = 0;
        std::istringstream size(rest);
        if (!(size >> header.screenWidth >> x >> header.screenHeight) || x != 'x' || header.screenWidth < 16 ||
            header.screenHeight < 16 || header.screenWidth > 8192 || header.screenHeight > 8192)
            why = "the screen size reads like 720x1280";
    } else if (key == "prefs") {
        header.prefs = nlohmann::json::parse(rest, nullptr, false);
        if (!header.prefs.is_object()) why = "the preferences are not a JSON object";
        // RestorePrefs depends on this check: it reads as text whatever is not a number.
        for (auto& [name, value] : header.prefs.items())
            if (!value.is_number() && !value.is_string()) why = "the preference \"" + name + "\" is neither a number nor a text";
    }
    return why.empty();   // other comments are the player's own notes
}

void SessionReplay::RestorePrefs() const {
    // Clearing first keeps preferences that the recording lacks from lingering into the replay.
    PlayerPrefs::DeleteAll();
    for (auto& [name, value] : header.prefs.items()) {
        // The integer test comes first because is_number also holds for integers: 1560 is stored
        // as an int, 0.5 as a float.
        if (value.is_number_integer()) PlayerPrefs::SetInt(name, value.get<int>());
        else if (value.is_number()) PlayerPrefs::SetFloat(name, value.get<float>());
        else PlayerPrefs::SetString(name, value.get<std::string>());
    }
    PlayerPrefs::Save();
}
