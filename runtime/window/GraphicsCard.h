#pragma once
// GraphicsCard: whether the machine has a graphics card the window could draw with.
//   GraphicsCard::Found()   false when the system shows none: on Linux, no DRM
//                           device node (/dev/dri/card*, renderD*), no NVIDIA or
//                           WSL graphics node that this user may open. Elsewhere true.
//
// A hardware renderer made without a card is a graphics stack drawing in
// software (llvmpipe under Xvfb or a remote display): it costs a tenth of a
// second and tens of megabytes to load and draws no faster than SDL's own
// software renderer, which the window takes instead. A few file-system
// look-ups answer it, before any library is loaded; a machine with a card
// keeps the hardware renderer as before.
class GraphicsCard {
public:
    static bool Found();
};
