// A parsed skeleton, shared by all the nodes that show it (docs/resource-formats.md).
#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonAtlas.h"

namespace orvell {

struct Rig;

class SkeletonData : public Ref {
public:
    /// `scale` multiplies every length. Null, with a log line, when the file is missing or damaged; null too
    /// for a null atlas.
    static SkeletonData* load(const std::string& file, SkeletonAtlas* atlas, float scale = 1);

    SkeletonData(Rig rig, Texture* texture, float scale);
    ~SkeletonData() override;

    const Rig& rig() const { return *m_rig; }
    Texture* texture() const { return m_texture; }
    float scale() const { return m_scale; }

private:
    std::unique_ptr<const Rig> m_rig;
    RefPtr<Texture> m_texture;
    float m_scale;
};

}  // namespace orvell
