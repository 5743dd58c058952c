#pragma once
// BackgroundFill: the game's background picture covers the whole view of the
// main camera, whatever the screen's shape. The picture is drawn for the
// 9 : 16 design screen; on a taller phone or in a landscape window the camera
// shows more world than that, and without this the band beyond the picture
// would be the camera's plain colour.
//   LateUpdate   Fit() every frame
//   Fit()        centres the sprite on the camera and scales it evenly (never below
//                its own size) until it covers the camera's view; the store
//                screenshots call it after pointing the camera at a picture of
//                another shape, which they render before any frame ends
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class BackgroundFill : public Component {
    COMPONENT(BackgroundFill)
public:
    static inline Ref<BackgroundFill> instance;

    void Fit();
    void Start() override;
    void LateUpdate() override;
};
