#pragma once
// TextAnchor: where a text sits in its rectangle. Scene files give the name
// ("MiddleCenter") or the number (0..8, upper-left first, row by row).
#include "runtime/ui/NamedEnumCodec.h"

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

template <> struct EnumNames<TextAnchor> {
    static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
};
template <> struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};

// 0 left, 1 centre, 2 right / 0 upper, 1 middle, 2 lower.
inline int HorizontalPart(TextAnchor a) { return (int)a % 3; }
inline int VerticalPart(TextAnchor a) { return (int)a / 3; }
