#pragma once
// ShareNotice: the desktop share's short notice over the game (template
// "Platform/ShareNotice"): one line of text that stays `seconds` of real time
// (also while the game is paused), then goes. It takes no touch.
//
//   ShareNotice::Show(message)   a new notice (an earlier one still shown goes at once);
//                                null, logged, when the template is missing
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Text;

class ShareNotice : public Component {
    COMPONENT(ShareNotice)
public:
    static constexpr const char* kTemplate = "Platform/ShareNotice";

    Ref<Text> message;
    float seconds = 4;

    static ShareNotice* Show(const std::string& text);

    void Describe(Fields& f) override;
    void Update() override;

private:
    float shownFor = 0;
    static inline Ref<ShareNotice> current;
};
