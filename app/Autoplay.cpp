#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/GridPieceConfiguration.h"
#include "runtime/core/Random.h"
#include "runtime/core/Transform.h"
#include "game/GameStateSerializer.h"
#include "score/ScoreHandler.h"
#include "game/TavrinGameManager.h"
#include "runtime/input/Input.h"
#include "input/InputHandler.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "pieces/TetrimoSpawnPoint.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/platform/Platform.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/Camera.h"
#include "runtime/core/GameObject.h"
#include "screens/GameOverPopup.h"
#include "screens/InGameGUI.h"
#include "screens/RestartButton.h"
#include "runtime/core/Strings.h"

namespace {
using Cell = Autoplay::Cell;
using GameState = TavrinGameManager::GameState;

constexpr int kFinger = 0;
constexpr int kDragSteps = 8;               // frames of moves before aiming: longer than the 0.1 s catch-up
constexpr double kFittingShare = 0.9;       // the rest are drops the rules must refuse
constexpr int kStallFrames = 600;           // 10 s without a possible move while the game goes on
constexpr int kEndOfGameFrames = 600;       // longest wait for the end-of-game sequence
constexpr size_t kMaxReported = 100;

// The board as the player sees it: cell positions and which cells are filled.
struct BoardView {
    Grid* grid = nullptr;
    int rows = 0, cols = 0;
    float pitchX = 1, pitchY = 1;
    std::vector<char> filled;

    Vector3 CellPosition(Cell c) const { return grid->gridPieces[c.row * cols + c.col]->transform()->position(); }
    bool InBoard(Cell c) const { return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < cols; }
    bool IsFilled(Cell c) const { return filled[c.row * cols + c.col] != 0; }
    bool InReleaseArea(Vector3 p) const {
        double x = p.x, y = p.y;
        return x >= grid->releaseAreaMinX && x <= grid->releaseAreaMaxX && y >= grid->releaseAreaMinY &&
               y <= grid->releaseAreaMaxY;
    }
    // Where a cell would be if the board went on past its edge.
    Vector3 VirtualPosition(Cell c) const {
        Vector3 origin = grid->gridPieces[0]->transform()->position();
        return {origin.x + c.col * pitchX, origin.y - c.row * pitchY, origin.z};
    }
};

BoardView ReadBoard() {
    BoardView b;
    b.grid = Grid::instance;
    b.rows = b.grid->rowsCount;
    b.cols = b.grid->columnsCount;
    for (auto& cell : b.grid->gridPieces) b.filled.push_back(cell && cell->isFilled);
    if (b.cols > 1) b.pitchX = b.CellPosition({0, 1}).x - b.CellPosition({0, 0}).x;
    if (b.rows > 1) b.pitchY = b.CellPosition({0, 0}).y - b.CellPosition({1, 0}).y;
    return b;
}

// Block offsets from the reference block, in cells, at the piece's full size.
std::vector<Cell> ShapeOf(Tetrimo* piece, const BoardView& b) {
    std::vector<Cell> shape;
    Vector3 origin = piece->tetrimoPieces[0]->transform()->position();
    float toFull = piece->originalScale.x / piece->transform()->lossyScale().x;
    for (auto& block : piece->tetrimoPieces) {
        Vector3 d = (block->transform()->position() - origin) * toFull;
        shape.push_back({(int)std::lround(-d.y / b.pitchY), (int)std::lround(d.x / b.pitchX)});
    }
    return shape;
}

std::vector<Tetrimo*> WaitingPieces() {
    std::vector<Tetrimo*> pieces;
    for (auto& point : TetrimoSpawner::instance->tetrimoSpawnPoints)
        if (point && point->assignedTetrimo) pieces.push_back(point->assignedTetrimo.get());
    return pieces;
}

bool AtRest(Tetrimo* piece) {
    Vector3 d = piece->transform()->position() - piece->originalSpawnPos;
    return !piece->isBeingDragged && std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f;
}

// The board after a drop that fits, with its full lines cleared.
std::vector<char> AfterDrop(const BoardView& b, const std::vector<Cell>& cells, int& lines) {
    std::vector<char> after = b.filled;
    for (Cell c : cells) after[c.row * b.cols + c.col] = 1;
    std::vector<char> clear(after.size(), 0);
    lines = 0;
    for (int r = 0; r < b.rows; ++r) {
        bool full = true;
        for (int c = 0; c < b.cols; ++c) full = full && after[r * b.cols + c];
        if (!full) continue;
        ++lines;
        for (int c = 0; c < b.cols; ++c) clear[r * b.cols + c] = 1;
    }
    for (int c = 0; c < b.cols; ++c) {
        bool full = true;
        for (int r = 0; r < b.rows; ++r) full = full && after[r * b.cols + c];
        if (!full) continue;
        ++lines;
        for (int r = 0; r < b.rows; ++r) clear[r * b.cols + c] = 1;
    }
    for (size_t i = 0; i < after.size(); ++i)
        if (clear[i]) after[i] = 0;
    return after;
}

// A drop the autoplayer may try. Only the chosen one is worked out in full
// (the board after it, its points, its description).
struct Option {
    enum class Kind { fits, overAFilledCell, hangingOffTheBoard, aboveTheBoard };
    Tetrimo* piece = nullptr;
    Kind kind = Kind::fits;
    Cell at;                   // the reference block's cell (not for aboveTheBoard)
    Vector3 block0Target;
    std::vector<Cell> cells;   // the blocks' cells, if it fits
};

std::string CellText(Cell c) { return "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")"; }

std::string Description(const Option& o) {
    std::string name = o.piece->name();
    switch (o.kind) {
    case Option::Kind::aboveTheBoard: return name + " above the board";
    case Option::Kind::overAFilledCell: return name + " at " + CellText(o.at) + " over a filled cell";
    case Option::Kind::hangingOffTheBoard: return name + " at " + CellText(o.at) + " hanging off the board";
    case Option::Kind::fits: break;
    }
    return name + " at " + CellText(o.at);
}

// Every drop of `piece` with its reference block on a cell: those that fit,
// and those the rules must refuse for sure.
void CollectOptions(Tetrimo* piece, const BoardView& b, std::vector<Option>& fitting, std::vector<Option>& refused) {
    std::vector<Cell> shape = ShapeOf(piece, b);
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            std::vector<Cell> cells;
            bool overlaps = false, hangsOutside = false, inBoard = true;
            for (Cell d : shape) {
                Cell cell{r + d.row, c + d.col};
                cells.push_back(cell);
                if (!b.InBoard(cell)) {
                    inBoard = false;
                    // Refused for sure only when the block lies outside the release area.
                    if (!b.InReleaseArea(b.VirtualPosition(cell))) hangsOutside = true;
                    continue;
                }
                overlaps = overlaps || b.IsFilled(cell);
            }
            Option o{piece, Option::Kind::fits, {r, c}, b.CellPosition({r, c}), {}};
            if (inBoard && !overlaps) {
                o.cells = std::move(cells);
                fitting.push_back(std::move(o));
            } else if ((inBoard && overlaps) || hangsOutside) {
                o.kind = inBoard ? Option::Kind::overAFilledCell : Option::Kind::hangingOffTheBoard;
                refused.push_back(std::move(o));
            }
        }
    // Well above the board: always outside the release area.
    Vector3 top = b.CellPosition({0, b.cols / 2});
    refused.push_back({piece, Option::Kind::aboveTheBoard, {},
                       Vector3(top.x, (float)b.grid->releaseAreaMaxY + 1.5f, top.z), {}});
}

