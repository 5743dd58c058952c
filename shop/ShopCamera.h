#pragma once
// ShopCamera: the camera that draws the shop's strip of items, on while the
// shop is open.
//   currentCamera          the camera on the same object, found when created
//   CameraActive(on)       enables or disables it
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Camera;

class ShopCamera : public Component {
    COMPONENT(ShopCamera)
public:
    static inline Ref<ShopCamera> instance;
    Ref<Camera> currentCamera;

    void CameraActive(bool activated);

    void Awake() override;
};
