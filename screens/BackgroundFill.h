#pragma once
// BackgroundFill: the game's background picture covers the whole view of the
// main camera, whatever the screen's shape. The picture is drawn for the
// 9 : 16 design screen; on a taller phone or in a landscape window the camera
// shows more world than that, and without this the band beyond the picture
// would be the camera's plain colour.
//   LateUpdate   centres the sprite on the camera and scales it evenly (never below
//                its own size) until it covers the camera's view
#include "core/Component.h"

class BackgroundFill : public Component {
    COMPONENT(BackgroundFill)
public:
    void LateUpdate() override;
};
