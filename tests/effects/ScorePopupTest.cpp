// The score popup that rises from the last placed piece and fades, and the
// praise that follows it a second later from the middle of the screen.
#include "EffectsScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
using ScorePopup = EffectsScene;

// The expected picture when no line count picks another one, read from the "df" template itself;
// passing true lets the search reach a renderer on an inactive child as well.
Sprite* PopupOwnSprite() {
    return Resources::Load<GameObject>("df")->GetComponentInChildren<SpriteRenderer>(true)->sprite.get();
}

// One row per line count: the count passed to the routine and the sprites that must come out of
// it.
struct ChoiceCase {
    int xiaochuCount;
    const char* popupSprite;    // null: the resource's own
    const char* praiseSprite;   // null: no praise at all
};

// The cases run one after another in the same scene, so each must have left the screen before the
// next starts: the size checks expect exactly one popup.
TEST_F(ScorePopup, TheNumberOfLinesChoosesTheSprites) {
    const ChoiceCase cases[] = {
        {0, nullptr, nullptr},   // five or more lines
        {1, "Sprites/score_10", nullptr},
        {2, "Sprites/score_20", "Sprites/praise_nice"},
        {3, "Sprites/score_30", "Sprites/praise_great"},
        {4, "Sprites/score_40", "Sprites/praise_perfect"},
    };
    // The row with no popup sprite is compared with this pointer; if it were null, an effect
    // without a sprite would match it.
    ASSERT_NE(PopupOwnSprite(), nullptr);
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.xiaochuCount);
        // The routine is started directly, with no line filled on the board. Its first step runs
        // inside StartCoroutine, so the popup and the still hidden praise can be checked before a
        // frame has passed.
        grid().StartCoroutine(grid().Defenxialuo(c.xiaochuCount));
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_EQ(EffectSprite(Popups()[0]), c.popupSprite ? SpriteAsset(c.popupSprite) : PopupOwnSprite());
        ASSERT_EQ(Praises().size(), c.praiseSprite ? 1u : 0u);
        if (c.praiseSprite) {
            EXPECT_FALSE(Praises()[0]->activeSelf());
            EXPECT_EQ(EffectSprite(Praises()[0]), SpriteAsset(c.praiseSprite));
        }
        // Sixty frames make the one second after which the praise is switched on; it must be the
        // same single object with the same sprite.
        Frames(60);
        if (c.praiseSprite) {
            ASSERT_EQ(Praises().size(), 1u);
            EXPECT_TRUE(Praises()[0]->activeSelf());
            EXPECT_EQ(EffectSprite(Praises()[0]), SpriteAsset(c.praiseSprite));
        }
        // With the 60 frames above this makes 160, more than the praise needs: 60 hidden and 85
        // more until it is gone, 145 in all.
        Frames(100);
        EXPECT_TRUE(Popups().empty() && Praises().empty());
    }
}

TEST_F(ScorePopup, RisesFromTheFirstBlockOfTheLastPlacedPieceAndFadesForHalfItsTime) {
    // Row 3 lacks only column 6, so the single block completes exactly one line, which means the
    // "score_10" sprite and no praise.
    for (int c = 0; c < 8; ++c)
        if (c != 6) cell(3, c).SetFilled(true);
    Tetrimo* piece = Deal({"Square x1"})[0];
    // The offset tells the dropped position from the cell's centre: a popup placed at the centre
    // would miss by 0.07 and 0.05, far beyond the 1e-4 tolerance below.
    Vector3 drop = cell(3, 6).transform()->position() + Vector3(0.07f, -0.05f, 0);   // a little off the centre
    PutBlock0At(piece, drop);
    ASSERT_TRUE(piece->CanBeReleasedOverGrid());
    piece->PlaceOverGrid();
    grid().CleanCompletedRowsAndColumns();

    ASSERT_EQ(Popups().size(), 1u);
    Ref<GameObject> popup = Popups()[0];
    EXPECT_EQ(EffectSprite(popup), SpriteAsset("Sprites/score_10"));
    EXPECT_TRUE(Praises().empty());
    Vector3 at = popup->transform()->position();
    EXPECT_NEAR(at.x, drop.x, 1e-4);
    EXPECT_NEAR(at.y, drop.y, 1e-4);
    EXPECT_EQ(at.z, 0);
    // The popup stands exactly on the stored coordinates, hence no tolerance here, while the drop
    // point above is only matched closely.
    EXPECT_EQ(at.x, PlayerPrefs::GetFloat("defenX"));
    EXPECT_EQ(at.y, PlayerPrefs::GetFloat("defenY"));
    Rigidbody2D* body = EffectBody(popup);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 1.5f);
    EXPECT_FLOAT_EQ(body->gravityScale, 1.6f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-5);
    // A push of 8 on a mass of 1.5 gives about 5.33 units per second upwards. It is read before a
    // frame has run, while gravity has not yet slowed the body.
    EXPECT_NEAR(body->velocity().y, 8 / 1.5f, 1e-4);

    // The first step ran at once; each end of frame after it counts.
    SpriteRenderer* sr = EffectRenderer(popup);
    EXPECT_NEAR(sr->color.a, 0.99f, 1e-5);
    Color tint = sr->color;
    // Each frame takes 0.01 from the alpha, so with a life of 33 frames it goes from 0.99 to 0.67:
    // the popup is removed while still well visible.
    const int life = EffectFrames(0.5f);
    ASSERT_GE(life, 33);   // about 0.55 s
    for (int frame = 1; frame < life; ++frame) {
        float alphaBefore = sr->color.a;
        Frames(1);
        // The renderer is a raw pointer into the popup, so the loop must stop here if the popup is
        // gone, before the colour is read again.
        ASSERT_TRUE(popup) << "gone after " << frame << " frames";
        EXPECT_NEAR(alphaBefore - sr->color.a, 0.01f, 1e-5) << frame;
        EXPECT_EQ(sr->color.r, tint.r);
        EXPECT_EQ(sr->color.g, tint.g);
        EXPECT_EQ(sr->color.b, tint.b);
        // At 5.33 units per second, 10 frames cover about 0.89 before gravity takes its share, so
        // 0.3 leaves ample room.
        if (frame == 10) {
            EXPECT_GT(popup->transform()->position().y, at.y + 0.3f) << "it rises";
        }
    }
    Frames(1);
    EXPECT_FALSE(popup);
}

