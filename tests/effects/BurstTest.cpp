// The bursts of a clear: one piece per cleared cell, thrown sideways and up,
// spinning and shrinking until its effect time passes 0.75.
#include <algorithm>
#include <cmath>

#include "EffectsScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
using Burst = EffectsScene;

Vector3 PositionOf(GameObject* go) { return go->transform()->position(); }

float TemplateScale() { return Resources::Load<GameObject>("CandyBaoZha")->transform()->localScale.x; }

size_t BurstsKept() { return World::RecycledCount(Resources::Load<GameObject>("CandyBaoZha")); }

// A copy's whole tree as a dump lists it, with each object's place and
// whether its sprites draw, and after what.
std::string TreeText(GameObject* go, const SpriteRenderer* older) {
    std::string text = go->name + (go->activeInHierarchy() ? " on " : " off ") + EffectSettings(go);
    Transform* t = go->transform();
    for (float v : {t->position().x, t->position().y, t->localScale.x, t->localScale.y, t->localRotation})
        text += " " + std::to_string(v);
    if (auto* sr = go->GetComponent<SpriteRenderer>())
        text += std::string(sr->isVisible() ? " shown" : " hidden") + (sr->creationOrder() > older->creationOrder() ? " later" : " earlier");
    for (Transform* child : t->Children()) text += " [" + TreeText(child->gameObject(), older) + "]";
    return text;
}

TEST_F(Burst, EveryCellOfEveryClearedLineBurstsFromWhereItWas) {
    FillRow(2);
    FillColumn(5);
    cell(2, 0).graphicWhenFilled->sprite = SpriteAsset("Sprites/block_red");
    grid().CleanCompletedRowsAndColumns();
    ASSERT_EQ(Bursts().size(), 16u);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(BurstsAt(cell(2, c).transform()->position()), c == 5 ? 2 : 1) << "row 2, column " << c;
    for (int r = 0; r < 8; ++r)
        if (r != 2) {
            EXPECT_EQ(BurstsAt(cell(r, 5).transform()->position()), 1) << "row " << r << ", column 5";
        }

    // A burst shows the block its cell had; it flies over the board.
    int red = 0;
    for (GameObject* b : Bursts()) {
        red += EffectSprite(b) == SpriteAsset("Sprites/block_red");
        EXPECT_GT(EffectRenderer(b)->sortingOrder, cell(2, 0).graphicWhenFilled->sortingOrder + 10);
    }
    EXPECT_EQ(red, 1);
}

TEST_F(Burst, SideComesFromOneGeneratorPushThenLiftFromTheOther) {
    grid().r = SystemRandom(101);
    grid().rd = SystemRandom(202);
    SystemRandom sides(101), amounts(202);
    FillRow(4);
    grid().CleanCompletedRowsAndColumns();
    std::vector<GameObject*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 8u);
    // Started column by column, so ordered by x.
    std::sort(bursts.begin(), bursts.end(), [](GameObject* a, GameObject* b) { return PositionOf(a).x < PositionOf(b).x; });
    bool sawLeft = false, sawRight = false;
    for (GameObject* b : bursts) {
        int s = sides.Next(0, 2) == 0 ? -1 : 1;
        int k = amounts.Next(6, 11);
        int l = amounts.Next(3, 7);
        Rigidbody2D* body = EffectBody(b);
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass, 2.4f);
        EXPECT_FLOAT_EQ(body->gravityScale, 3.4f);
        Vector2 v = body->velocity();
        EXPECT_NEAR(v.x, s * k / 2.4f, 1e-4);
        EXPECT_NEAR(v.y, (l + 17) / 2.4f, 1e-4);
        // It spins against the side it flies to.
        EXPECT_NEAR(b->transform()->localRotation, -s * 5.0f, 1e-3);
        (s < 0 ? sawLeft : sawRight) = true;
    }
    EXPECT_TRUE(sawLeft && sawRight);
}

TEST_F(Burst, FliesUpAndSidewaysThenFalls) {
    FillRow(0);
    grid().CleanCompletedRowsAndColumns();
    GameObject* b = Bursts().front();
    Ref<GameObject> burst = b;
    Vector3 start = PositionOf(b);
    float side = EffectBody(b)->velocity().x;
    ASSERT_NE(side, 0);
    EXPECT_GT(EffectBody(b)->velocity().y, 0);
    Frames(10);
    EXPECT_GT(PositionOf(burst).y, start.y);
    EXPECT_GT((PositionOf(burst).x - start.x) * side, 0);
    Frames(30);
    EXPECT_LT(EffectBody(burst)->velocity().y, 0);
    EXPECT_GT((PositionOf(burst).x - start.x) * side, 0);
}

