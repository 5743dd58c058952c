#pragma once
// EndOfTurn: what follows a move or a deal once the moves-left test has run.
//   Decide(host, over, delay)   not over: "GAME CAN CONTINUE". Over: "GAME OVER", with
//                               the rewarded continue offered when it can be had (no
//                               video watched this game and one loaded), else a video
//                               asked for and the game manager's GameOver(delay) started
//                               on host (the input handler after a move, the spawner
//                               after a deal), so the routine belongs to its caller.
class Component;

class EndOfTurn {
public:
    static void Decide(Component& host, bool over, float gameOverDelay);
};
