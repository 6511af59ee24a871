// AppManager: the sets of sprite sheets, and the skeleton cache.
#include <algorithm>
#include <span>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace orvell {
namespace {

constexpr const char* kCommonSheets[] = {"common", "nopolygon", "lang"};
/// The menu's, then the play screen's.
constexpr const char* kScreenSheets[] = {"bg", "menu", "shop", "game", "gameui", "ball", "cross"};
// Splits kScreenSheets: the first three, "bg" to "shop", are the menu's, and the other four are
// the play screen's. A new menu sheet must go before "game" and raise this count.
constexpr std::size_t kMenuSheetCount = 3;

// The spans point into the constant arrays above, so they stay valid. SHEETS_ALL leaves out the
// common sheets, and an unknown set gives an empty span, which checkLoadResourceEnd reports as
// loaded.
std::span<const char* const> sheetsOf(int set) {
    switch (set) {
        case SHEETS_COMMON: return kCommonSheets;
        case SHEETS_MENU: return std::span(kScreenSheets).first(kMenuSheetCount);
        case SHEETS_PLAY: return std::span(kScreenSheets).subspan(kMenuSheetCount);
        case SHEETS_ALL: return kScreenSheets;
        default: return {};
    }
}

std::string frameListOf(const char* sheet) {
    return std::string(sheet) + ".plist";
}

std::string textureOf(const char* sheet) {
    return std::string(sheet) + ".pvr.ccz";
}

SkeletonData* loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    SkeletonData* data = SkeletonData::load(skeletonFile, SkeletonAtlas::load(atlasFile), scale);
    // An effect that shows nothing is better than a game that cannot go on.
    return data ? data : makeAutoreleased<SkeletonData>(Rig(), nullptr, scale);
}

}  // namespace

// Common sheets are in the cache when this returns. Any other set only starts its chain of
// background loads here, and checkLoadResourceEnd must be polled for the end, which it judges by
// the set requested last.
void AppManager::loadResource(int set) {
    m_loadResourceSet = set;
    if (set != SHEETS_COMMON) {
        loadSheetInBackground(set, 0);
        return;
    }
    for (const char* sheet : sheetsOf(set)) {
        spriteFrameCache().addSheet(frameListOf(sheet));
    }
}

// Each load carries its own set and index, so one that is overtaken by another still finishes correctly.
void AppManager::loadSheetInBackground(int set, std::size_t index) {
    // Ends the chain after the last sheet, and starts none for an empty set.
    if (index >= sheetsOf(set).size()) return;
    const auto onLoaded = [this, set, index](Texture* texture) {
        pvrPlistImageAsyncCallback(texture, set, index);
    };
    textureCache().loadInBackground(textureOf(sheetsOf(set)[index]), {this, onLoaded});
}

// Adds the frames of the texture that has arrived, then requests the next one, so a set loads one
// sheet at a time. For SHEETS_MENU the indexes 0, 1 and 2 load, and 3 ends the chain.
void AppManager::pvrPlistImageAsyncCallback(Texture* texture, int set, std::size_t index) {
    if (index >= sheetsOf(set).size()) return;
    spriteFrameCache().addSheet(frameListOf(sheetsOf(set)[index]), texture);
    loadSheetInBackground(set, index + 1);
}

// Asks the frame cache instead of counting callbacks, so sheets that an earlier request brought in
// count as well.
bool AppManager::checkLoadResourceEnd() const {
    return std::ranges::all_of(sheetsOf(m_loadResourceSet), [](const char* sheet) {
        return spriteFrameCache().hasSheet(frameListOf(sheet));
    });
}

SkeletonAnimation* AppManager::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                              float scale) {
    RefPtr<SkeletonData>& data = m_skeletonCache[skeletonFile];
    if (!data) data = loadSkeleton(skeletonFile, atlasFile, scale);
    return SkeletonAnimation::create(data);
}

void AppManager::cleanupCache() {
    m_skeletonCache.clear();
}

// Formats the pattern with one number per frame: count 3 and first 1 look up 1, 2 and 3. Frames
// that are not found are skipped, so the result can be shorter than count, or empty.
std::vector<RefPtr<SpriteFrame>> AppManager::getAnimation(const char* pattern, int count, int first) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int i = 0; i < count; ++i) {
        if (SpriteFrame* frame = spriteFrameCache().find(formatText(pattern, first + i))) {
            frames.emplace_back(frame);
        }
    }
    return frames;
}

}  // namespace orvell
