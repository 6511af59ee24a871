// The loading overlay, the skeleton cache, sounds and the list of downloaded images.
#include <filesystem>

#include "AppTest.h"
#include "app/LoadingLayer.h"
#include "app/bridge/Natives.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace orvell::test {
namespace {

// Puts the sheets of the loading picture and of the menu in place and then launches, so each test
// starts on the logo screen with a menu load that can succeed. The sheets for play are left to the
// tests that want them, since a missing sheet is what keeps a load from finishing. The tests ask
// the overlay for a scene, step the clock and look at which screen is shown.
class LoadingTest : public AppTest {
protected:
    LoadingTest() {
        writeSheet("common", {{.name = "common/loading.webp"}});
        writeSheets({"bg", "menu", "shop"});
        launch();
    }

    /// Each has one frame, named after it.
    void writeSheets(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            writeSheet(name, {{.name = name, .size = {4, 4}}});
        }
    }

    // The overlay belongs to the manager, so it can be reached only after a launch.
    static LoadingLayer& overlay() { return *appManager().m_loadingLayer; }
};

TEST_F(LoadingTest, CoversTheScreenUntilTheNextOneIsLoaded) {
    const RefPtr<FakeScreen> logo = &screen();
    overlay().loadScene(logo, LOADING_MENU);
    // Asking twice for the same screen must not stack a second overlay: the size below stays 1.
    overlay().loadScene(logo, LOADING_MENU);
    EXPECT_EQ(logo->layerStack().size(), 1u);
    // The covered screen must not react to touches while the load runs.
    EXPECT_FALSE(logo->m_pTouchListener->isEnabled());

    stepSeconds(1);
    EXPECT_EQ(screen().name, "menu");
    EXPECT_NE(spriteFrameCache().find("shop"), nullptr);
    EXPECT_EQ(overlay().parent(), nullptr);
}

TEST_F(LoadingTest, GivesUpAfterAMinuteAndCanBeAskedAgain) {
    // "cross" is missing on purpose, so the load for play cannot finish.
    writeSheets({"game", "gameui", "ball"});
    overlay().loadScene(&screen(), LOADING_PLAY);
    stepSeconds(59);
    EXPECT_FALSE(screen().m_pTouchListener->isEnabled());
    // This passes the minute, at 61 seconds. The old screen stays and gets its touches back.
    stepSeconds(2);
    EXPECT_EQ(screen().name, "logo");
    EXPECT_TRUE(screen().m_pTouchListener->isEnabled());

    writeSheets({"cross"});
    // With the last sheet in place the same request succeeds, so the overlay kept nothing of the
    // attempt it gave up.
    overlay().loadScene(&screen(), LOADING_PLAY);
    stepSeconds(1);
    EXPECT_EQ(screen().name, "play");
}

TEST_F(LoadingTest, AnInvitationOvertakesALoadWithoutMixingUpItsSheets) {
    writeSheets({"game", "gameui", "ball", "cross"});
    appManager().setMainLayer(&screen());
    overlay().loadScene(&screen(), LOADING_PLAY);
    // The invitation arrives while the load for play is under way, and its menu has to win.
    deliver("googleinviteed", "");

    stepSeconds(1);
    EXPECT_EQ(screen().name, "menu");
    EXPECT_EQ(host.callsTo("hideAd").size(), 1u);
    // Each sheet has a picture of its own, so seven names must lead to seven textures. A sheet
    // paired with the picture of the other load would make the set smaller.
    std::set<Texture*> textures;
    for (const char* name : {"bg", "menu", "shop", "game", "gameui", "ball", "cross"}) {
        ASSERT_NE(spriteFrameCache().find(name), nullptr) << name;
        textures.insert(spriteFrameCache().find(name)->texture());
    }
    EXPECT_EQ(textures.size(), 7u);
}

TEST_F(LoadingTest, StillWorksAfterTheCoveredScreenWasReplaced) {
    overlay().loadScene(&screen(), LOADING_MENU);
    // The scene is replaced behind the overlay's back, in the middle of its load. It must not stay
    // tied to the screen that went away.
    director().runScene(makeScene(screens().consent));
    step();

    overlay().loadScene(&screen(), LOADING_MENU);
    stepSeconds(1);
    EXPECT_EQ(screen().name, "menu");
}

using ResourcesTest = AppTest;

