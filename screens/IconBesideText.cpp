/*
 * Places the icon and the text anew each frame from the text's preferred width, and moves neither
 * when one is missing.
 */
#include "screens/IconBesideText.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(IconBesideText)

void IconBesideText::Describe(Fields& f) {
    f("icon", icon);
    f("text", text);
    f("gap", gap);
}

void IconBesideText::LateUpdate() {
    RectTransform* iconRect = icon;
    RectTransform* textRect = text ? text->GetComponent<RectTransform>() : nullptr;
    if (!iconRect || !textRect) return;
    float iconWidth = iconRect->sizeDelta.x;
    float textWidth = text->preferredSize().x;
    // The pair's left edge, measured from the centre: icon 40, gap 10 and text 100 give -75, so
    // the text starts at -25 and ends at 75.
    float left = -(iconWidth + gap + textWidth) / 2;
    iconRect->anchoredPosition.x = left + iconWidth * iconRect->pivot.x;
    // The text is drawn from its rectangle's left edge (MiddleLeft).
    textRect->anchoredPosition.x = left + iconWidth + gap + textRect->sizeDelta.x * textRect->pivot.x;
}