Vector2 ScreenOf(Vector3 world) {
    Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

Vector3 WorldOf(Vector2 pixels) { return Camera::main()->ScreenToWorldPoint(Vector3(pixels.x, pixels.y, 10)); }

bool GameIsRunning() {
    return TavrinGameManager::instance && Grid::instance && TetrimoSpawner::instance && ScoreHandler::instance &&
           InputHandler::instance && Camera::main();
}

size_t InterstitialsShown() { return Platform::ads().CallCount("interstitial.show"); }



// The saved board, hand and score against the live game; faults as text.
void CheckSavedGame(std::vector<std::string>& faults) {
    Grid* grid = Grid::instance;
    auto names = TetrimoSpawner::instance->SpawnableTetrimoNames();
    for (auto& cell : grid->gridPieces)
        if (cell->isFilled && std::find(names.begin(), names.end(), cell->tetrimoPieceThatFillsMeName) == names.end())
            faults.push_back("cell" + cell->name() + " names no template: \"" + cell->tetrimoPieceThatFillsMeName + "\"");

    auto entries = SplitAt(PrefsKeys::savedGridState.Get(), ';');
    if (entries.size() != grid->gridPieces.size()) {
        faults.push_back("the saved board has " + std::to_string(entries.size()) + " entries");
    } else {
        for (size_t i = 0; i < entries.size(); ++i) {
            GridPiece* cell = grid->gridPieces[i];
            bool same = false;
            try {
                GridPieceConfiguration saved(entries[i]);
                same = saved.ActivationState() == cell->isFilled &&
                       (!cell->isFilled || saved.TetrimoThatFillsName() == cell->tetrimoPieceThatFillsMeName);
            } catch (const BoardConfigurationError&) {
            }
            if (!same) {
                faults.push_back("saved board entry " + std::to_string(i) + " \"" + entries[i] + "\" is not the cell");
                break;
            }
        }
    }

    auto& points = TetrimoSpawner::instance->tetrimoSpawnPoints;
    auto hand = SplitAt(PrefsKeys::savedSpawnerState.Get(), ',');
    for (size_t i = 0; i < points.size(); ++i) {
        Tetrimo* piece = points[i]->assignedTetrimo;
        std::string present = piece ? piece->name() : "null";
        if (i >= hand.size() || hand[i] != present) {
            faults.push_back("saved hand entry " + std::to_string(i) + " is not \"" + present + "\"");
            break;
        }
    }
    int saved = PlayerPrefs::HasKey(PrefsKeys::savedScore.key) ? PrefsKeys::savedScore.Get() : -1;
    if (saved != ScoreHandler::instance->score)
        faults.push_back("saved score " + std::to_string(saved) + ", score " + std::to_string(ScoreHandler::instance->score));
}
}  // namespace