// One row and one column are two lines, the smallest clear in the table of the first test that
// brings praise.
TEST_F(ScorePopup, PraiseWaitsHiddenAtTheOriginForOneSecondThenRisesAndFades) {
    FillRow(1);
    FillColumn(6);
    grid().CleanCompletedRowsAndColumns();
    ASSERT_EQ(Praises().size(), 1u);
    Ref<GameObject> praise = Praises()[0];
    EXPECT_FALSE(praise->activeSelf());
    EXPECT_FALSE(EffectRenderer(praise)->isVisible());
    // The wait is pinned from both sides: still hidden after 59 frames, active after the sixtieth.
    Frames(59);
    ASSERT_TRUE(praise);
    EXPECT_FALSE(praise->activeSelf()) << "not before one second";
    Frames(1);
    ASSERT_TRUE(praise->activeSelf());
    // The exact zeros hold only because the position is read in the very frame the praise appears,
    // before its body has carried it upwards.
    Vector3 at = praise->transform()->position();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
    Rigidbody2D* body = EffectBody(praise);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 1.6f);
    EXPECT_FLOAT_EQ(body->gravityScale, 1.7f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-5);
    // A push of 11 on a mass of 1.6 gives 6.875 units per second.
    EXPECT_NEAR(body->velocity().y, 11 / 1.6f, 1e-4);

    // Its fade began in this frame's routine pass and stepped again after
    // this frame's end: drawn at 0.98 in this frame, at 0.96 in the next.
    SpriteRenderer* sr = EffectRenderer(praise);
    EXPECT_NEAR(sr->color.a, 0.96f, 1e-5);
    const int life = EffectFrames(1.3f);
    ASSERT_EQ(life, 86);   // about 1.43 s
    // The frame that switched the praise on already counts as the first of its 86, so 84 pass here
    // and the single frame after the loop removes it.
    for (int frame = 1; frame < life - 1; ++frame) {
        float alphaBefore = sr->color.a;
        Frames(1);
        ASSERT_TRUE(praise) << "gone after " << frame << " frames";
        // The step stays 0.02 even below zero: from 0.96 the alpha reaches 0 after 48 frames and
        // ends near -0.72 after 84. Clamping the colour at zero would fail this check.
        EXPECT_NEAR(alphaBefore - sr->color.a, 0.02f, 1e-5) << frame;
        if (frame == 10) {
            EXPECT_GT(praise->transform()->position().y, 0.5f) << "it rises";
        }
    }
    EXPECT_LE(sr->color.a, 0) << "fully transparent well before its end";
    Frames(1);
    EXPECT_FALSE(praise);
}

