#pragma once
// TwitterButton: opens the game's page.
//   OnClick()   opens twitterURL as given
#include <string>

#include "runtime/core/Component.h"

class TwitterButton : public Component {
    COMPONENT(TwitterButton)
public:
    std::string twitterURL;

    void OnClick();

    void Describe(Fields& f) override;
};