// Autoplay plays the game, not the tutorial: it starts as a returning player
// (before the first frame, so the scene's start already sees it).
Autoplay::Autoplay(int games) : gamesWanted(games), rng(Random::ClockSeed()) {
    PrefsKeys::tutorialCompleted.Set(1);
}

bool Autoplay::Done() const { return phase == Phase::Finished; }

std::string Autoplay::ResultJson() const {
    nlohmann::ordered_json j;
    j["games"] = games;
    j["moves"] = moves;
    j["refusedDrops"] = refusedDrops;
    j["linesCleared"] = linesCleared;
    j["bestScore"] = bestScore;
    j["frames"] = frames;
    j["brokenInvariants"] = brokenInvariants;
    return j.dump();
}

void Autoplay::Broken(const std::string& what) {
    if (brokenInvariants.size() < kMaxReported)
        brokenInvariants.push_back("game " + std::to_string(games + 1) + " move " + std::to_string(movesInGame) + ": " + what);
}

void Autoplay::BeforeFrame() {
    ++frames;
    if (!GameIsRunning() && phase != Phase::Finished) return;
    switch (phase) {
        case Phase::WaitForPlay: WaitForPlay(); break;
        case Phase::Drag: Drag(); break;
        case Phase::Release:
            Input::QueueFingerUp(kFinger, plan.fingerPixels);
            phase = Phase::Judge;
            break;
        case Phase::Judge: Judge(); break;
        case Phase::WaitForEnd: WaitForEnd(); break;
        case Phase::Finished: break;
    }
}

void Autoplay::WaitForPlay() {
    GameState state = TavrinGameManager::instance->gameState;
    if (state == GameState::menu) return;   // the scene has not started its game yet
    if (state == GameState::gameover) {
        OnGameOver();
        return;
    }
    if (!scoreBaselineTaken) {
        // A game restored from the saved game starts from its saved score.
        expectedScore = ScoreHandler::instance->score;
        scoreBaselineTaken = true;
        CheckInvariants();
    }
    auto pieces = WaitingPieces();
    bool settled = InputHandler::touch_Id == -1 && !pieces.empty() &&
                   std::all_of(pieces.begin(), pieces.end(), AtRest);
    if (settled && PlanMove()) {
        stalledFrames = 0;
        Press();
        return;
    }
    if (++stalledFrames < kStallFrames) return;
    // A restored position may have no move at all; the player restarts. Anywhere
    // else the end-of-move or end-of-deal check should have ended the game.
    if (movesInGame > 0) Broken("no piece can be played, yet the game goes on");
    stalledFrames = 0;
    Restart();
}

bool Autoplay::PlanMove() {
    BoardView b = ReadBoard();
    std::vector<Option> fitting, refused;
    for (Tetrimo* piece : WaitingPieces()) CollectOptions(piece, b, fitting, refused);
    if (fitting.empty()) return false;
    std::uniform_real_distribution<double> share(0, 1);
    std::vector<Option>& pool = share(rng) < kFittingShare ? fitting : refused;
    Option& o = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
    plan = Plan{};
    plan.piece = o.piece;
    plan.block0Target = o.block0Target;
    plan.expectAccepted = o.kind == Option::Kind::fits;
    plan.boardAfter = plan.expectAccepted ? AfterDrop(b, o.cells, plan.lines) : b.filled;
    plan.points = plan.expectAccepted ? (int)o.cells.size() + 10 * plan.lines : 0;
    plan.description = Description(o);
    return true;
}

