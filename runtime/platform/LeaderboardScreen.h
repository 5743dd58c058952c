#pragma once
// LeaderboardScreen: the desktop game services' own leaderboard screen, drawn
// over the game (template "Platform/LeaderboardScreen", a canvas of order 1000):
// the board's ten best scores with their player and date, the player's rank,
// and a close button. While it is open it captures the input (Input::SetCaptured),
// so no touch reaches the game or its buttons below; a tap on the close button
// or the Escape key closes it. It survives scene loads, as a platform screen would.
//
//   LeaderboardScreen::Open(board, player)   shows it (filled again if already open);
//                                            null, logged, when the template is missing
//   LeaderboardScreen::Current()             the open screen, or null
//   Close()                                  removes it at the end of the frame; input goes
//                                            back to the game from the next frame
//
// Settings (the template): rowTemplate (an inactive row with the texts Rank, Name,
// Score and Date, copied once per score), rowSpacing (canvas units between rows),
// rankText, emptyText (shown while the board has no score), closeButton.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class GameObject;
class RectTransform;
class Text;

class LeaderboardScreen : public Component {
    COMPONENT(LeaderboardScreen)
public:
    static constexpr const char* kTemplate = "Platform/LeaderboardScreen";
    static constexpr size_t kRows = 10;

    Ref<GameObject> rowTemplate;
    float rowSpacing = 58;
    Ref<Text> rankText;
    Ref<Text> emptyText;
    Ref<RectTransform> closeButton;

    static LeaderboardScreen* Open(const std::string& board, const std::string& player);
    static LeaderboardScreen* Current();
    void Close();

    void Describe(Fields& f) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill(const std::string& board, const std::string& player);
    void ClearRows();
    bool TappedClose() const;

    static inline Ref<LeaderboardScreen> current;
};