TEST_F(Burst, SpinsAndShrinksEachFrameAndIsDestroyedOnceItsTimePassesThreeQuarters) {
    ASSERT_EQ(EffectFrames(0.75f), 50);   // about 0.83 s at 60 frames a second
    FillRow(0);
    grid().CleanCompletedRowsAndColumns();
    std::vector<Ref<GameObject>> bursts;
    for (GameObject* b : Bursts()) bursts.push_back(b);
    Ref<GameObject> burst = bursts.front();
    Transform* tr = burst->transform();
    float spin = tr->localRotation;
    ASSERT_NEAR(std::fabs(spin), 5, 1e-3);
    float base = TemplateScale();
    EXPECT_NEAR(tr->localScale.x, base + 0.045f - 0.00175f, 1e-5);
    EXPECT_NEAR(tr->localScale.y, base + 0.045f - 0.00175f, 1e-5);
    EXPECT_EQ(tr->localScale.z, 0);

    // Called between frames, the first step ran at once; the next frame is
    // its first end of frame. The effect time stays at or below 0.4 for the
    // first 27 steps (26/66 at the 27th), then shrinks faster.
    for (int frame = 1; frame < 50; ++frame) {
        float scaleBefore = tr->localScale.x, rotationBefore = tr->localRotation;
        Frames(1);
        ASSERT_TRUE(burst) << "gone after " << frame << " frames";
        EXPECT_NEAR(tr->localRotation - rotationBefore, spin, 1e-3) << frame;
        EXPECT_NEAR(scaleBefore - tr->localScale.x, frame < 27 ? 0.00175f : 0.00278f, 1e-5) << frame;
        EXPECT_NEAR(tr->localScale.x, tr->localScale.y, 1e-6);
        EXPECT_EQ(tr->localScale.z, 0);
    }
    EXPECT_NEAR(tr->localRotation, spin * 50, 1e-2);                 // about 250 degrees
    EXPECT_NEAR(base + 0.045f - tr->localScale.x, 27 * 0.00175f + 23 * 0.00278f, 1e-4);   // about 0.11
    Frames(1);
    for (auto& b : bursts) EXPECT_FALSE(b);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(Burst, APauseHoldsItInTheAirWithoutTurningItInsideOut) {
    FillRow(3);
    grid().CleanCompletedRowsAndColumns();
    Frames(10);
    Ref<GameObject> burst = Bursts().front();
    Vector3 at = PositionOf(burst);
    Time::SetTimeScale(0);
    Frames(600);   // ten seconds on the pause screen
    ASSERT_TRUE(burst) << "its time stands still while paused";
    EXPECT_EQ(PositionOf(burst).y, at.y);
    EXPECT_GE(burst->transform()->localScale.x, 0);
    EXPECT_GE(burst->transform()->localScale.y, 0);
    Time::SetTimeScale(1);
    Frames(40);
    EXPECT_FALSE(burst);
}

// The same clear twice, with the generators at the same seeds: the second
// one's cell copies and bursts are the first one's, recycled, and nothing
// about them differs: the copies as drawn in the clear's frame, and the
// bursts in every frame of their flight (the block each shows, where it is,
// how it turns and shrinks, its body, its settings, that it draws over what
// came before).
TEST_F(Burst, AReusedBurstLooksAndFliesExactlyAsANewOne) {
    std::vector<std::string> copiesSeen;
    Frames(1);   // the board's cells start (their boxes switch off) before either clear
    auto flights = [&](size_t& keptAfterClear) {
        grid().r = SystemRandom(101);
        grid().rd = SystemRandom(202);
        FillRow(4);
        cell(4, 2).graphicWhenFilled->sprite = SpriteAsset("Sprites/block_red");
        GameObject* older = GameObject::Create("older");
        SpriteRenderer* olderSprite = older->AddComponent<SpriteRenderer>();
        olderSprite->sortingOrder = EffectRenderer(Resources::Load<GameObject>("CandyBaoZha"))->sortingOrder;
        grid().CleanCompletedRowsAndColumns();
        keptAfterClear = World::RecycledCount();
        for (int c = 0; c < 8; ++c) {
            const std::string copyName = cell(4, c).gameObject()->name + "(Clone)";
            World::ForEachObject([&](GameObject* g) {
                if (g->name == copyName) copiesSeen.push_back(TreeText(g, olderSprite));
            });
        }
        std::vector<Ref<GameObject>> bursts;
        for (GameObject* b : Bursts()) bursts.push_back(b);
        std::vector<std::vector<EffectFrame>> seen(bursts.size());
        for (int frame = 0; frame < 60; ++frame) {
            for (size_t i = 0; i < bursts.size(); ++i)
                if (bursts[i]) seen[i].push_back(EffectFrameOf(bursts[i], olderSprite));
            Frames(1);
        }
        DestroyImmediate(older);
        return seen;
    };
    size_t keptBefore = 0, keptBetween = 0;
    auto fresh = flights(keptBefore);
    ASSERT_EQ(keptBefore, 0u);
    ASSERT_EQ(BurstsKept(), 8u);
    ASSERT_EQ(World::RecycledCount(cell(4, 0).gameObject()), 1u) << "the cell's copy is kept too";
    ASSERT_EQ(World::RecycledCount(), 17u) << "and the score popup";
    auto reused = flights(keptBetween);
    EXPECT_EQ(keptBetween, 0u) << "all eight bursts and cell copies and the popup were taken back";
    EXPECT_EQ(World::RecycledCount(), 17u);
    ASSERT_EQ(copiesSeen.size(), 16u);
    for (size_t c = 0; c < 8; ++c) EXPECT_EQ(copiesSeen[8 + c], copiesSeen[c]) << "the copy of cell " << c;
    EXPECT_NE(copiesSeen[0].find(" later"), std::string::npos);
    ASSERT_EQ(fresh.size(), 8u);
    ASSERT_EQ(reused.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(reused[i].size(), fresh[i].size()) << "burst " << i << " lived as long";
        EXPECT_EQ(fresh[i].size(), 50u);
        for (size_t f = 0; f < fresh[i].size(); ++f) {
            EXPECT_TRUE(reused[i][f] == fresh[i][f]) << "burst " << i << ", frame " << f << ": "
                                                     << reused[i][f].settings << " / " << fresh[i][f].settings;
            EXPECT_TRUE(fresh[i][f].visible && fresh[i][f].drawnAfterOlderSprites);
        }
    }
    EXPECT_EQ(fresh[2][0].sprite, SpriteAsset("Sprites/block_red"));
}

// Three lines while the first one's bursts still fly, then four at once:
// more bursts than are kept, so some are made new, and all of them fly.
TEST_F(Burst, MoreBurstsThanAreKeptAreMadeNewAndAllFly) {
    FillRow(0);
    grid().CleanCompletedRowsAndColumns();
    Frames(20);
    FillRow(1);
    FillRow(2);
    grid().CleanCompletedRowsAndColumns();
    EXPECT_EQ(Bursts().size(), 24u);
    Frames(150);   // past the popup and the praise too
    ASSERT_TRUE(Bursts().empty());
    ASSERT_EQ(BurstsKept(), 24u);

    size_t objectsBefore = World::ObjectCount();
    for (int r = 3; r < 7; ++r) FillRow(r);
    grid().CleanCompletedRowsAndColumns();
    EXPECT_EQ(BurstsKept(), 0u);
    ASSERT_EQ(Bursts().size(), 32u);
    for (int r = 3; r < 7; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(BurstsAt(cell(r, c).transform()->position()), 1) << r << ", " << c;
    float scale = TemplateScale() + 0.045f - 0.00175f;
    for (GameObject* b : Bursts()) {
        Vector2 v = EffectBody(b)->velocity();
        EXPECT_FLOAT_EQ(EffectBody(b)->mass, 2.4f);
        EXPECT_TRUE(std::fabs(v.x) >= 6 / 2.4f - 1e-4f && std::fabs(v.x) <= 10 / 2.4f + 1e-4f) << v.x;
        EXPECT_TRUE(v.y >= 20 / 2.4f - 1e-4f && v.y <= 23 / 2.4f + 1e-4f) << v.y;
        EXPECT_TRUE(EffectRenderer(b)->isVisible());
        EXPECT_NE(EffectSprite(b), nullptr);
        EXPECT_NEAR(b->transform()->localScale.x, scale, 1e-6);
    }
    Frames(150);   // past the popup and the praise too
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(BurstsKept(), 32u);
    EXPECT_EQ(World::RecycledCount(), 32u + 7 * 8 + 3)
        << "and a copy of each cell of the seven lines, two popups (the first two clears' flew together) and a praise";
    EXPECT_EQ(World::ObjectCount(), objectsBefore);
}

TEST_F(Burst, LeavesTheBoardAlone) {
    FillRow(6);
    FillColumn(1);
    cell(0, 7).SetFilled(true);
    cell(3, 3).SetFilled(true);
    for (const char* name : {"CandyBaoZha", "df", "jili"}) ASSERT_NE(Resources::Load<GameObject>(name), nullptr);
    size_t objectsBefore = World::ObjectCount();
    grid().CleanCompletedRowsAndColumns();
    auto afterClear = grid().GetCurrentGridConfiguration();
    std::vector<Vector3> cellPositions;
    for (auto& c : grid().gridPieces) cellPositions.push_back(c->transform()->position());
    Frames(150);   // past the bursts, the popup and the praise
    auto later = grid().GetCurrentGridConfiguration();
    for (size_t i = 0; i < later.size(); ++i) {
        EXPECT_EQ(later[i].ActivationState(), afterClear[i].ActivationState()) << i;
        EXPECT_EQ(grid().gridPieces[i]->transform()->position().x, cellPositions[i].x) << i;
        EXPECT_EQ(grid().gridPieces[i]->transform()->position().y, cellPositions[i].y) << i;
    }
    EXPECT_TRUE(cell(0, 7).isFilled && cell(3, 3).isFilled);
    EXPECT_EQ(World::ObjectCount(), objectsBefore) << "every effect object destroys itself";
}
}  // namespace
