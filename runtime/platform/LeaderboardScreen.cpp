/*
 * Shows one leaderboard at a time, filled from the scores in PlayerPrefs. Open makes or reuses the
 * screen held in current, has Fill rebuild its rows and texts, and captures the input; Update then
 * watches the captured input for a way to close. Close and OnDestroy both give the input back, but
 * only for the screen that current still names.
 */
#include "runtime/platform/LeaderboardScreen.h"

#include "runtime/platform/PlatformScreen.h"
#include "runtime/platform/ScoreRanking.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(LeaderboardScreen)

namespace {
constexpr const char* kRowName = "Score row";

void SetText(GameObject* row, const char* child, const std::string& value) {
    if (Transform* t = row->transform()->Find(child))
        if (auto* text = t->gameObject()->GetComponent<Text>()) text->text = value;
}
}  // namespace

void LeaderboardScreen::Describe(Fields& f) {
    f("rowTemplate", rowTemplate);
    f("rowSpacing", rowSpacing);
    f("rankText", rankText);
    f("emptyText", emptyText);
    f("closeButton", closeButton);
}

LeaderboardScreen* LeaderboardScreen::Current() { return current; }

LeaderboardScreen* LeaderboardScreen::Open(const std::string& board, const std::string& player) {
    // A screen closed earlier in this frame still exists until the frame ends, so it counts as
    // gone and a new copy is made.
    if (!current || current->IsDestroyRequested()) {
        current = PlatformScreen::Open<LeaderboardScreen>(kTemplate, "Game services");
        if (!current) return nullptr;
    }
    current->Fill(board, player);
    Input::SetCaptured(true);
    return current;
}

void LeaderboardScreen::Fill(const std::string& board, const std::string& player) {
    ClearRows();
    std::vector<ScoreRecord> all = PlayerPrefs::Scores();
    std::vector<ScoreRecord> top = ScoreRanking::TopScores(all, board, kRows);
    for (size_t i = 0; i < top.size() && rowTemplate; ++i) {
        GameObject* row = Instantiate(rowTemplate.get(), rowTemplate->transform()->parent());
        row->name = kRowName;
        // Offsets are taken from the template, which stays put: with a spacing of 58, index 2 sits
        // 116 units below it.
        if (auto* rect = row->GetComponent<RectTransform>())
            rect->anchoredPosition = rowTemplate->GetComponent<RectTransform>()->anchoredPosition -
                                     Vector2{0, rowSpacing * static_cast<float>(i)};
        SetText(row, "Rank", std::to_string(i + 1));
        SetText(row, "Name", top[i].player);
        SetText(row, "Score", std::to_string(top[i].score));
        SetText(row, "Date", ScoreRanking::ScoreDate(top[i].time));
        row->SetActive(true);
    }
    if (emptyText) emptyText->gameObject()->SetActive(top.empty());
    // Ranks over all records, so a player outside the rows shown still gets a place. It counts
    // players, not rows: if one player holds the three best scores, the next player's score is in
    // row 4 but their rank is 2.
    int rank = ScoreRanking::PlayerRank(all, board, player);
    if (rankText) rankText->text = "YOUR RANK: " + (rank > 0 ? "#" + std::to_string(rank) : std::string("-"));
}

void LeaderboardScreen::ClearRows() {
    if (!rowTemplate) return;
    std::vector<Transform*> children = rowTemplate->transform()->parent()->Children();   // a copy: rows go
    // Old rows must go at once, since Fill adds new ones under the same parent straight after. The
    // template is a child here too, so its own name must differ from kRowName.
    for (Transform* child : children)
        if (child->gameObject()->name == kRowName) DestroyImmediate(child->gameObject());
}

void LeaderboardScreen::Update() {
    if (TappedClose() || Input::CapturedKeyDown("escape")) Close();
}

// A release over the button, as a button's click.
bool LeaderboardScreen::TappedClose() const {
    if (!closeButton) return false;
    RectFrame frame = RectTransform::FrameOf(closeButton->gameObject());
    for (const Touch& t : Input::capturedTouches())
        if (t.phase == TouchPhase::Ended && RectTransform::FrameContains(frame, t.position)) return true;
    return false;
}

void LeaderboardScreen::Close() {
    if (current.get() == this) Input::SetCaptured(false);
    Destroy(gameObject());
}

void LeaderboardScreen::OnDestroy() {
    // If a new screen was opened after Close, current names that one, and the end of the old
    // screen must not release its input.
    if (current.get() != this) return;
    Input::SetCaptured(false);
    current = nullptr;
}
