#pragma once
// Text: a line or block of text in a UI rectangle, drawn with a TrueType font.
//   text, fontSize (canvas units), color, alignment (TextAnchor), lineSpacing
//   fontPath        a font file, DejaVu Sans Bold from fonts-dejavu-core unless set;
//                   empty means that one too; a relative path is looked up under assets/
//   wrap            long lines wrap at the rectangle's width (true by default);
//                   text taller than the rectangle still shows (it is not cut)
//   preferredSize() the drawn block's size in canvas units (0 x 0 for no text)
// The text is drawn again into its texture only when what it shows changes;
// preferredSize only measures it (a frame that draws nothing needs no pixels).
#include <memory>
#include <string>

#include "runtime/render/Texture2D.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/TextAnchor.h"
#include "runtime/ui/TextLayout.h"

class Text : public Graphic {
    COMPONENT(Text)
public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string fontPath = kDefaultFontPath;
    float lineSpacing = 1;
    bool wrap = true;

    Vector2 preferredSize();
    void Draw(const UIDrawContext& ctx) override;
    void Describe(Fields& f) override;

private:
    std::string ResolvedFontPath() const;
    TextLayoutSettings LayoutFor(float canvasScale, const RectFrame& frame) const;
    Texture2D* Rasterized(float canvasScale, const RectFrame& frame);
    TextLayoutSettings laidOut;
    bool hasLayout = false;
    TextLayoutSettings measured;   // preferredSize's, at measuredScale, when measured since the last drawing
    bool hasMeasure = false, measuredAny = false;
    int measuredWidth = 0, measuredHeight = 0;
    float measuredScale = 1;
    std::unique_ptr<Texture2D> image;
    float imageScale = 1;   // screen pixels per canvas unit the image was drawn for
};
