// Launch, background and exit; the settings file; languages; and the natives on any thread.
#include <ctime>
#include <thread>

#include "AppTest.h"
#include "app/Config.h"
#include "app/Language.h"
#include "app/bridge/Natives.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

using LifeCycleTest = AppTest;

// Each device code must yield both a folder and a text code, whatever its letter case and whether
// it uses '_' or '-'. "id" and "in_ID" share the folder "in". A Hant script or the hk region leads
// to zh_tw, while bare "zh" and "zh-Hans" give zh_cn. A language without texts of its own, such as
// nl_NL, ends in English.
TEST(LanguageTest, TheDeviceLanguagePicksFolderAndTexts) {
    const std::map<std::string, std::string> cases = {{"KO_kr", "kor k"},
                                                      {"ja", "ja j"},
                                                      {"id", "in in"},
                                                      {"in_ID", "in in"},
                                                      {"zh-Hant-TW", "zh_tw zh_tw"},
                                                      {"zh_hk", "zh_tw zh_tw"},
                                                      {"zh", "zh_cn zh_cn"},
                                                      {"zh-Hans", "zh_cn zh_cn"},
                                                      {"pt_BR", "pt pt"},
                                                      {"nl_NL", "en e"},
                                                      {"", "en e"}};
    for (const auto& [device, expected] : cases) {
        const Language language = languageOf(device);
        EXPECT_EQ(std::string(language.folderName) + " " + language.textCode, expected) << device;
    }
}

TEST_F(LifeCycleTest, LaunchLoadsTheDeviceLanguage) {
    // The reply has to be set before launch(), which reads the language. "de_AT" must lose its
    // region to reach the files ending in "de".
    host.replies["getLanguage"] = std::string("de_AT");
    writeDictionary("raw/gm_string_de.xml", {{"both", "erste|Zeile"}});
    // "both" stands in the two German files with different texts, so the expectations show that
    // gm_string_de.xml wins and this file only fills the gaps.
    writeDictionary("raw/string_de.xml", {{"both", "zweite"}, {"second", "nur hier"}});
    // This text is there to be ignored. English is no fallback for texts, although its image
    // folder stays on the search path.
    writeDictionary("raw/string_e.xml", {{"english", "only"}});
    launch();

    // ElementsAre fixes the order as well as the number of folders: the size folder, the device
    // language, then English.
    EXPECT_THAT(files::searchPaths(),
                ElementsAre(HasSubstr("gfx/game/small"), HasSubstr("gfx/game/de"), HasSubstr("gfx/game/en")));
    EXPECT_EQ(appManager().getstringDataStr("both"), "erste|Zeile");
    // The dictionary keeps '|' as the line separator, and only getMultilineText turns it into a
    // newline.
    EXPECT_EQ(appManager().getMultilineText("both"), "erste\nZeile");
    EXPECT_EQ(appManager().getstringDataStr("second"), "nur hier");
    EXPECT_EQ(appManager().getstringDataStr("english"), "");
}

// Only the Korean cases are stopped by a missing agreement, and that screen comes ahead of consent
// even when both are due. "fr" without an agreement goes straight to consent, and a player who
// needs neither sees the logo.
TEST_F(LifeCycleTest, TheFirstScreenFollowsLanguageAndConsent) {
    const struct {
        const char* language;
        bool agreed, consent;
        const char* first;
    } cases[] = {{"ko_KR", false, true, "agreement"},
                 {"ko_KR", true, true, "consent"},
                 {"ko_KR", true, false, "logo"},
                 {"fr", false, true, "consent"},
                 {"en", false, false, "logo"}};
    // setAgree needs a manager, so one launch comes before the loop. The flag must then outlast
    // the launch inside the loop, where it decides the first screen.
    launch();
    for (const auto& [language, agreed, consent, first] : cases) {
        appManager().setAgree(agreed);
        host.replies["getLanguage"] = std::string(language);
        needsConsent = consent;
        launch();
        EXPECT_EQ(screen().name, first) << language;
    }
}

