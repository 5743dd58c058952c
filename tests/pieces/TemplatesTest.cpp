// The nineteen piece templates: shaped as named, centred on their root, weighted to 80.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "../board/BoardScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider2D.h"
#include "pieces/TetrimoPiece.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
class Templates : public BoardScene {
protected:
    // The cells of a piece as (row from the top, column from the left).
    static std::set<std::pair<int, int>> Cells(Tetrimo* piece) {
        auto [min, max] = piece->GetMinAndMaxPoints([&] {
            std::vector<Transform*> t;
            for (auto& b : piece->tetrimoPieces) t.push_back(b->transform());
            return t;
        }());
        std::set<std::pair<int, int>> cells;
        for (auto& b : piece->tetrimoPieces) {
            Vector3 p = b->transform()->position();
            cells.insert({(int)std::lround((max.y - p.y) / 0.6f), (int)std::lround((p.x - min.x) / 0.6f)});
        }
        return cells;
    }
};

using Shape = std::set<std::pair<int, int>>;

Shape Bar(int n, bool horizontal) {
    Shape s;
    for (int i = 0; i < n; ++i) s.insert(horizontal ? std::pair{0, i} : std::pair{i, 0});
    return s;
}
Shape Square(int n) {
    Shape s;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) s.insert({r, c});
    return s;
}
// An L of arm n: the horizontal arm points right or left from the corner,
// the vertical arm up or down from it.
Shape Ell(int n, bool right, bool up) {
    Shape s;
    int column = right ? 0 : n - 1, row = up ? n - 1 : 0;
    for (int i = 0; i < n; ++i) {
        s.insert({i, column});
        s.insert({row, i});
    }
    return s;
}

TEST_F(Templates, EveryTemplateIsShapedAsItsNameSays) {
    const std::map<std::string, Shape> expected = {
        {"Horizontal x2", Bar(2, true)}, {"Horizontal x3", Bar(3, true)}, {"Horizontal x4", Bar(4, true)},
        {"Horizontal x5", Bar(5, true)}, {"Vertical x2", Bar(2, false)},  {"Vertical x3", Bar(3, false)},
        {"Vertical x4", Bar(4, false)},  {"Vertical x5", Bar(5, false)},  {"Square x1", Square(1)},
        {"Square x2", Square(2)},        {"Square x3", Square(3)},
        {"L Left - Down x2", Ell(2, false, false)},  {"L Left - Up x2", Ell(2, false, true)},
        {"L Right - Down x2", Ell(2, true, false)},  {"L Right - Up x2", Ell(2, true, true)},
        {"L Left - Down x3", Ell(3, false, false)},  {"L Left - Up x3", Ell(3, false, true)},
        {"L Right - Down x3", Ell(3, true, false)},  {"L Right - Up x3", Ell(3, true, true)},
    };
    int weights = 0;
    for (auto& [name, shape] : expected) {
        SCOPED_TRACE(name);
        Tetrimo* t = Template(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject()->name, name);
        EXPECT_GT(t->weight, 0);
        weights += t->weight;
        Tetrimo* piece = Instantiate(t);
        ASSERT_EQ(piece->tetrimoPieces.size(), shape.size());
        EXPECT_EQ(Cells(piece), shape);
        // Centred on the root as the piece generator leaves them.
        Vector3 centre = piece->FindCentroid([&] {
            std::vector<Transform*> v;
            for (auto& b : piece->tetrimoPieces) v.push_back(b->transform());
            return v;
        }());
        EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
        // Block 0 is the first block in board order: top row, leftmost.
        Vector3 first = piece->tetrimoPieces[0]->transform()->position();
        for (auto& b : piece->tetrimoPieces) {
            Vector3 p = b->transform()->position();
            EXPECT_TRUE(p.y < first.y - 1e-4f || (std::fabs(p.y - first.y) < 1e-4f && p.x >= first.x - 1e-4f));
            EXPECT_NE(b->coll.get(), nullptr);
            EXPECT_EQ(b->spriteRenderer()->sprite->resourcePath, "Sprites/piece1");
        }
        // The root box spans the outer edges of the blocks.
        auto* box = piece->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        int rows = 0, columns = 0;
        for (auto [r, c] : shape) rows = std::max(rows, r + 1), columns = std::max(columns, c + 1);
        EXPECT_NEAR(box->bounds().size.x, columns * 0.6f, 1e-3f);
        EXPECT_NEAR(box->bounds().size.y, rows * 0.6f, 1e-3f);
        EXPECT_NEAR(piece->tetrimoPieces[0]->GetColliderSize().x, 0.6f, 1e-3f);
        DestroyImmediate(piece->gameObject());
    }
    EXPECT_EQ(weights, 80);
}
}  // namespace
