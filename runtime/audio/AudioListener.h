#pragma once
// AudioListener: the game's ears.
//   volume()       the global output volume, 0..1 (1 at start-up)
//   SetVolume(v)   clamped to 0..1; 0 mutes every source, playing and new
class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);
};
