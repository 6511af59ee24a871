// What the driver cannot see of the menu: how many nodes it keeps, and the attendance board.
#include "app/AppManager.h"
#include "app/GameApp.h"
#include "engine/render/TextureCache.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/promotion/CrossManager.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

// Counts the nodes that the menu keeps and checks what opening it does to the attendance board and
// to unpaid rewards. The fixture launches the application, loads the menu's sheets and takes ten
// steps; openMenu then replaces the running scene and lets half a second pass. The save and the
// application manager outlive a scene, so opening the menu again acts on what the last one left.
int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

class MenuSceneTest : public EngineTest {
protected:
    MenuSceneTest() {
        useBakedResources();
        GameApp::create({.releasePromotionManagers = &CrossManager::purgeCrossManager,
                         .releaseConsentManager = &GdprManager::purgeGdprManager})
            .onLaunch();
        textureCache().setDeterministic(true);
        appManager().loadResource(SHEETS_MENU);
        step(10);
    }
    ~MenuSceneTest() override { GameApp::destroy(); }

    void openMenu() {
        director().runScene(MenuScene::scene());
        stepSeconds(0.5f);
    }
};

TEST_F(MenuSceneTest, ItsSizeDependsNeitherOnTheStageCountNorOnHowFarItWasScrolled) {
    appManager().m_bLoginChecked = true;
    currentSave().setQuestIndex(0, 0, 500);
    appManager().m_singleStageCnt = 1000;
    openMenu();
    const int nodes = countNodes(*scene());

    appManager().m_singleStageCnt = 5000;
    openMenu();
    EXPECT_EQ(countNodes(*scene()), nodes);

    for (int fling = 0; fling < 10; ++fling) {
        press({700, 950});
        moveTo({700, 600});
        moveTo({700, 250});
        release({700, 250});
        stepSeconds(0.5f);
    }
    // Scrolling builds nodes faster than it drops them; ten seconds at rest bring the number back
    // down.
    EXPECT_GT(countNodes(*scene()), 2 * nodes);
    stepSeconds(10);
    EXPECT_LE(countNodes(*scene()), nodes);
}

TEST_F(MenuSceneTest, TheFirstMenuOfANewDayMarksTheBoardAndTheTwentyNinthDayStartsItOver) {
    constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
    AppManager& app = appManager();
    SaveInfoData& profile = *app.m_saveInfoData;
    // Noon of 10 March 2030: the days that follow are all in one month.
    std::int64_t now = 1'899'374'400;
    const auto openOnNextDay = [&](bool newProcess) {
        // The clock moves on by 86,400 seconds before the menu opens, so every call is a new day.
        app.setSvrTimeMs(now += kDaySeconds);
        app.m_bLoginChecked = !newProcess;
        openMenu();
    };
    openOnNextDay(true);
    // Set after the first opening, so that the next new launch makes it 28.
    profile.setAmount(kLoginDays, 27);

    openOnNextDay(true);
    // A new day in the same process adds nothing: the login was already checked, so the count
    // stays at 28.
    openOnNextDay(false);
    EXPECT_EQ(profile.getAmount(kLoginDays), 28);
    EXPECT_EQ(profile.getAmount(attendanceMark(27)), 1);

    openOnNextDay(true);
    // Marks count from 0: the 28th day is mark 27, and the 29th clears that mark and sets mark 0.
    EXPECT_EQ(profile.getAmount(attendanceMark(27)), 0);
    EXPECT_EQ(profile.getAmount(attendanceMark(0)), 1);
}

TEST_F(MenuSceneTest, AVideoRewardThatFoundNoScreenIsPaidOnce) {
    const int rubies = currentSave().getAmount(kRubies);
    appManager().onReward(45);
    openMenu();
    // The first opening pays the waiting 45 rubies; the second finds nothing left to pay.
    openMenu();
    EXPECT_EQ(currentSave().getAmount(kRubies), rubies + 45);
}

}  // namespace
}  // namespace orvell::test
