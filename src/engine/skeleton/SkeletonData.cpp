/*
 * Parses a skeleton against the regions of an atlas and keeps the resulting rig with the atlas's
 * texture and a scale. The atlas itself is not kept.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Rig.h"

namespace orvell {

SkeletonData* SkeletonData::load(const std::string& file, SkeletonAtlas* atlas, float scale) {
    const auto bytes = atlas ? files::readResource(file) : std::nullopt;
    if (!bytes) return nullptr;
    std::string problem;
    auto rig = Rig::parse(*bytes, atlas->layout(), problem);
    if (rig) return makeAutoreleased<SkeletonData>(std::move(*rig), atlas->texture(), scale);
    logError("%s: the skeleton is damaged: %s", file.c_str(), problem.c_str());
    return nullptr;
}

SkeletonData::SkeletonData(Rig rig, Texture* texture, float scale)
    : m_rig(std::make_unique<const Rig>(std::move(rig))), m_texture(texture), m_scale(scale) {}

// Defined here because deleting the rig needs the complete Rig type, which the header only
// declares.
SkeletonData::~SkeletonData() = default;

}  // namespace orvell
