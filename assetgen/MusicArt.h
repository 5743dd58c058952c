#pragma once
// MusicArt: the calm background loop played for the whole run — four bars
// of soft pad, music-box arpeggio and round bass at 84 beats a minute. Every
// note and echo is wrapped round the loop, so its end flows into its start.
//
//   Sounds:  WriteMusic(folder) -> failures
#include <string>

int WriteMusic(const std::string& folder);
