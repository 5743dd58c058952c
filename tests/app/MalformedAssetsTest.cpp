// The real program on scene and template files damaged in every way a
// designer's slip or a hostile file could: each run ends with exit status 2
// and a message naming the file, the object, the component and the field,
// never with a crash, a hang or a silently odd board.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
const fs::path kAssets = BLOCKPUZZLE_DEFAULT_ASSETS_DIR;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The Game scene's text with one piece replaced.
std::string GameSceneWith(const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. A piece that is no longer in the scene is reported
    // here by its text, since the unchanged scene would otherwise fail the case without showing
    // why.
    std::string text = ReadText(kAssets / "scenes" / "Game.json");
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string Repeat(const std::string& part, int times) {
    std::string out;
    // The deepest cases repeat a part 100,000 times, so the whole size is reserved once.
    out.reserve(part.size() * times);
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// The first %s is the name; the second follows the first child directly, so an extra child has to
// bring its own leading comma.
constexpr const char* kPieceTemplate = R"({"name": "%s", "components": [{"type": "Tetrimo", "fields": {"weight": 1}}],
  "children": [{"name": "0", "components": [{"type": "TetrimoPiece"}]} %s]})";

std::string PieceTemplate(const std::string& name, const std::string& extraChild = "") {
    // The finished template must fit in 1024 bytes with its ending zero, as snprintf cuts off the
    // rest and would leave broken JSON.
    char text[1024];
    std::snprintf(text, sizeof text, kPieceTemplate, name.c_str(), extraChild.c_str());
    return text;
}

class MalformedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("bp-malformed-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A copy of the game's assets: links to the real files, with the scene
    // and the piece templates the case writes of its own.
    fs::path FreshAssets(bool keepPieceTemplates) {
        // Each case starts from an empty folder, so the damage of the case before cannot cause
        // this one's failure.
        fs::remove_all(dir);
        fs::path assets = dir / "assets";
        // Tetrimos is a real folder here, not a link, so that templates written into it do not
        // land among the game's own assets.
        fs::create_directories(assets / "Resources" / "Tetrimos");
        fs::create_directories(assets / "scenes");
        for (auto& entry : fs::directory_iterator(kAssets / "Resources"))
            if (entry.path().filename() != "Tetrimos")
                fs::create_symlink(entry.path(), assets / "Resources" / entry.path().filename());
        // Writing to a linked template would change the real file behind it. The cases that keep
        // the links therefore write only new names, and the one that writes "Square x1" starts
        // with the folder empty.
        if (keepPieceTemplates)
            for (auto& entry : fs::directory_iterator(kAssets / "Resources" / "Tetrimos"))
                fs::create_symlink(entry.path(), assets / "Resources" / "Tetrimos" / entry.path().filename());
        // Copied, not linked, because the scene cases overwrite this file.
        fs::copy_file(kAssets / "scenes" / "Game.json", assets / "scenes" / "Game.json");
        return assets;
    }

    std::pair<int, std::string> Run(const fs::path& assets) {
        // The three-frame limit ends a run that loads successfully. The preferences go into the
        // test's folder, so the player's own are left alone, and 2>&1 is needed because popen
        // reads only the standard output.
        std::string cmd = std::string(BLOCKPUZZLE_BINARY) + " --headless --frames 3 --scene Game --assets '" +
                          assets.string() + "' --prefs '" + (dir / "p.sqlite").string() + "' 2>&1";
        std::string output;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
        // The output has been read to its end by now; a program blocked on a full pipe would
        // otherwise keep pclose waiting.
        int raw = pclose(p);
        // A command ended by a signal gives -1, and a shell that reports its program's crash gives
        // a status above 128, so neither passes for the expected 2.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
    }

    fs::path dir;
};

// damage edits the fresh copy before the run, and each text in mustName has to appear somewhere in
// the output. Without keepPieceTemplates the Tetrimos folder starts out empty.
struct Case {
    const char* what;
    bool keepPieceTemplates;
    std::function<void(const fs::path& assets)> damage;
    std::vector<std::string> mustName;
};
}

