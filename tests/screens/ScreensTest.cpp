#include "ScreensTest.h"

#include "audio/SoundsManager.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "platform/Platform.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

void ScreensTest::SetUp() {
    GameTest::SetUp();
    EventSystem::Install();
    SoundsManager::audioEnabled = true;   // class-wide: a test before may have flipped it
}

void ScreensTest::TearDown() {
    EventSystem::Uninstall();
    Time::SetTimeScale(1);
    GameTest::TearDown();
}

GameObject* ScreensTest::Object(const std::string& path) {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject* go) {
        if (found || go->name != rootName || go->transform()->parent()) return;
        if (slash == std::string::npos) {
            found = go;
        } else if (Transform* t = go->transform()->Find(path.substr(slash + 1))) {
            found = t->gameObject();
        }
    });
    return found;
}

bool ScreensTest::IsActive(const std::string& path) {
    GameObject* go = Object(path);
    return go && go->activeInHierarchy();
}

void ScreensTest::Click(const std::string& path) {
    GameObject* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path << " is not shown";
    RectTransform* rect = go->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    Tap(rect->GetScreenCenter());
}

// Every other cell filled: a single block fits anywhere free, a 3 x 3 square nowhere.
void ScreensTest::LaunchIntoLastMove() {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r + c) % 2 == 0) cells.push_back({r, c});
    SaveGame(BoardText(cells, "Square x1"), "Square x1,Square x3,Square x3,", 30);
    Launch();
    Frames(1);
}

void ScreensTest::PlayTheLastMove() { DragPieceToCell(0, 0, 1); }

int ScreensTest::GameOverSoundsStarted() {
    int now = 0;
    for (Transform* child : SoundsManager::instance->transform()->Children())
        now += child->gameObject()->name == "game_over_AudioSource";
    if (now > gameOverSources) gameOverStarts += now - gameOverSources;
    gameOverSources = now;
    return gameOverStarts;
}

int ScreensTest::ReportedScores() {
    int n = 0;
    for (auto& call : Platform::gameServices().CallsAsJson()) n += call.value("call", "") == "reportScore";
    return n;
}
