#pragma once
// FacebookButton: opens the game's page.
//   OnClick()   opens facebookPageUrl as given
#include <string>

#include "runtime/core/Component.h"

class FacebookButton : public Component {
    COMPONENT(FacebookButton)
public:
    std::string facebookPageUrl;

    void OnClick();

    void Describe(Fields& f) override;
};