TEST_F(MalformedAssets, EachDamagedSceneOrTemplateEndsWithStatusTwoNamingTheFault) {
    auto scene = [](const std::string& from, const std::string& to) {
        // The texts are captured by value because the function runs later, in the loop, when the
        // arguments no longer exist.
        return [=](const fs::path& assets) { WriteText(assets / "scenes" / "Game.json", GameSceneWith(from, to)); };
    };
    auto piece = [](const std::string& name, const std::string& text) {
        return [=](const fs::path& assets) { WriteText(assets / "Resources" / "Tetrimos" / (name + ".json"), text); };
    };
    const std::vector<std::string> board = {"Game.json", "object \"Board\"", "component Grid"};
    auto boardAnd = [&](std::vector<std::string> more) {
        more.insert(more.begin(), board.begin(), board.end());
        return more;
    };
    // Several cases come in pairs that reach different checks. 1e39 is beyond the largest float,
    // about 3.4e38, while 3e7 fits a float but not the limit of 1e6. Each level of children adds a
    // list and an object, so 50,000 levels nest about 100,000 deep and are refused as text, while
    // 70 levels get through to the limit of 64 on objects. 2147483648 is one more than the largest
    // 32-bit int.
    const Case cases[] = {
        {"no cell template", true, scene(R"("gridPiece": "@Board/CellTemplate:GridPiece")", R"("gridPiece": null)"),
         boardAnd({"field \"gridPiece\"", "must name an object"})},
        {"no rows", true, scene(R"("rowsCount": 8)", R"("rowsCount": 0)"), boardAnd({"field \"rowsCount\"", "from 8 to 64"})},
        {"negative rows", true, scene(R"("rowsCount": 8)", R"("rowsCount": -8)"), boardAnd({"field \"rowsCount\"", "found -8"})},
        {"rows past an int", true, scene(R"("rowsCount": 8)", R"("rowsCount": 2147483648)"),
         boardAnd({"field \"rowsCount\"", "2147483648 is out of range"})},
        {"too many columns", true, scene(R"("columnsCount": 8)", R"("columnsCount": 100000)"),
         boardAnd({"field \"columnsCount\"", "found 100000"})},
        {"a position past any float", true, scene(R"("position": [0, 0.48, 0])", R"("position": [1e39, 0, 0])"),
         {"Game.json", "object \"Board\"", "\"position\"", "out of range"}},
        {"a position far off", true, scene(R"("position": [0, 0.48, 0])", R"("position": [3e7, 0.48, 0])"),
         {"Game.json", "object \"Board\"", "\"position\"", "within +-1e6"}},
        {"a name that is a number", true, scene(R"("name": "Board",)", R"("name": 3,)"), {"Game.json", "\"name\" must be a text"}},
        {"children 50,000 deep", true,
         scene(R"("objects": [)", R"("objects": [{"name": "Deep", "children": )" + Repeat(R"([{"name": "n", "children": )", 50000) +
                                            "[]" + Repeat("}]", 50000) + "}, "),
         {"Game.json", "nested more than"}},
        {"a field 100,000 lists deep", true,
         scene(R"("rowsCount": 8)", R"("rowsCount": )" + Repeat("[", 100000) + Repeat("]", 100000)),
         {"Game.json", "nested more than"}},
        {"children 70 deep", true,
         scene(R"("objects": [)", R"("objects": [{"name": "Deep", "children": )" + Repeat(R"([{"name": "n", "children": )", 70) +
                                            "[]" + Repeat("}]", 70) + "}, "),
         {"Game.json", "object \"Deep/n/n/n", "objects are nested more than 64 deep"}},
        {"a template that includes itself", true, piece("Loop", PieceTemplate("Loop", R"(, {"template": "Tetrimos/Loop"})")),
         {"Loop.json", "the template includes itself (\"Tetrimos/Loop\" -> \"Tetrimos/Loop\")"}},
        {"two templates that include each other", true,
         [&](const fs::path& assets) {
             // piece only builds the function that writes the file, so it is called at once with
             // this case's folder. Both templates must be there to close the circle.
             piece("PairA", PieceTemplate("PairA", R"(, {"template": "Tetrimos/PairB"})"))(assets);
             piece("PairB", PieceTemplate("PairB", R"(, {"template": "Tetrimos/PairA"})"))(assets);
         },
         {"Pair", "the template includes itself (\"Tetrimos/PairA\" -> \"Tetrimos/PairB\" -> \"Tetrimos/PairA\")"}},
        {"a template naming itself with res:", true,
         piece("Self", R"({"name": "Self", "components": [{"type": "Tetrimo", "fields": {"assignedSpawnPoint": "res:Tetrimos/Self"}}]})"),
         {"Self.json", "includes itself"}},
        // The tutorial's boards name piece templates, and are read first.
        {"an empty piece folder", false, [](const fs::path&) {},
         {"Game.json", "component TutorialManager", "no template \"Tetrimos/Square x1\""}},
        {"no template with a Tetrimo", false, piece("Square x1", R"({"name": "Square x1", "children": [{"name": "0"}]})"),
         {"Game.json", "Square x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path assets = FreshAssets(c.keepPieceTemplates);
        c.damage(assets);
        auto [status, output] = Run(assets);
        // Only the start of the output is printed on failure, which keeps a long one readable.
        EXPECT_EQ(status, 2) << output.substr(0, 2000);
        for (auto& part : c.mustName) EXPECT_NE(output.find(part), std::string::npos) << part << "\n" << output.substr(0, 2000);
    }
}

// The control for the cases above: a copy without damage has to load and exit with 0, so their
// status 2 comes from the damage and not from the way the copy is made.
TEST_F(MalformedAssets, TheUntouchedCopyRuns) {
    auto [status, output] = Run(FreshAssets(true));
    EXPECT_EQ(status, 0) << output.substr(0, 2000);
}
