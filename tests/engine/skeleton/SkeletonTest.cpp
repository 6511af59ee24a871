// Skeletons: poses on screen, the queue of animations, and files that break the format.
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;

// Describes a small two-bone skeleton, plays it through a node on screen and checks pixels,
// completion steps and the refusal of damaged files. The fixture writes the picture and atlas,
// then `load` writes the skeleton text to a file and reads it back, so a test can pass in changed
// text or another scale. Completed animations are noted with the step on which they ended, counted
// from the fixture's start.
constexpr std::string_view kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
  "slots": [{"name": "hub", "bone": "root", "attachment": "hub"}, {"name": "hand", "bone": "arm"}],
  "skins": {
    "default": {"hub": {"region": "square"}, "hand": {"region": "square", "color": "ff0000ff"}},
    "blue": {"hand": {"region": "square", "color": "0000ffff"}}
  },
  "animations": {
    "swing": {
      "duration": 1,
      "bones": {"root": {"rotation": [[0, 0], [1, 180]]}, "arm": {"scale": [[0, 1, 1, "step"], [1, 3, 3]]}},
      "slots": {"hand": {"attachment": [[0.25, "hand"]]}, "hub": {"color": [[0, "ffffffff"], [1, "ffffff00"]]}}
    },
    "slide": {"duration": 0.5, "bones": {"root": {"position": [[0, 0, 0, "in"], [0.5, 0, 200]]}}}
  }
})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // Picture and atlas must exist before `load` below reads them.
        writePicture("fx/parts.webp", solidBitmap(24, 24, kSolidWhite));
        resources().write("fx/parts.atlas",
                          R"({"image": "parts.webp", "regions": {"square": [2, 2, 20, 20]}})");
        m_node = show(SkeletonAnimation::create(load(kSkeleton)), {300, 300});
        m_node->setCompleteListener([this](const std::string& name) {
            m_completed.push_back(name + "@" + std::to_string(director().stepCount() - m_firstStep));
        });
    }

    SkeletonData* load(std::string_view skeleton, float scale = 1) {
        resources().write("fx/parts.json", skeleton);
        return SkeletonData::load("fx/parts.json", SkeletonAtlas::load("fx/parts.atlas"), scale);
    }

    SkeletonAnimation* m_node;
    // Initialised before the constructor's body runs, so the node's whole life is counted from
    // here.
    std::uint64_t m_firstStep = director().stepCount();
    std::vector<std::string> m_completed;
};

TEST_F(SkeletonTest, PosesFollowBonesKeysAndSkins) {
    m_node->setAnimation("swing", false);
    // The hand has no attachment until its key at 0.25 s.
    EXPECT_EQ(pixelAt({400, 300}), kSolidBlack);

    stepSeconds(0.5f);
    // Halfway to 180 degrees the arm points straight down, 100 below the root. The stepped scale
    // is still 1, so the hand ends at x 310; at 3 it would reach 330.
    EXPECT_EQ(pixelAt({300, 200}), kRed);
    EXPECT_EQ(pixelAt({315, 200}), kSolidBlack);
    EXPECT_TRUE(m_node->setSkin("blue"));
    EXPECT_EQ(pixelAt({300, 200}), kBlue);
    EXPECT_THAT(pixelAt({300, 300}), looksLike({128, 128, 128, 255}));

    stepSeconds(2);
    // Clearing keeps the last pose: the arm points left to (200, 300) and the hand, three times as
    // large, covers 170 to 230 across. Only the setup pose takes it away.
    m_node->clearTracks();
    EXPECT_EQ(pixelAt({175, 325}), kBlue);
    m_node->setToSetupPose();
    EXPECT_EQ(pixelAt({175, 325}), kSolidBlack);
    EXPECT_EQ(pixelAt({300, 300}), kSolidWhite);
}

TEST_F(SkeletonTest, CurvesAndTheDataScaleShapeAMove) {
    show(SkeletonAnimation::create(load(kSkeleton, 2)), {600, 300})->setAnimation("slide", false);
    stepSeconds(0.25f);
    // The scale doubles the move to 400 and the square to 40 by 40. Halfway in time the "in" curve
    // has covered a quarter, 100, so the square spans y 380 to 420; a straight move would be at
    // 500.
    EXPECT_EQ(pixelAt({615, 415}), kSolidWhite);
}

TEST_F(SkeletonTest, QueuedAnimationsWaitTheirTurnAndReportEachEnd) {
    EXPECT_FALSE(m_node->addAnimation("unknown", false));
    m_node->addAnimation("slide", true);
    step(45);
    m_node->addAnimation("swing", false, 0.5f);
    m_node->addAnimation("slide", false);
    step(300);
    // "slide" is in its second round when "swing" is queued, so that round ends at 60. The delay
    // adds 30 steps and "swing" lasts 60, giving 150; the last "slide" takes 30 more.
    EXPECT_THAT(m_completed, ElementsAre("slide@30", "slide@60", "swing@150", "slide@180"));
    EXPECT_FALSE(m_node->isPlaying());
}

TEST_F(SkeletonTest, AnAnimationSurvivesAMoveAndItsListenerMayRemoveTheNode) {
    const WeakPtr<Node> watcher = m_node;
    m_node->setAnimation("slide", true);
    m_node->setCompleteListener([this](const std::string&) { m_node->removeFromParent(); });
    step(10);
    {
        // Keeps the node alive while it has no parent. The block ends this hold, as otherwise the
        // node would outlive its removal by the listener.
        const RefPtr<Node> moving = m_node;
        m_node->removeFromParent();
        show(m_node);
    }
    // 35 steps in all pass the end at 30 only if the move didn't restart the animation; 25 alone
    // would fall short.
    step(25);
    EXPECT_EQ(watcher.get(), nullptr);
}

TEST_F(SkeletonTest, ABrokenFileGivesNoDataAndOneLogLine) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"({"region": "square"})", R"({"region": "circle"})"},
        {"[1, 180]", "[-1, 180]"},
        {"[1, 180]", "[1]"},
        {"[1, 180]", "[1, 1e30]"},
        {"ff0000ff", "red"},
        {R"("step")", R"("wobble")"},
        {R"([[0.25, "hand"]])", "7"},
        {"}\n}", ""},
    };
    for (const auto& [sound, broken] : damages) {
        std::string skeleton(kSkeleton);
        // Damages the first match in a fresh copy. A pattern that isn't found makes `replace`
        // throw, so the list must keep up with `kSkeleton`.
        EXPECT_EQ(load(skeleton.replace(skeleton.find(sound), sound.size(), broken)), nullptr) << broken;
    }
    EXPECT_THAT(logLines(), testing::AllOf(testing::SizeIs(std::size(damages)),
                                           testing::Each(testing::HasSubstr("fx/parts.json"))));

    // The region reaches from 2 to 32 in a picture 24 wide. It comes after the log check, which
    // expects one line for each damage and no more.
    resources().write("fx/wide.atlas", R"({"image": "parts.webp", "regions": {"square": [2, 2, 30, 20]}})");
    EXPECT_EQ(SkeletonAtlas::load("fx/wide.atlas"), nullptr);
}

}  // namespace
}  // namespace orvell::test
