/*
 * Switches the shop's camera through the static instance; an object without a camera ignores the
 * call.
 */
#include "shop/ShopCamera.h"

#include "runtime/core/GameObject.h"
#include "runtime/render/Camera.h"

REGISTER_COMPONENT(ShopCamera)

void ShopCamera::Awake() {
    instance = this;
    currentCamera = GetComponent<Camera>();
}

void ShopCamera::CameraActive(bool activated) {
    if (currentCamera) currentCamera->SetEnabled(activated);
}
