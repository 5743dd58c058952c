#pragma once
// Application: what the program as a whole is set to and asked for.
//
//   targetFrameRate / SetTargetFrameRate   frames a second the window's loop paces to
//   isHeadless / SetHeadless               no window and no sound card (--headless)
//   Quit / IsQuitRequested / ClearQuit     the loop ends after the frame that asked
//   persistentDataPath / SetPersistentDataPath   the user's data folder
//                              (--data-dir or the platform's one); empty: the working directory
#include <string>
#include <utility>

class Application {
public:
    static int targetFrameRate() { return target; }
    static void SetTargetFrameRate(int fps) { target = fps; }
    static bool isHeadless() { return headless; }
    static void SetHeadless(bool h) { headless = h; }
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    static void ClearQuit() { quitRequested = false; }
    static const std::string& persistentDataPath() { return dataPath; }
    static void SetPersistentDataPath(std::string dir) { dataPath = std::move(dir); }

private:
    static inline std::string dataPath;
    static inline int target = 60;
    static inline bool headless = false;
    static inline bool quitRequested = false;
};
