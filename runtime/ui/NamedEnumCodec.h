#pragma once
// NamedEnumCodec: lets scene files name an enum's values ("MiddleCenter")
// as well as give their numbers. A UI enum opts in with a full
// specialisation, which wins over the plain number codec:
//   template <> struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};
// with `EnumNames<TextAnchor>::names` listing the names in value order.
#include <string>

#include "runtime/core/Fields.h"

template <class E> struct EnumNames;

template <class E> struct NamedEnumCodec {
    static Json Save(const E& v, FieldContext&) {
        int i = (int)v;
        const auto& names = EnumNames<E>::names;
        if (i >= 0 && i < (int)std::size(names) && names[i][0]) return names[i];
        return i;
    }
    static void Load(const Json& j, E& v, FieldContext&) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            int i = j.get<int>();
            if (i < 0 || i >= (int)std::size(names) || !names[i][0]) throw FieldError("no value " + j.dump());
            v = (E)i;
            return;
        }
        if (j.is_string())
            for (int i = 0; i < (int)std::size(names); ++i)
                if (names[i][0] && j.get<std::string>() == names[i]) { v = (E)i; return; }
        std::string all;
        for (auto* n : names)
            if (n[0]) all += std::string(all.empty() ? "" : ", ") + n;
        throw FieldError("expected one of " + all + ", found " + j.dump());
    }
};
