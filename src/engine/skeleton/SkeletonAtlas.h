// The picture that a skeleton's attachments are cut from (docs/resource-formats.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace orvell {

/// The content of an ".atlas" file.
struct AtlasLayout {
    /// Nothing when the bytes are not an atlas.
    static std::optional<AtlasLayout> parse(std::string_view bytes);

    std::string picture;
    std::map<std::string, Rect> regions;
};

class SkeletonAtlas : public Ref {
public:
    /// Null, with a log line, when the atlas or its picture is missing or damaged.
    static SkeletonAtlas* load(const std::string& file);

    SkeletonAtlas(AtlasLayout layout, Texture* texture) : m_layout(std::move(layout)), m_texture(texture) {}

    const AtlasLayout& layout() const { return m_layout; }
    Texture* texture() const { return m_texture; }

private:
    AtlasLayout m_layout;
    RefPtr<Texture> m_texture;
};

}  // namespace orvell
