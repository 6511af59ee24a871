// The baked skeletons, as the engine plays them.
#include <set>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// One animation of one skeleton, with the skins to compare. The test gives each row a node of its
// own. A row without a third value is looked at once, in the skin "default".
struct Played {
    std::string skeleton;
    std::string animation;
    std::vector<std::string> skins = {"default"};
};

// Must stay above kPlayed, whose rows copy it: within one source file such objects are initialised
// in the order of their definitions.
const std::vector<std::string> kLanguageSkins = {"e", "k", "j"};
const Played kPlayed[] = {
    {"game_effect", "boom", {"blue", "green", "orange", "pink", "purple", "yellow", "white"}},
    {"game_effect",
     "item",
     {"item_return", "item_slow", "item_stop", "item_boom", "item_fireball", "item_magic", "item_arow"}},
    {"game_effect", "start", kLanguageSkins},
    {"game_effect", "boom_02"},
    {"game_effect", "ball_black"},
    {"game_effect", "hp2"},
    {"game_effect", "start_line"},
    {"game_effect", "point"},
    {"game_effect", "fireball_01"},
    {"game_effect", "arrow"},
    {"game_effect", "lighting_ball"},
    {"game_effect", "ballista_01"},
    {"ui_ef", "star"},
    {"ui_ef", "fail", kLanguageSkins},
    {"ui_ef", "lose", kLanguageSkins},
    {"ui_ef", "win_01", kLanguageSkins},
    {"ui_ef", "win_02"},
    {"ui_ef", "win_03"},
    {"tutorial", "tutorial_01"},
    {"tutorial", "tutorial_02"},
    {"reward", "animation"},
};

class BakedAnimations : public EngineTest {
protected:
    BakedAnimations() { useBakedResources(); }

    // The map owns the data and the caller only borrows it. A new name starts as a null entry, and
    // a load that yields null leaves it null, so the next call tries again.
    SkeletonData* skeleton(const std::string& name) {
        RefPtr<SkeletonData>& data = m_skeletons[name];
        if (!data) {
            data = SkeletonData::load("spine/" + name + ".json",
                                      SkeletonAtlas::load("spine/" + name + ".atlas"));
        }
        return data;
    }

    std::size_t fingerprint() {
        const Bitmap frame = capture();
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size()});
    }

private:
    std::map<std::string, RefPtr<SkeletonData>> m_skeletons;
};

TEST_F(BakedAnimations, EachOneThatTheGamePlaysMovesAndLooksDifferentInEachSkin) {
    const std::size_t emptyScreen = fingerprint();
    for (const Played& played : kPlayed) {
        SCOPED_TRACE(played.animation);
        ASSERT_TRUE(skeleton(played.skeleton));
        SkeletonAnimation* node = show(SkeletonAnimation::create(skeleton(played.skeleton)), {360, 640});
        // A set-up pose that draws something would pass for movement in the comparisons below.
        EXPECT_EQ(fingerprint(), emptyScreen) << "the set-up pose shows something";

        ASSERT_TRUE(node->setAnimation(played.animation, false));
        const float duration = node->durationOf(played.animation);
        node->update(0.3f * duration);
        // Holds the blank screen and the look at 30 % of the duration. The next update brings the
        // animation to 75 %, where each skin must add a new look: one that is blank, has not moved
        // since 30 % or repeats an earlier skin fails.
        std::set<std::size_t> looks = {emptyScreen, fingerprint()};
        node->update(0.45f * duration);
        for (const std::string& skin : played.skins) {
            EXPECT_TRUE(node->setSkin(skin)) << skin;
            EXPECT_TRUE(looks.insert(fingerprint()).second) << skin;
        }
        // The next row compares its set-up pose with the blank screen, so nothing of this one may
        // remain.
        node->removeFromParent();
    }
}

}  // namespace
}  // namespace orvell::test
