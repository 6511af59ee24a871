// The packaged resources as a whole: nothing that the game names is missing.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/Language.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// What was built is held against what the sources ask for: pictures and texts are looked up among
// the baked resources, while the code and the list of translations come from the project.
const fs::path kBaked = ORVELL_BUILD_DIR "/assets";
const fs::path kProject = ORVELL_SOURCE_DIR;

/// The files below `folder` that have one of the extensions. Finding none is a failure.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::set<fs::path>& extensions) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension includes its dot and is only the last one: "a.pvr.ccz" counts as ".ccz".
        if (extensions.contains(entry.path().extension())) found.push_back(entry.path());
    }
    // EXPECT, because ASSERT cannot be used in a function that returns a value. Without this check
    // a moved folder's empty list would let the loops over it pass without testing anything.
    // `extensions` needs at least one element for the message.
    EXPECT_THAT(found, testing::Not(IsEmpty())) << "no " << *extensions.begin() << " below " << folder;
    return found;
}

// A list that cannot be loaded gives an empty set, so the caller reports its keys as missing and
// goes on to the next list.
std::set<std::string> keysOf(const fs::path& propertyList) {
    std::set<std::string> keys;
    const Property texts = Property::load(propertyList).value_or(Property());
    for (const PropertyEntry& entry : texts.entries()) {
        keys.insert(entry.key);
    }
    return keys;
}

class BakedResourcesTest : public EngineTest {
protected:
    BakedResourcesTest() { useBakedResources(); }
};

TEST_F(BakedResourcesTest, EveryCountryHasAFlag) {
    EXPECT_EQ(filesBelow(kBaked / "gfx/game/small/country", {".webp"}).size(), 249u + 1) << "with none.webp";
}

TEST_F(BakedResourcesTest, TheFontsHaveTheirCharacters) {
    std::string printable;
    // Covers the 95 printable ASCII characters, from 32 to 126. The end lies below the largest
    // char, so the counter cannot overflow.
    for (char letter = ' '; letter <= '~'; ++letter) {
        printable += letter;
    }
    for (const auto& [font, letters] :
         {std::pair<std::string, std::string>("num1.fnt", "0123456789,+-"), {"qvarial.fnt", printable}}) {
        for (const char letter : letters) {
            // One label for each character, so that a missing one shows as a width of 0 and is not
            // hidden by the width of its neighbours.
            const BitmapLabel* label = BitmapLabel::create(kBaked / "gfx/game/small/fonts" / font, {letter});
            ASSERT_NE(label, nullptr) << font;
            EXPECT_GT(label->contentSize().width, 0) << font << " lacks " << letter;
        }
    }
}

/// The names in the code of `folder` that are neither a loose file nor a frame of a loaded sheet.
std::vector<std::string> picturesMissingIn(const std::string& folder) {
    // Matches a quoted name of exactly one folder and one file, such as "menu/play.webp". Longer
    // paths do not match, and neither do patterns like "cross/cross_%d.webp", since % is not a
    // word character; the stage tables' test looks those up with their numbers filled in.
    const std::regex pictureName(R"re("(\w+/\w+\.(webp|png|fnt))")re");
    std::vector<std::string> missing;
    for (const fs::path& file : filesBelow(kProject / "src" / folder, {".cpp", ".h"})) {
        std::istringstream code(files::read(file).value());
        for (std::string line; std::getline(code, line);) {
            // A match needs both a quote and a slash, so this spares most lines the much slower
            // regular expression without losing a name.
            if (line.find('"') == line.npos || line.find('/') == line.npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pictureName), end; match != end;
                 ++match) {
                // Group 1 is the name without its quotes.
                const std::string name = (*match)[1];
                // A name is listed once for each place that uses it.
                if (!spriteFrameCache().find(name) && !files::resourceExists(name)) missing.push_back(name);
            }
        }
    }
    return missing;
}

