// Every baked file is loaded the way the game loads it. A file that no loader here knows is a failure.
#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/BitmapLabel.h"
#include "gameplay/tables/StageData.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

namespace fs = std::filesystem;

// The test walks this folder but hands each loader a name relative to it, like those that the game
// uses. Loaders that call files::read() themselves put the folder back in front.
const fs::path kBaked = ORVELL_BUILD_DIR "/assets";

// Takes the path by value because replace_extension() changes it in place. Only the last extension
// is replaced.
fs::path sibling(fs::path file, const char* extension) {
    return file.replace_extension(extension);
}

bool loadPicture(const fs::path& file) {
    return textureCache().load(file) != nullptr;
}

bool loadSheet(const fs::path& file) {
    const bool isLoaded = spriteFrameCache().addSheet(file);
    // Drops the frames again, so that a sheet's pictures do not linger while later files are
    // checked.
    spriteFrameCache().removeSheet(file);
    return isLoaded;
}

/// A texture archive is decoded with its frame list.
bool hasFrameList(const fs::path& file) {
    // Two extensions have to go: "gfx/a.pvr.ccz" becomes "gfx/a.pvr" and then "gfx/a.plist".
    return files::resourceExists(sibling(sibling(file, ""), ".plist"));
}

bool loadFont(const fs::path& file) {
    return BitmapLabel::create(file, "0") != nullptr;
}

// Called for the .json as well as for the .atlas, so either one without its partner is a failure.
bool loadSkeleton(const fs::path& file) {
    return SkeletonData::load(sibling(file, ".json"), SkeletonAtlas::load(sibling(file, ".atlas"))) !=
           nullptr;
}

// A program needs two halves. One that has no file of its own beside the given one is replaced by
// the usual: a lone "raw/a.fsh" is linked with raw/vertex.vsh.
bool loadShader(const fs::path& file) {
    const auto ownOr = [&](const char* extension, const char* usual) {
        return files::resourceExists(sibling(file, extension)) ? sibling(file, extension) : usual;
    };
    return ShaderProgram::createFromFiles(ownOr(".vsh", "raw/vertex.vsh"), ownOr(".fsh", "raw/gray.fsh")) !=
           nullptr;
}

bool loadEffect(const fs::path& file) {
    return AudioEngine::instance().preloadEffect(file);
}

bool loadMusic(const fs::path& file) {
    return AudioEngine::instance().preloadMusic(file);
}

bool loadPropertyList(const fs::path& file) {
    const std::optional<Property> list = Property::load(file);
    // A list that can be read but has no entries counts as a failure too.
    return list && !list->entries().empty();
}

bool loadSettings(const fs::path& file) {
    return json::parseObject(files::read(kBaked / file).value()).has_value();
}

bool openTable(const fs::path& file) {
    // The bytes are a temporary that lasts until the end of this statement. To use the table any
    // longer, keep the string in a variable, as loadStages() does.
    return RecordTable::open(asBytes(files::read(kBaked / file).value())).has_value();
}

// Needs a stage whose path data is loaded, since it follows m_pathData, and the cross sheet in the
// frame cache. A background image of 3 asks for ingame_bg_3.webp. A stage without crossings passes
// that part.
bool hasItsPictures(const StageData& stage) {
    const auto isCrossingDrawn = [](const CrossData& crossing) {
        return spriteFrameCache().find(formatText("cross/cross_%d.webp", crossing.m_image)) != nullptr;
    };
    return files::resourceExists(formatText("gfx/game/small/gamebg/ingame_bg_%d.webp", stage.m_bgImage)) &&
           files::resourceExists(formatText("gfx/game/small/path/path_%d.webp", stage.m_pathData->m_image)) &&
           std::ranges::all_of(stage.crossings(), isCrossingDrawn);
}

/// Every stage, with its track set.
template <GAME_MODE kMode>
bool loadStages(const fs::path& file) {
    const std::string stages = files::read(kBaked / file).value();
    const std::string tracks = files::read(kBaked / "raw/path_all.dat").value();
    const std::optional<RecordTable> table = RecordTable::open(asBytes(stages));
    // Added on each call, because loadSheet() removes this sheet again when the walk comes to it.
    if (!table || !spriteFrameCache().addSheet("gfx/game/small/cross.plist")) return false;
    for (int index = 0; index < table->count(); ++index) {
        StageData stage;
        // The order matters: setDataByte() comes before m_pathSetId is used to choose the track
        // set, and hasItsPictures() needs that set. && stops at the first step that fails. EXPECT
        // lets the loop go on, so one run names each broken stage.
        EXPECT_TRUE(stage.setDataByte(asBytes(stages), index, kMode) &&
                    stage.loadPathData(asBytes(tracks), stage.m_pathSetId) && hasItsPictures(stage))
            << "stage " << index + 1 << " of " << file;
    }
    // Broken stages are already reported above; this result only adds that a table without stages
    // is a failure.
    return table->count() > 0;
}

/// The first that matches a file is its kind.
const struct Kind {
    // Beginning and ending may overlap: "mfx/1.wav" matches "mfx/" and "/1.wav", which share the
    // slash, while "mfx/11.wav" falls through to the plain ".wav" row. A special row must
    // therefore stand above the general one.
    std::string_view beginning;
    std::string_view ending;
    bool (*load)(const fs::path&);
} kKinds[] = {
    {"", ".webp", loadPicture},
    {"", ".png", loadPicture},
    {"gfx/", ".plist", loadSheet},
    {"gfx/", ".pvr.ccz", hasFrameList},
    {"gfx/", ".fnt", loadFont},
    {"spine/", ".json", loadSkeleton},
    {"spine/", ".atlas", loadSkeleton},
    {"mfx/", "/1.wav", loadMusic},
    {"mfx/", ".wav", loadEffect},
    {"raw/", ".vsh", loadShader},
    {"raw/", ".fsh", loadShader},
    {"raw/", ".xml", loadPropertyList},
    {"raw/", ".plist", loadPropertyList},
    {"raw/", "/settings.json", loadSettings},
    {"raw/", "/path_all.dat", openTable},
    {"raw/", "/stage_all.dat", loadStages<GAME_MODE_STAGE>},
    {"raw/", "/multi_all.dat", loadStages<GAME_MODE_MULTI>},
    {"raw/", "/arcade_all.dat", loadStages<GAME_MODE_ARCADE>},
};

using BakedFiles = EngineTest;

TEST_F(BakedFiles, EachIsOfAKnownKindAndLoads) {
    useBakedResources();
    std::vector<const Kind*> met;
    for (const auto& entry : fs::recursive_directory_iterator(kBaked)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().lexically_relative(kBaked);
        // The result points into kKinds, or to its end if no row matches, which has to be ruled
        // out before it is used.
        const Kind* kind = std::ranges::find_if(kKinds, [&](const Kind& one) {
            return name.starts_with(one.beginning) && name.ends_with(one.ending);
        });
        if (kind == std::end(kKinds)) {
            ADD_FAILURE() << name << " is of no known kind";
            continue;
        }
        EXPECT_TRUE(kind->load(name)) << name;
        met.push_back(kind);
        step();
    }
    // The reverse check: a row that no file reached is out of date or hidden by an earlier one. If
    // ".wav" stood above "/1.wav", the music row would be reported here.
    for (const Kind& kind : kKinds) {
        EXPECT_GT(std::ranges::count(met, &kind), 0)
            << "there is no " << kind.beginning << "*" << kind.ending;
    }
    AudioEngine::shutDown();
}

}  // namespace
}  // namespace orvell::test
