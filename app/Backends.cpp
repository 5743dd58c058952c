#include "app/Backends.h"

#include <charconv>

#include "runtime/audio/Audio.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/engine/Engine.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/ScriptedAds.h"
#include "runtime/platform/ScriptedDialogs.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/FontRasterizer.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/window/Window.h"

bool Backends::Install(bool headless, const std::string& dataDir, const HouseAdsSettings& houseAds,
                       const std::function<void()>& windowOpened, std::string& error) {
    // The window opens before any thread is started. Once a program has
    // started one, the C library locks a file at every character read from
    // it, and the X library reads the keyboard's compose table (hundreds of
    // kilobytes) character by character while the display is set up: that
    // setup then takes half as long again.
    if (!headless && !Window::Open()) {
        error = "no display to open the game's window on (set DISPLAY, or run with --headless)";
        return false;
    }
    // Placed before the caller starts its threads: the placement asks the
    // display for its work area, an answer that comes a millisecond or more
    // late (up to five) once the pictures' decoders run, and in a tenth of
    // that before.
    if (!headless) Window::KeepPlacementIn(dataDir + "/window.json");
    if (!headless && windowOpened) windowOpened();
    if (!Renderer::Install(headless)) {
        error = "no renderer could be made";
        return false;
    }
    Engine::SetRenderEveryFrame(!headless);
    EventSystem::Install();
    Physics2D::Install();
    Audio::Install(headless);
    // After the event system: the house adverts keep touches from the game
    // once the UI has seen them, so their own close buttons still work.
    if (headless) Platform::InstallScripted();
    else Platform::InstallDesktop(dataDir, houseAds);
    // Headless, the font rasterizer loads FreeType and HarfBuzz, which measure
    // its texts, on a thread from the moment it is made, while the preferences
    // and the scene load. Made last: a thread started meanwhile (the
    // platform's) waits for that loading. A window has opened SDL_ttf already.
    FontRasterizer::Get();
    return true;
}

bool Backends::WindowMissing(bool headless) { return !headless && !Window::IsOpen(); }

void Backends::Uninstall() {
    Platform::ads().Flush();
    Audio::Uninstall();
    Renderer::Uninstall();
    if (Window::IsOpen()) Window::Close();
}

bool Backends::SaveScreenshot(const std::string& file, std::string& error) {
    if (Renderer::SaveScreenshot(file)) return true;
    error = file + ": cannot write the screenshot";
    return false;
}

std::optional<Vector2> Backends::ScreenPointOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    if (!go) return std::nullopt;
    if (auto* rect = go->GetComponent<RectTransform>()) return rect->GetScreenCenter();
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 world = go->transform()->position();
    if (auto* col = go->GetComponent<Collider2D>()) world = Vector3(col->bounds().center.x, col->bounds().center.y, world.z);
    Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

void Backends::DeliverAdEvent(const std::string& event) {
    ScriptedAds* ads = Platform::scriptedAds();
    if (!ads || !ads->Deliver(event)) {
        Debug::LogError("ad event \"" + event + "\" was not delivered: no scripted ads SDK");
        return;
    }
    ads->Flush();   // delivered on the SDK's thread; the frame sees it once it is done
}

void Backends::AnswerDialog(const std::string& answer) {
    ScriptedDialogs* dialogs = Platform::scriptedDialogs();
    int button = -1;   // not a button: Answer refuses it
    std::from_chars(answer.data(), answer.data() + answer.size(), button);
    bool answered = dialogs && (answer == "dismiss" ? dialogs->Dismiss() : dialogs->Answer(button));
    if (!answered) Debug::LogError("dialog answer \"" + answer + "\": no dialog is open");
}
