/*
 * A finished piece is turned into ordered JSON and saved under a file name that is still free.
 * WriteNew makes the folder, picks the name and writes what ToJson returns; ToJson describes the
 * root and calls BlockEntry for each block, and both share BoxComponent for their colliders. The
 * piece is only read. A folder that cannot be made or a write that fails comes back as an empty
 * string with the reason in error.
 */
#include "tools/TetrimoTemplateWriter.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Collider2D.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

namespace {
// Scaling in double lets the nearest short decimal come out: 0.1f widens to about 0.1000000015,
// becomes 1000 after scaling and rounding, and is written as 0.1. A value such as -0.00003 rounds
// to negative zero, which compares equal to 0 and is replaced.
double Rounded(float v) {
    double r = std::round((double)v * 1e4) / 1e4;
    return r == 0 ? 0.0 : r;   // no "-0.0" in the file
}

OrderedJson Numbers(std::initializer_list<float> values) {
    OrderedJson a = OrderedJson::array();
    for (float v : values) a.push_back(Rounded(v));
    return a;
}

OrderedJson BoxComponent(const BoxCollider2D& box) {
    OrderedJson fields = {{"size", Numbers({box.size.x, box.size.y})}};
    // The test is on the unrounded offset, so an offset of 0.00001 still gets an entry, written as
    // zeros.
    if (box.offset.x != 0 || box.offset.y != 0) fields["offset"] = Numbers({box.offset.x, box.offset.y});
    return {{"type", "BoxCollider2D"}, {"fields", fields}};
}

OrderedJson SpriteComponent(const SpriteRenderer& renderer) {
    OrderedJson fields = OrderedJson::object();
    if (renderer.sprite) fields["sprite"] = renderer.sprite->resourcePath;
    // Opaque white counts as the default and is left out; a difference in one channel writes all
    // four.
    if (renderer.color.r != 1 || renderer.color.g != 1 || renderer.color.b != 1 || renderer.color.a != 1)
        fields["color"] = Numbers({renderer.color.r, renderer.color.g, renderer.color.b, renderer.color.a});
    fields["sortingOrder"] = renderer.sortingOrder;
    return {{"type", "SpriteRenderer"}, {"fields", fields}};
}

OrderedJson BlockEntry(const TetrimoPiece& block) {
    const Transform& t = *block.transform();
    OrderedJson components = OrderedJson::array();
    components.push_back({{"type", "TetrimoPiece"}});
    if (auto* renderer = block.GetComponent<SpriteRenderer>()) components.push_back(SpriteComponent(*renderer));
    if (auto* box = block.GetComponent<BoxCollider2D>()) components.push_back(BoxComponent(*box));
    // Position and scale are the local ones, so the entry is relative to the root and does not
    // depend on where the piece stands in the scene.
    return {{"name", block.gameObject()->name},
            {"position", Numbers({t.localPosition.x, t.localPosition.y, t.localPosition.z})},
            {"scale", Numbers({t.localScale.x, t.localScale.y, t.localScale.z})},
            {"components", components}};
}

fs::path FreeFileName(const fs::path& folder, const std::string& name) {
    fs::path file = folder / (name + ".json");
    // The search starts from 2 at every call, so gaps are filled: with "A.json" and "A 3.json" on
    // disk, the next file is "A 2.json".
    for (int n = 2; fs::exists(file); ++n) file = folder / (name + " " + std::to_string(n) + ".json");
    return file;
}
}  // namespace

OrderedJson TetrimoTemplateWriter::ToJson(const Tetrimo& piece, int weight) {
    const Color& c = piece.color;
    OrderedJson components = OrderedJson::array();
    components.push_back(
        {{"type", "Tetrimo"}, {"fields", {{"weight", weight}, {"color", Numbers({c.r, c.g, c.b, c.a})}}}});
    if (auto* box = piece.GetComponent<BoxCollider2D>()) components.push_back(BoxComponent(*box));
    OrderedJson children = OrderedJson::array();
    for (auto& block : piece.tetrimoPieces)
        if (block) children.push_back(BlockEntry(*block));
    const Vector3& scale = piece.transform()->localScale;
    // A template stands at the origin; where the tool showed the piece does not matter.
    return {{"name", piece.gameObject()->name},
            {"position", Numbers({0, 0, 0})},
            {"scale", Numbers({scale.x, scale.y, scale.z})},
            {"components", components},
            {"children", children}};
}

std::string TetrimoTemplateWriter::WriteNew(const Tetrimo& piece, int weight, const std::string& folder,
                                            std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here, and passing ec makes a failure come back as a
    // message instead of an exception.
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder + ": " + ec.message();
        return "";
    }
    fs::path file = FreeFileName(folder, piece.gameObject()->name);
    std::ofstream out(file, std::ios::binary);
    out << ToJson(piece, weight).dump(2) << "\n";
    // Closing flushes the buffered text, so the test below also catches a write that fails only at
    // that point, as well as a file that never opened.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return "";
    }
    return file.string();
}
