#pragma once
// The largest numbers a run accepts, from the command line and from input
// scripts. The frame counter is an int: keeping every frame a script or
// --frames can name well below INT_MAX means no frame arithmetic (a drag's
// last frame, the loop's next frame) can wrap.
//
//   kMaxFrame         the last frame a run may reach (about 193 days at 60 fps)
//   kMaxAutoplayGames the most games --autoplay plays
//   kMaxScriptCoordinate  a script's screen coordinates lie within ± this many pixels
constexpr int kMaxFrame = 1'000'000'000;
constexpr int kMaxAutoplayGames = 1'000'000;
constexpr float kMaxScriptCoordinate = 1'000'000.0f;
