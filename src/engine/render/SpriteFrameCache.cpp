/*
 * Reads sprite sheet lists and keeps their frames under one flat set of names. A list is parsed
 * whole, its rectangles are checked against the texture, and only then are frames stored, both by
 * name and under their sheet. The second record lets removeSheet tell which names still belong to
 * a sheet and bring back frames that it had hidden.
 */
#include "engine/render/SpriteFrameCache.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

std::optional<Rect> parseFrame(const std::string& text) {
    std::istringstream numbers(text);
    // Keeps the decimal point a point, whatever locale the process has set.
    numbers.imbue(std::locale::classic());
    Rect rect;
    // Wants four numbers parted by white space: "2 4 30 40" is a frame at (2, 4) of 30 by 40,
    // while "2 4 30" gives nothing.
    if (!(numbers >> rect.x >> rect.y >> rect.width >> rect.height)) return std::nullopt;
    return rect;
}

std::optional<FrameList> loadFrameList(const std::string& file) {
    const auto bytes = files::readResource(file);
    if (!bytes) return std::nullopt;
    auto list = FrameList::parse(*bytes);
    if (!list) logError("%s: the sprite sheet is damaged", file.c_str());
    return list;
}

}  // namespace

std::optional<FrameList> FrameList::parse(std::string_view bytes) {
    const auto root = Property::parse(bytes);
    if (!root) return std::nullopt;
    const Property& frames = (*root)["frames"];
    FrameList list{(*root)["texture"].text(), {}};
    if (list.texture.empty() || frames.kind() != Property::Kind::Dictionary) return std::nullopt;

    for (const auto& [name, value] : frames.entries()) {
        const auto rect = parseFrame(value.text());
        // One bad rectangle rejects the whole list, so no sheet is loaded in part.
        if (!rect) return std::nullopt;
        list.frames[name] = *rect;
    }
    return list;
}

bool SpriteFrameCache::addSheet(const std::string& listFile) {
    if (hasSheet(listFile)) return true;
    const auto list = loadFrameList(listFile);
    return list && addFrames(listFile, *list, textureCache().load(besideFile(listFile, list->texture)));
}

bool SpriteFrameCache::addSheet(const std::string& listFile, Texture* texture) {
    if (hasSheet(listFile)) return true;
    const auto list = loadFrameList(listFile);
    return list && addFrames(listFile, *list, texture);
}

bool SpriteFrameCache::addFrames(const std::string& listFile, const FrameList& list, Texture* texture) {
    if (!texture) return false;
    // Every rectangle is checked before the first is stored, so a refused sheet leaves both maps
    // untouched and can be added again.
    for (const auto& [name, rect] : list.frames) {
        if (isRegionOf(rect, texture->size())) continue;
        logError("%s: the frame %s lies outside the texture", listFile.c_str(), name.c_str());
        return false;
    }
    auto& sheet = m_sheets[listFile];
    for (const auto& [name, rect] : list.frames) {
        // Both maps share one frame object; removeSheet relies on that when it compares pointers.
        m_frames[name] = sheet[name] = SpriteFrame::create(texture, rect);
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& listFile) {
    // Taking the sheet out first means the search below sees only the sheets that stay, while the
    // extracted node keeps its frames and names alive.
    const auto sheet = m_sheets.extract(listFile);
    if (!sheet) return;
    for (const auto& [name, frame] : sheet.mapped()) {
        // The name now shows a frame from elsewhere, which must stay.
        if (find(name) != frame) continue;
        m_frames.erase(name);
        // A sheet that stays may have a frame of that name, which this one was hiding.
        for (const auto& [file, frames] : m_sheets) {
            if (const auto hidden = frames.find(name); hidden != frames.end()) {
                // If several sheets have the name, the last by file name wins, not the last
                // loaded.
                m_frames[name] = hidden->second;
            }
        }
    }
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto entry = m_frames.find(name);
    return entry == m_frames.end() ? nullptr : entry->second.get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) files::reportMissing(name);
    return frame;
}

SpriteFrameCache& spriteFrameCache() {
    return director().renderer().spriteFrames();
}

}  // namespace orvell