TEST_F(LifeCycleTest, LaunchFitsTheScreenAndReadsTheStageCounts) {
    // The frame size must be known before launch(), which derives the scale factors and the
    // default alpha format from it. At 1080 by 2400 only the Y factor shrinks.
    director().view()->setFrameSize({1080, 2400});
    launch();
    EXPECT_FLOAT_EQ(appManager().m_scaleFactorX, 1);
    EXPECT_FLOAT_EQ(appManager().m_scaleFactorY, 0.8f);
    EXPECT_EQ(textureCache().defaultAlphaFormat(), PixelFormat::Rgba8888);
    EXPECT_EQ(appManager().m_singleStageCnt, kSingleStages);
    EXPECT_EQ(appManager().m_arcadeStageCnt, 3);
    EXPECT_EQ(appManager().m_multiStageCnt, 0);  // That table is missing.

    GameApp::instance()->onScreenSizeChanged(800, 480);
    // A size with a zero side is ignored, so the frame keeps the 800 by 480 of the call before.
    GameApp::instance()->onScreenSizeChanged(0, 100);
    EXPECT_EQ(director().view()->frameSize(), (Size{800, 480}));
    // The alpha format is looked at after a second launch, which now meets the small frame and
    // picks the 16-bit format.
    launch();
    EXPECT_EQ(textureCache().defaultAlphaFormat(), PixelFormat::Rgba4444);
}

TEST_F(LifeCycleTest, TheClockStartsAtLocalTimeAndStandsStillInTheBackground) {
    constexpr std::int64_t kZoneSeconds = 9 * 3600;
    // POSIX counts zone offsets westwards, so "EAST-9" lies nine hours ahead of UTC, matching
    // kZoneSeconds. tzset() makes the C library take up the new value, and both must precede the
    // launch that starts the clock.
    setenv("TZ", "EAST-9", 1);
    tzset();
    // The lower bound is taken before the launch and the upper one after it, so a second that
    // ticks over in between does no harm.
    const std::time_t before = std::time(nullptr);
    launch();
    const std::int64_t start = appManager().m_curTimeMs;
    EXPECT_GE(start / 1000, before + kZoneSeconds);
    EXPECT_LE(start / 1000, std::time(nullptr) + kZoneSeconds);

    step(60);
    GameApp::instance()->onEnterBackground();
    step(60);
    // Sixty steps of 16 ms make 960. The sixty taken in the background add nothing.
    EXPECT_EQ(appManager().m_curTimeMs - start, 960);
}

TEST_F(LifeCycleTest, TheMainLayerHearsOfPauses) {
    launch();
    GameApp& game = *GameApp::instance();
    // No main layer is set yet, so this pause reaches nobody, not even the screen on show.
    natives::NativeSetPause();
    EXPECT_EQ(screen().pauses, 0);

    appManager().setMainLayer(&screen());
    game.onEnterBackground();
    EXPECT_TRUE(director().isPaused());
    game.onEnterForeground();
    EXPECT_FALSE(director().isPaused());
    natives::NativeSetPause();
    // One pause came from entering the background and one from the native. The native took effect
    // without a step(), because it was called on the engine's own thread.
    EXPECT_EQ(screen().pauses, 2);
    EXPECT_EQ(screen().resumes, 1);
}

TEST_F(LifeCycleTest, ScreensLeaveWhileTheManagerStillExists) {
    struct Witness : Node {
        explicit Witness(std::vector<std::string>& order) : order(order) {}
        // The destructor notes whether the manager is still there at that moment, so a wrong order
        // of destruction shows up in the text itself.
        ~Witness() override { order.push_back(AppManager::existing() ? "screen" : "screen, too late"); }
        std::vector<std::string>& order;
    };
    // The screen and both release callbacks write here through references, so it has to live until
    // GameApp::destroy() has returned.
    std::vector<std::string> order;
    Screens table = fakeScreens();
    table.logo = [&] { return Scene::holding(makeAutoreleased<Witness>(order)); };
    table.releasePromotionManagers = [&] { order.push_back("promotion"); };
    table.releaseConsentManager = [&] { order.push_back("consent"); };
    GameApp::create(table).onLaunch();
    step();

    GameApp::destroy();
    EXPECT_THAT(order, ElementsAre("screen", "promotion", "consent"));
    // After the exit, asking for the shared manager must give null and not bring a new one to
    // life.
    EXPECT_EQ(AppManager::sharedAppManager(), nullptr);
}

