#pragma once
// ScreenshotShareManager: screenshots of the game to share with a short text.
//
// NOT BUILT YET: a stand-in so the screens can be wired to it. It makes no
// screenshot and shares nothing; the screenshot-sharing issue replaces it.
//   init()                frame routine: the two screenshots (ends at once here; both stay empty)
//   share(shareMessage)   frame routine: shares the sticker screenshot with the text; with no
//                         screenshot made nothing is shared (here: one debug line, "share: " + text)
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "render/Texture2D.h"

class ScreenshotShareManager : public Component {
    COMPONENT(ScreenshotShareManager)
public:
    static inline Ref<ScreenshotShareManager> instance;
    Ref<Texture2D> mainScreenshot;
    Ref<Texture2D> shareStickerScreenshot;
    bool useSticker = true;

    Routine init();
    Routine share(std::string shareMessage);

    void Describe(Fields& f) override;
    void Awake() override;
};