void Autoplay::Press() {
    plan.pressPixels = ScreenOf(plan.piece->tetrimoPieces[0]->transform()->position());
    plan.fingerPixels = plan.pressPixels;
    Input::QueueFingerDown(kFinger, plan.pressPixels);
    phase = Phase::Drag;
}

void Autoplay::Drag() {
    Tetrimo* piece = plan.piece;
    ++plan.dragFrames;
    if (!piece || (plan.dragFrames == 1 && !piece->isBeingDragged)) {
        Broken("a press on " + plan.description + " did not pick the piece");
        Input::QueueFingerUp(kFinger, plan.fingerPixels);
        phase = Phase::WaitForPlay;
        return;
    }
    if (plan.dragFrames > kDragSteps) {
        Aim();
        return;
    }
    // Toward the target, roughly: the exact aim follows once the piece has caught up.
    Vector2 approach = ScreenOf(plan.block0Target);
    float t = (float)plan.dragFrames / kDragSteps;
    plan.fingerPixels = plan.pressPixels + (approach - plan.pressPixels) * t;
    Input::QueueFingerMove(kFinger, plan.fingerPixels);
}

// The piece now sits at a fixed offset from the finger; the finger goes where
// that offset puts the reference block on its target.
void Autoplay::Aim() {
    Tetrimo* piece = plan.piece;
    Vector3 root = piece->transform()->position();
    Vector3 fingerOffset = root - WorldOf(plan.fingerPixels);
    Vector3 rootToBlock0 = piece->tetrimoPieces[0]->transform()->position() - root;
    Vector3 finger = plan.block0Target - rootToBlock0 - fingerOffset;
    plan.fingerPixels = ScreenOf(finger);
    Input::QueueFingerMove(kFinger, plan.fingerPixels);
    phase = Phase::Release;
}

void Autoplay::Judge() {
    ++moves;
    ++movesInGame;
    bool accepted = !plan.piece;
    if (accepted != plan.expectAccepted)
        Broken(plan.description + (accepted ? " was accepted" : " was refused"));
    if (accepted) {
        expectedScore += plan.points;
        linesCleared += plan.lines;
    } else {
        ++refusedDrops;
    }
    if (accepted == plan.expectAccepted && ReadBoard().filled != plan.boardAfter)
        Broken("after " + plan.description + " the board is not the expected board");
    CheckInvariants();
    phase = Phase::WaitForPlay;
}

void Autoplay::CheckInvariants() {
    std::vector<std::string> faults;
    CheckSavedGame(faults);
    int score = ScoreHandler::instance->score;
    if (score != expectedScore)
        faults.push_back("score " + std::to_string(score) + ", expected " + std::to_string(expectedScore));
    bool over = TavrinGameManager::instance->gameState == GameState::gameover;
    if (!over && !GameStateSerializer::HasToResumeGameState()) faults.push_back("the running game is not to be resumed");
    for (auto& f : faults) Broken(f);
}

void Autoplay::OnGameOver() {
    BoardView b = ReadBoard();
    std::vector<Option> fitting, refused;
    for (Tetrimo* piece : WaitingPieces()) CollectOptions(piece, b, fitting, refused);
    if (!fitting.empty()) Broken("game over although " + Description(fitting.front()) + " fits");
    bestScore = std::max(bestScore, ScoreHandler::instance->score);
    ++games;
    interstitialsBefore = InterstitialsShown();
    endFrames = 0;
    phase = Phase::WaitForEnd;
}

void Autoplay::WaitForEnd() {
    ++endFrames;
    // The sequence ends with the interstitial (or the review prompt, which
    // the timeout covers); reading the ads record is not free, so not every frame.
    bool ended = endFrames % 15 == 0 && InterstitialsShown() > interstitialsBefore;
    if (!ended && endFrames < kEndOfGameFrames) return;
    if (games >= gamesWanted) {
        phase = Phase::Finished;
        return;
    }
    Restart();
    phase = Phase::WaitForPlay;
}

// What the game-over popup's restart button does: the popup leaves (its
// overlay would take every touch of the next game), and a fresh game starts.
void Autoplay::Restart() {
    InGameGUI* hud = InGameGUI::instance;
    if (hud && hud->gameOverPopup && hud->gameOverPopup->gameObject()->activeInHierarchy()) hud->gameOverPopup->Hide();
    RestartButton::StartFreshGame();
    scoreBaselineTaken = false;
    movesInGame = 0;
}