TEST_F(LifeCycleTest, NativesWaitForLaunchAndAreDroppedAfterExit) {
    // The same calls are made twice: before the launch, when they have to wait, and after the
    // exit, when they have to vanish.
    const auto callNatives = [] {
        natives::NativeSetSoundMuteOn();
        natives::NativeSetSoundResume();
        natives::NativeSetPause();
        natives::NativeVideoSet(true);
        natives::NativeVideoReward(30);
        natives::NativeQvPlayGameMessageEnd(R"({"cmd": "gcminviteed"})");
    };
    // Creating the app without onLaunch() opens the gap in which natives can arrive while there is
    // no manager.
    GameApp& game = GameApp::create(fakeScreens());
    callNatives();
    natives::NativeSetCloudReset(true);
    EXPECT_EQ(AppManager::existing(), nullptr);
    game.onLaunch();
    step(3);
    // Mute was called before resume, so the sound is on only if the waiting calls run in the order
    // they came.
    EXPECT_TRUE(appManager().getSoundOn());
    EXPECT_EQ(appManager().m_pendingReward, 30);
    EXPECT_TRUE(appManager().m_bLoginInvited);

    GameApp::destroy();
    callNatives();
    launch();
    step(3);
    // A reward of 30 or an invitation here would mean that a call made between exit and launch had
    // leaked into the next run.
    EXPECT_EQ(appManager().m_pendingReward, 0);
    EXPECT_FALSE(appManager().m_bLoginInvited);
    // This flag was set before the first launch and must survive an exit and a relaunch, so it
    // cannot live in the manager.
    EXPECT_TRUE(natives::NativeGetCloudReset());
}

TEST_F(LifeCycleTest, NativesOfAnotherThreadRunOnTheEngines) {
    struct Screen final : RewardListener {
        void onChangeState(bool) override {}
        // The thread is recorded with the amount, to prove where the listener was called.
        void onReward(int amount) override { rewards.emplace_back(amount, std::this_thread::get_id()); }
        std::vector<std::pair<int, std::thread::id>> rewards;
    };
    launch();
    {
        Screen listener;
        appManager().m_rewardListener = &listener;
        std::thread([] {
            natives::NativeVideoReward(30);
            natives::NativeSetSoundMuteOn();
            natives::NativeGoEnd();
        }).join();
        // join() guarantees that the three natives have returned. The music is still on, so they
        // were only queued, and the next step() carries them out.
        EXPECT_TRUE(appManager().getMusicOn());

        step();
        EXPECT_THAT(listener.rewards, ElementsAre(std::pair(30, std::this_thread::get_id())));
        EXPECT_FALSE(appManager().getMusicOn());
        EXPECT_FALSE(appManager().m_bSoundOn);
        EXPECT_TRUE(director().hasEnded());
    }
    // The listener is gone by now, so rewards add up in m_pendingReward, 5 + 6 = 11, and nothing
    // may call into the dead object.
    natives::NativeVideoReward(5);
    natives::NativeVideoReward(6);
    EXPECT_EQ(appManager().m_pendingReward, 11);
}

TEST_F(LifeCycleTest, ThePackagedSettingsNameNoHost) {
    // This copies the settings file of the source tree into the test's resources, so that
    // loadConfig() reads the one that is packaged.
    resources().write("raw/settings.json", files::read(ORVELL_SOURCE_DIR "/assets/settings.json").value());
    ASSERT_EQ(loadConfig(), std::nullopt);
    EXPECT_EQ(config().rewardHost + config().consentHost + config().billingLogHost + config().moreGamesUrl,
              "");
    EXPECT_EQ(config().jsonCipherKey.size(), 16u);
}

TEST_F(LifeCycleTest, OverridesApplyMemberByMemberOrNotAtAll) {
    const auto saveKey = config().saveKey;
    // 4294967295 is the largest unsigned 32-bit number, so a reader that went through a signed int
    // would reject or change it.
    EXPECT_EQ(overrideConfig(R"({"rewardHost": "example.test", "textureKey": [1, 2, 3, 4294967295]})"),
              std::nullopt);
    EXPECT_EQ(config().textureKey[3], 4294967295u);
    EXPECT_EQ(config().saveKey, saveKey);
    EXPECT_EQ(webServiceUrl(config().rewardHost, "/a"), "http://example.test:33364/a");

    // Each key is a faulty member, and each value is a word the error has to mention: the misspelt
    // name, the member with the wrong type or length, the limit of 255, or JSON itself.
    const std::map<std::string, std::string> faults = {{R"("rewardHots": "x")", "rewardHots"},
                                                       {R"("socialUrl": 3)", "socialUrl"},
                                                       {R"("saveKey": [1, 2])", "saveKey"},
                                                       {R"("saveKey": [1, 2, 256])", "255"},
                                                       {"oops", "JSON"}};
    for (const auto& [member, mention] : faults) {
        // The valid consentHost stands ahead of the fault, so an override that applied members
        // while reading would leave "x" behind.
        EXPECT_THAT(overrideConfig(R"({"consentHost": "x", )" + member + "}"), Optional(HasSubstr(mention)));
        EXPECT_EQ(config().consentHost, "");
    }
}

}  // namespace
}  // namespace orvell::test
