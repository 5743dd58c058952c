// The quick reader must give exactly nlohmann's value wherever it reads a
// text, and must leave to nlohmann every text nlohmann refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/QuickJsonReader.h"

namespace {
using Json = nlohmann::json;
// The nesting limit handed to the reader: 200 open brackets are read, 201 are refused.
constexpr int kDepth = 200;

// Equal values of the same kinds: 1 and 1u and 1.0 differ here, and so do 0.0 and -0.0.
bool Same(const Json& a, const Json& b) {
    // Compared first because nlohmann's own == converts between number kinds and would call 1 and
    // 1.0 equal.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return false;
        // Objects keep their keys sorted, so walking both together pairs equal keys whatever their
        // order in the text. The size check above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !Same(*ia, *ib)) return false;
        return true;
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    case Json::value_t::number_float: {
        const double x = a.get<double>(), y = b.get<double>();
        // Compares the bits, since == on doubles would take 0.0 and -0.0 as the same.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: return a == b;
    }
}

bool QuickRead(const std::string& text, Json& value) {
    return QuickJsonReader::Read(text.data(), text.data() + text.size(), kDepth, value);
}

// Whether the quick reader agrees with nlohmann's parser on the text: the
// same value where it reads it, and no value where nlohmann finds a fault.
::testing::AssertionResult Agrees(const std::string& text, bool* readQuickly = nullptr) {
    Json quick;
    const bool read = QuickRead(text, quick);
    if (readQuickly) *readQuickly = read;
    // The last argument turns exceptions off: a faulty text gives a discarded value instead.
    Json slow = Json::parse(text, nullptr, false);
    if (slow.is_discarded()) {
        if (read) return ::testing::AssertionFailure() << "read a text nlohmann refuses: " << text;
        return ::testing::AssertionSuccess();
    }
    if (read && !Same(quick, slow))
        return ::testing::AssertionFailure() << "gave " << quick.dump() << " for " << slow.dump() << " in: " << text;
    return ::testing::AssertionSuccess();
}

// Three gives "[[[]]]".
std::string DepthOf(int open) { return std::string(size_t(open), '[') + std::string(size_t(open), ']'); }

std::vector<std::string> ShippedJsonTexts() {
    std::vector<std::string> texts;
    for (auto& entry : std::filesystem::recursive_directory_iterator(BLOCKPUZZLE_DEFAULT_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        // Binary, so the reader sees the bytes exactly as they are stored.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}
}  // namespace

TEST(QuickJsonReader, ReadsEveryShippedSceneTemplateAndSettingsFileAsNlohmannDoes) {
    auto texts = ShippedJsonTexts();
    // Keeps the test from passing on an empty or nearly empty folder.
    ASSERT_GT(texts.size(), 40u);
    for (const std::string& text : texts) {
        Json quick;
        ASSERT_TRUE(QuickRead(text, quick)) << text.substr(0, 200);
        EXPECT_TRUE(Same(quick, Json::parse(text))) << text.substr(0, 200);
    }
}

TEST(QuickJsonReader, ReadsPlainValuesWithNlohmannsKindsOfNumber) {
    // The long integers are the ends of the 64-bit ranges: 9223372036854775808 is one too large
    // for a signed number and must come out unsigned. 1e-400 is too small for a double yet still
    // read, unlike 1e999 in the next test. Of repeated keys the last value wins, so "k" ends as
    // "last".
    const char* plain[] = {
        "0", "-0", "7", "-7", "18446744073709551615", "-9223372036854775808", "9223372036854775808", "0.5", "-0.0",
        "1e2", "1E+2", "2.5e-3", "6.02214076e23", "0.1", "1.7976931348623157e308", "4.9e-324", "1e-400",
        "true", "false", "null", "\"\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\x7f\"",
        "\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82 \xed\x9f\xbf \xee\x80\x80 \xf4\x8f\xbf\xbf\"",
        "{}", "[]", " \t\r\n{ \"b\" : [1, 2.0, -3] , \"a\" : {\"x\": null} } \n",
        "{\"k\": 1, \"k\": [2], \"j\": 0, \"k\": \"last\"}", "[[], {}, [[]], {\"\": {}}]",
    };
    for (const char* text : plain) {
        Json quick;
        EXPECT_TRUE(QuickRead(text, quick)) << text;
        EXPECT_TRUE(Agrees(text)) << text;
    }
    Json deepest;
    EXPECT_TRUE(QuickRead(DepthOf(kDepth), deepest));
    EXPECT_TRUE(Agrees(DepthOf(kDepth)));
}

TEST(QuickJsonReader, LeavesEveryFaultAndEveryRareFormToNlohmann) {
    // 18446744073709551616 and -9223372036854775809 lie one step outside the integers that the
    // test above expects to be read.
    const char* others[] = {
        // faults
        "", " ", "{", "}", "[1,]", "[,1]", "{\"a\"}", "{\"a\":}", "{\"a\" 1}", "{a: 1}", "{\"a\": 1,}", "[1 2]",
        "01", "-", "-01", "1.", ".5", "1e", "1e+", "+1", "0x10", "1.5.2", "Infinity", "NaN", "-Infinity",
        "tru", "truex", "nul", "nulll", "[true false]", "\"abc", "\"a\nb\"", "\"tab\there\"", "\"\\x\"", "\"\\\"",
        "\"\x80\"", "\"\xc0\xaf\"", "\"\xc1\xbf\"", "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"", "\"\xf0\x80\x80\xaf\"",
        "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xff\"", "\"\xc3\"", "\"\xe2\x82\"", "{} {}", "[] x",
        "1e999", "-1e999", "/* note */ {}", "{} // note",
        // valid, but left to nlohmann: escapes of code points, integers past 64 bits, a byte order mark
        "\"\\u00e9\"", "\"\\ud83d\\ude42\"", "\"\\ud83d\"", "18446744073709551616", "-9223372036854775809",
        "\xef\xbb\xbf{}",
    };
    for (const char* text : others) {
        Json quick;
        EXPECT_FALSE(QuickRead(text, quick)) << text;
        EXPECT_TRUE(Agrees(text)) << text;
    }
    Json tooDeep;
    EXPECT_FALSE(QuickRead(DepthOf(kDepth + 1), tooDeep));
    // The explicit length of 4 keeps the NUL in the string; built from the literal alone, it would
    // end at "[1]".
    EXPECT_FALSE(QuickRead(std::string("[1]\0", 4), tooDeep)) << "a NUL after the value is a fault";
}

TEST(QuickJsonReader, AgreesWithNlohmannOnDamagedCopiesOfTheShippedFiles) {
    auto texts = ShippedJsonTexts();
    // A fixed seed gives the same sequence of random numbers on each run.
    std::mt19937 random(14);
    // Mostly characters that mean something in JSON, so an edit is likely to touch the structure,
    // a number or an escape.
    const std::string bytes = "{}[],:\"\\ -+.eE0123456789tfnulx\x7f\x80\xc3\xe2\xed\xf0\xff\t\n";
    int damaged = 0, readQuickly = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = texts[random() % texts.size()];
        // Long files are cut to a 3000-byte window, which keeps 4000 rounds quick: a text of 5000
        // bytes starts somewhere from 0 to 1999. The cut alone can already make it faulty.
        if (text.size() > 4000) text = text.substr(random() % (text.size() - 3000), 3000);
        const int edits = 1 + int(random() % 3);
        // Cutting the text short at position 0 leaves it empty, and the next edit would then
        // divide by zero in the remainder.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            // Replaces a byte, erases up to four, inserts one, or cuts off the rest.
            switch (random() % 4) {
            case 0: text[at] = bytes[random() % bytes.size()]; break;
            case 1: text.erase(at, 1 + random() % 4); break;
            case 2: text.insert(at, 1, bytes[random() % bytes.size()]); break;
            default: text.resize(at); break;
            }
        }
        damaged += Json::parse(text, nullptr, false).is_discarded();
        bool read = false;
        ASSERT_TRUE(Agrees(text, &read));
        readQuickly += read;
    }
    // Both lower bounds keep the comparison from becoming one-sided: agreement would prove little
    // if nearly all copies were faulty, or if the quick reader refused nearly all of them.
    EXPECT_GT(damaged, 1000) << "many copies should be faulty";
    EXPECT_GT(readQuickly, 200) << "and many still valid, and read";
}
