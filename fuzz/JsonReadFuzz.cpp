// libFuzzer target over the quick JSON reader that scene and template files
// go through first.
//
// Each input is any text. The quick reader may give up on it (nlohmann's
// parser then reads it again, for its value or its error), but whatever it
// reads through must be a text nlohmann's parser accepts too, with exactly
// nlohmann's value: the same kinds (unsigned, signed, double, ...), the same
// numbers, strings, keys and order. Neither may crash or read outside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "runtime/core/QuickJsonReader.h"

namespace {
constexpr int kMostDepth = 64;

bool SameValue(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !SameValue(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    nlohmann::json quick;
    if (!QuickJsonReader::Read(text, text + size, kMostDepth, quick)) return 0;
    nlohmann::json full = nlohmann::json::parse(text, text + size, nullptr, false);
    if (full.is_discarded() || !SameValue(quick, full)) std::abort();
    return 0;
}