TEST_F(ResourcesTest, ASkeletonIsReadOnceAndOutlivesTheCache) {
    writePicture("ring.webp", solidBitmap(40, 40, kRed));
    resources().write("ring.atlas", R"({"image": "ring.webp", "regions": {"ring": [0, 0, 40, 40]}})");
    resources().write("ring.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "ring", "bone": "root", "attachment": "ring"}],
        "skins": {"default": {"ring": {}}}, "animations": {"boom": {"duration": 0.5}}})");
    launch();
    const auto create = [] { return appManager().createWithFile("ring.json", "ring.atlas"); };
    show(create(), {100, 100});

    // The file is spoilt after the first read, so the second create() can only succeed from the
    // cache.
    resources().write("ring.json", "damaged");
    EXPECT_EQ(create()->durationOf("boom"), 0.5f);
    appManager().cleanupCache();
    // Read again, and unreadable now: a node that shows nothing.
    EXPECT_FALSE(show(create(), {300, 300})->setAnimation("boom", false));
    step();
    // The node made before the cache was emptied still draws, so it holds on to the skeleton data
    // itself.
    EXPECT_THAT(pixelAt({100, 100}), looksLike(kRed));
    EXPECT_THAT(pixelAt({300, 300}), looksLike(kSolidBlack));
}

TEST_F(ResourcesTest, EffectsObeyTheListTheSettingAndTheirCoolDown) {
    resources().write("mfx/a.wav", silentWave());
    // Both names lead to the same file, so a difference in cool-down can only come from the name.
    writeDictionary("raw/SoundEffects.plist", {{"BTN_CLICK", "a.wav"}, {"SND_GAME_BLOCK_REMOVE", "a.wav"}});
    launch();
    const auto plays = [](const char* name) { return appManager().playSoundEffect(name) != 0; };

    EXPECT_FALSE(plays("UNKNOWN"));
    EXPECT_TRUE(plays("BTN_CLICK") && plays("BTN_CLICK"));
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE"));
    // The block sound is still refused after 1.1 seconds and plays again at 1.2. The click has no
    // such wait.
    stepSeconds(1.1f);
    EXPECT_FALSE(plays("SND_GAME_BLOCK_REMOVE"));
    stepSeconds(0.1f);
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE"));

    appManager().setSoundOn(false);
    EXPECT_FALSE(plays("BTN_CLICK"));
    // The setting must be stored, as a relaunch does not turn the sound on again.
    launch();
    EXPECT_FALSE(plays("BTN_CLICK"));
}

TEST_F(ResourcesTest, MusicComesBackFromTheBackgroundWhenTheHostSaysSo) {
    resources().write("mfx/1.wav", silentWave());
    launch();
    const AudioEngine& audio = *appManager().m_pAudioEngine;
    appManager().playBackgroundTrack(kMusicTrack);
    EXPECT_TRUE(audio.isMusicPlaying());

    GameApp::instance()->onEnterBackground();
    GameApp::instance()->onEnterForeground();
    // Coming to the foreground is not enough: the music waits for the host's own call.
    EXPECT_FALSE(audio.isMusicPlaying());
    natives::NativeSetSoundResume();
    EXPECT_TRUE(audio.isMusicPlaying());

    appManager().setMusicOn(false);
    // With the music switched off, asking for a track starts nothing.
    appManager().playBackgroundTrack(kMusicTrack);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(ResourcesTest, OnlyRecordedImagesInTheWritableFolderAreDeleted) {
    launch();
    const TempDir outside;
    const std::string victim = outside.write("victim.png", "x");
    for (const char* name : {"a.png", "b.png", "kept.png"}) {
        writable().write(name, "x");
    }
    appManager().addDownImgFiles("a.png");
    appManager().addDownImgFiles("b.png");
    // Two names of five characters and a separator after each make 12 bytes. The first byte shows
    // that the list is XORed with 181 on disk.
    EXPECT_EQ(writable().read("kdownlist.lst").size(), 12u);
    EXPECT_EQ(static_cast<unsigned char>(writable().read("kdownlist.lst")[0]), 'a' ^ 181);
    // This relative path climbs out of the writable folder and must not lead to the file outside.
    appManager().addDownImgFiles(std::filesystem::relative(victim, writable().path()));
    // The comma separates names in the list, so this one would read back as two and take kept.png
    // with it.
    appManager().addDownImgFiles("c,kept.png");

    appManager().checkDownImgFiles();
    // The list goes together with the images it recorded.
    EXPECT_FALSE(writable().has("a.png") || writable().has("b.png") || writable().has("kdownlist.lst"));
    EXPECT_TRUE(writable().has("kept.png"));
    EXPECT_TRUE(outside.has("victim.png"));
}

}  // namespace
}  // namespace orvell::test