// Two clears of two lines one after the other: the second one's popup and
// praise are the first one's, taken back once they faded, and nothing about
// them differs in any frame of their lives (sprite, fade, where they rise,
// their bodies, their settings, that they draw over what came before).
TEST_F(ScorePopup, AReusedPopupAndPraiseLookAndRiseExactlyAsNewOnes) {
    GameObject* popupTemplate = Resources::Load<GameObject>("df");
    GameObject* praiseTemplate = Resources::Load<GameObject>("jili");
    // Plays one whole clear of two lines and records both effects frame by frame. The kept count
    // is taken first, before the clear can take anything back.
    auto lives = [&](size_t& keptBefore) {
        keptBefore = World::RecycledCount(popupTemplate) + World::RecycledCount(praiseTemplate);
        GameObject* older = GameObject::Create("older");
        SpriteRenderer* olderSprite = older->AddComponent<SpriteRenderer>();
        // With equal sorting orders something else must decide who is in front. In the second run
        // the reused popup was first made before this sprite, yet it must still be drawn after it.
        olderSprite->sortingOrder = EffectRenderer(popupTemplate)->sortingOrder;
        FillRow(1);
        FillColumn(6);
        grid().CleanCompletedRowsAndColumns();
        Ref<GameObject> popup = Popups().at(0), praise = Praises().at(0);
        std::vector<EffectFrame> popupSeen, praiseSeen;
        for (int frame = 0; frame < 160; ++frame) {
            // Recorded before the frame runs, so entry 0 is the state right after the clear; an
            // effect that is gone adds no more entries, which makes the list's length its life.
            if (popup) popupSeen.push_back(EffectFrameOf(popup, olderSprite));
            if (praise) praiseSeen.push_back(EffectFrameOf(praise, olderSprite));
            Frames(1);
        }
        EXPECT_FALSE(popup || praise);
        // Removed so that the second run starts from the same scene as the first.
        DestroyImmediate(older);
        return std::pair{popupSeen, praiseSeen};
    };
    size_t keptBefore = 0, keptBetween = 0;
    // The order matters: the first call must find nothing kept, or there would be no new objects
    // to compare the reused ones with.
    auto fresh = lives(keptBefore);
    auto reused = lives(keptBetween);
    EXPECT_EQ(keptBefore, 0u);
    EXPECT_EQ(keptBetween, 2u) << "the first clear's popup and praise were kept";
    EXPECT_EQ(World::RecycledCount(popupTemplate) + World::RecycledCount(praiseTemplate), 2u)
        << "and taken back by the second";
    ASSERT_EQ(fresh.first.size(), (size_t)EffectFrames(0.5f));
    // 60 hidden frames and 86 of fading, less the one in which both meet: 145 entries.
    ASSERT_EQ(fresh.second.size(), (size_t)(60 + EffectFrames(1.3f) - 1));
    for (auto [was, is, what] : {std::tuple{&fresh.first, &reused.first, "popup"},
                                 std::tuple{&fresh.second, &reused.second, "praise"}}) {
        ASSERT_EQ(is->size(), was->size()) << what << " lived as long";
        for (size_t f = 0; f < was->size(); ++f) {
            EXPECT_TRUE((*is)[f] == (*was)[f]) << what << ", frame " << f << ": " << (*is)[f].settings << " / "
                                               << (*was)[f].settings;
            EXPECT_TRUE((*was)[f].drawnAfterOlderSprites) << what << ", frame " << f;
        }
    }
    // Makes sure that the compared frames cover both the hidden wait and the visible rise.
    EXPECT_EQ(fresh.second.front().active, false);
    EXPECT_EQ(fresh.second.back().active, true);
}

// The effects' routines run on the board, so switching its object off freezes them where they are:
// no fade, no turn, no praise and no removal.
TEST_F(ScorePopup, EffectsBelongToTheBoardAndStopWithIt) {
    FillRow(5);
    FillColumn(2);
    grid().CleanCompletedRowsAndColumns();
    Frames(5);
    Ref<GameObject> popup = Popups().at(0), praise = Praises().at(0), burst = Bursts().at(0);
    grid().gameObject()->SetActive(false);
    float alpha = EffectRenderer(popup)->color.a;
    float turn = burst->transform()->localRotation;
    // Far longer than the popup's life and the praise's one-second wait, so a routine still
    // running would have changed or removed something by now.
    Frames(120);
    ASSERT_TRUE(popup && praise && burst);
    EXPECT_EQ(EffectRenderer(popup)->color.a, alpha);
    EXPECT_EQ(burst->transform()->localRotation, turn);
    EXPECT_FALSE(praise->activeSelf());
}

// With none of the three resources to be found, the clear must still empty the lines and add the
// points.
TEST_F(ScorePopup, MissingResourcesLeaveTheClearItselfWhole) {
    grid().burstResource = "NoSuchBurst";
    grid().scorePopupResource = "NoSuchPopup";
    grid().praiseResource = "NoSuchPraise";
    FillRow(0);
    FillColumn(0);
    grid().CleanCompletedRowsAndColumns();
    // Runs past the second after which praise would appear, so the later part of the routine is
    // covered too.
    Frames(90);
    EXPECT_TRUE(Bursts().empty() && Popups().empty() && Praises().empty());
    EXPECT_EQ(score(), 20);
    for (auto& c : grid().gridPieces) EXPECT_FALSE(c->isFilled);
}
}  // namespace
