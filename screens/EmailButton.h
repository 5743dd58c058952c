#pragma once
// EmailButton: opens the mail composer for the game's contact address.
//   OnClick()   opens "mailto:" + emailAddress (an empty address opens just "mailto:")
#include <string>

#include "runtime/core/Component.h"

class EmailButton : public Component {
    COMPONENT(EmailButton)
public:
    std::string emailAddress;

    void OnClick();

    void Describe(Fields& f) override;
};
