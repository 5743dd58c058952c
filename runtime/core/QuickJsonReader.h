#pragma once
// QuickJsonReader: reads a JSON text into the same nlohmann::json that
// nlohmann's own parser builds, a few times faster: scene and template files
// are read on every start, and their parse was a third of it.
//
//   Json value;
//   if (!QuickJsonReader::Read(text.data(), text.data() + text.size(), maxDepth, value))
//       ... parse it with nlohmann's parser instead
//
// It reads only what it is sure of: a text that is valid JSON and holds no
// \u escape, no integer beyond 64 bits, no number nlohmann would round to
// infinity, no byte order mark, and no more than `maxDepth` open lists and
// objects. Anything else (every faulty text among them) gives false, with
// `value` half built and to be thrown away, so that nlohmann's parser reads it again and
// gives its own value or its own error message. Numbers keep nlohmann's kinds:
// unsigned for whole numbers without a sign, signed with one, double otherwise;
// a key given twice keeps its last value.
#include <nlohmann/json.hpp>

namespace QuickJsonReader {
bool Read(const char* begin, const char* end, int maxDepth, nlohmann::json& value);
}