TEST_F(BakedResourcesTest, EveryPictureThatTheCodeNamesIsLoadedWhereItIsUsed) {
    // The code names its pictures, and this test its sheets, without these leading folders.
    files::addSearchPath("gfx/game/small");
    files::addSearchPath("gfx/game/en");
    // In the order in which a player meets them; sheets are never unloaded.
    const struct {
        // These are loaded before the folders of the same phase are searched, and they stay for
        // the later phases. A picture that src/frontend/launch takes from the menu sheet is
        // therefore missing in the second phase, although the third, which searches all of
        // src/frontend, would find it.
        std::vector<std::string> sheets;
        std::vector<std::string> folders;
    } phases[] = {
        {{"common", "nopolygon", "lang"}, {"toolkit", "app", "host"}},
        {{"agree", "logo"}, {"frontend/launch"}},
        {{"bg", "menu", "shop"}, {"frontend"}},
        {{"game", "gameui", "ball", "cross"}, {"gameplay", "play"}},
    };
    for (const auto& [sheets, folders] : phases) {
        for (const std::string& sheet : sheets) {
            // Stops here, as a missing sheet would otherwise be reported again for each of its
            // pictures.
            ASSERT_TRUE(spriteFrameCache().addSheet(sheet + ".plist")) << sheet;
        }
        for (const std::string& folder : folders) {
            EXPECT_THAT(picturesMissingIn(folder), IsEmpty()) << folder;
        }
    }
}

/// What the game picks on a device in each language that there is a translation for.
std::vector<Language> translatedLanguages() {
    std::vector<Language> languages;
    for (const fs::path& table : filesBelow(kProject / "assets/texts", {".json"})) {
        std::string code = table.stem();
        // The tables' names have a hyphen where languageOf() is given an underscore: "xx-YY" is
        // passed on as "xx_YY".
        std::ranges::replace(code, '-', '_');
        // agreement.json lies among the translations but is not named after a language.
        if (code != "agreement") languages.push_back(languageOf(code));
    }
    return languages;
}

TEST_F(BakedResourcesTest, EveryLanguageHasEveryTextThatTheScreensLookUp) {
    const std::set<std::string> wanted = {"blank",
                                          "gamegiveup",
                                          "gameprotocolversionerror",
                                          "gameretry",
                                          "giftreceived",
                                          "menu_continue_arcade2",
                                          "movie_ads",
                                          "multi_retry_quest",
                                          "no_reward_error",
                                          "noruby",
                                          "oppout",
                                          "pausegametimeerror",
                                          "pingerror",
                                          "playerme",
                                          "playgameerror",
                                          "quitMessage",
                                          "reviewpop",
                                          "roomdisconnected",
                                          "savedask",
                                          "tip1",
                                          "tip2"};
    // A set, so that two tables for which the game picks the same folder count once and the total
    // below falls short.
    std::set<std::string> folders;
    for (const Language& language : translatedLanguages()) {
        SCOPED_TRACE(language.folderName);
        std::set<std::string> keys = keysOf(language.textFile("string"));
        // The two tables count as one here: a wanted text may stand in either.
        keys.merge(keysOf(language.textFile("gm_string")));
        EXPECT_THAT(keys, testing::IsSupersetOf(wanted));
        EXPECT_TRUE(files::resourceExists(language.folder() + "/lang.plist"));
        folders.insert(language.folder());
    }
    EXPECT_EQ(folders.size(), 16u) << "the game never picks one of the translations";
}

TEST_F(BakedResourcesTest, EveryMessageFitsItsPlaceInEveryLanguage) {
    constexpr float kFontSize = 28;
    const Size popup{406, 160};
    // The texts that are not shown in a popup, with the room that they have instead.
    const std::map<std::string, Size> elsewhere = {
        {"tip1", {460, 90}}, {"tip2", {460, 90}}, {"menu_continue_arcade2", {500, 45}}};
    for (const Language& language : translatedLanguages()) {
        for (const std::string table : {"gm_string", "string"}) {
            // Unlike keysOf(), this throws if a table cannot be loaded, so an absent table cannot
            // pass as one whose texts all fit.
            const Property texts = Property::load(language.textFile(table)).value();
            for (const auto& [key, value] : texts.entries()) {
                const Size room = elsewhere.contains(key) ? elsewhere.at(key) : popup;
                std::string text = value.text();
                // The texts mark a line break with '|', so "a|b" has to be measured as two lines.
                std::ranges::replace(text, '|', '\n');
                // The width is fixed and the height left open, so the label is as tall as its
                // wrapped lines need. A popup text that wraps to more than 160 fails, as does a
                // tip above 90.
                EXPECT_LE(SystemLabel::create(text, kFontSize, {room.width, 0})->contentSize().height,
                          room.height)
                    << key << " in " << language.folderName;
            }
        }
    }
}

TEST_F(BakedResourcesTest, BothPanelsOfTheAgreementBeginWithText) {
    // One key for each panel's first text; the list may hold more.
    EXPECT_THAT(keysOf("raw/agree_k.xml"), testing::IsSupersetOf({"agree_cotent_0", "agree_cotent_100"}));
}

}  // namespace
}  // namespace orvell::test
