#include "shop/ShopCamera.h"

#include "core/GameObject.h"
#include "render/Camera.h"

REGISTER_COMPONENT(ShopCamera)

void ShopCamera::Awake() {
    instance = this;
    currentCamera = GetComponent<Camera>();
}

void ShopCamera::CameraActive(bool activated) {
    if (currentCamera) currentCamera->SetEnabled(activated);
}
