#pragma once
// TetrimoTemplateWriter: a generated piece as a template file, in the format
// of assets/Resources/Tetrimos/ (docs/assets.md): the root at the origin with
// its Tetrimo (weight, colour) and covering collider, one child per block with
// its position, scale, TetrimoPiece, sprite and collider.
//
//   ToJson(piece, weight)              the template entry; numbers rounded to 1e-4, the
//                                      precision of the shipped files, so float noise
//                                      from the board's layout does not reach the file
//   WriteNew(piece, weight, folder, error)
//                                      writes "<root name>.json" into folder (made if
//                                      missing), or "<root name> 2.json", " 3", ... when
//                                      taken: an earlier export is never overwritten.
//                                      The file written, or empty with `error` set.
#include <string>

#include <nlohmann/json.hpp>

class Tetrimo;

class TetrimoTemplateWriter {
public:
    static nlohmann::ordered_json ToJson(const Tetrimo& piece, int weight);
    static std::string WriteNew(const Tetrimo& piece, int weight, const std::string& folder, std::string& error);
};
