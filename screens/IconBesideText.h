#pragma once
// IconBesideText: an icon and the one-line text after it, kept centred
// together on their parent however long the text grows ("BEST 0" to
// "BEST 9999999"), with a fixed gap between them.
//   icon, text   the two rectangles' owners (children of this object)
//   gap          canvas units between the icon's right edge and the text
//   LateUpdate   after the labels have written this frame's number: the pair's
//                width is the icon's plus the gap plus the text's drawn width
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class RectTransform;
class Text;

class IconBesideText : public Component {
    COMPONENT(IconBesideText)
public:
    Ref<RectTransform> icon;
    Ref<Text> text;
    float gap = 10;

    void Describe(Fields& f) override;
    void LateUpdate() override;
};
