#pragma once
// Camera: an orthographic view of the world.
//   Camera::main()                   the enabled camera marked main (the first one enabled)
//   orthographicSize                 half the view's height in world units, on a target of
//                                    designAspect or wider
//   designAspect                     width / height the game is laid out for (9 : 16); a
//                                    narrower target (a taller phone) keeps the view's width and
//                                    shows more world above and below instead of cutting the sides
//   viewHalfHeight()                 half the height shown on the current target
//   the camera object's position     the centre of the view
//   ScreenToWorldPoint(px)           pixels from the bottom-left; z = distance, kept as world z offset
//   WorldToScreenPoint(world)        pixels from the bottom-left; z = distance in front of the camera
//   pixelSize()                      the pixels it draws to: its target's, or the screen's
//   unitsPerPixel()                  world units one pixel covers
//   targetTexture + Render()         renders once into an off-screen target; read it back
//                                    with targetTexture->ReadPixels()
//   depth                            a camera not marked main (and with no target) draws
//                                    its sprites over the main camera's picture, above the
//                                    UI canvases of sortingOrder up to depth and under the
//                                    rest, so a screen can show a world strip of its own
//   Camera::Overlays()               those cameras, enabled, by depth
//   nearClipPlane                    the nearest distance it draws (a distance for
//                                    ScreenToWorldPoint)
//   targetWidth / targetHeight       set in a scene: the camera makes a target of its own that
//                                    size, and while it is on, it renders into it at step 7 of
//                                    every frame (WithOwnTargets())
//   drawsWorld / drawsScreenCanvases what an off-screen render shows besides the canvases bound
//                                    to the camera (Canvas::worldCamera), which it always draws
#include <memory>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class RenderTexture;

class Camera : public Component {
    COMPONENT(Camera)
public:
    float orthographicSize = 6.4f;
    float designAspect = 0.5625f;
    Color backgroundColor{0.1f, 0.1f, 0.15f, 1};
    bool isMain = true;
    int depth = 0;
    float nearClipPlane = 0.3f;
    RenderTexture* targetTexture = nullptr;   // null: the screen
    int targetWidth = 0, targetHeight = 0;
    bool drawsWorld = true;
    bool drawsScreenCanvases = true;

    Camera();
    ~Camera() override;
    static Camera* main();
    static std::vector<Camera*> Overlays();
    static std::vector<Camera*> WithOwnTargets();   // enabled, in the order they were enabled
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector2 pixelSize() const;
    float unitsPerPixel() const;
    float viewHalfHeight() const;
    void Render();   // draws the world and the UI into targetTexture now (the screen if none)

    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<RenderTexture> ownTarget;
};
