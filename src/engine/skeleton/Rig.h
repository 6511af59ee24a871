// The content of a skeleton file (docs/resource-formats.md), and the poses that follow from it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Quad.h"
#include "engine/skeleton/Timeline.h"

namespace orvell {

struct AtlasLayout;

struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct Bone {
    /// An earlier bone.
    std::optional<std::size_t> parent;
    Placement setUp;
};

struct Slot {
    std::size_t bone = 0;
    /// Empty for none.
    std::string attachment;
    Rgba color;
    BlendMode blend = BlendMode::Normal;
};

struct Attachment {
    Rect region;
    Affine toBone;
    Rgba color;
};

struct Skin {
    std::string name;
    std::map<std::string, Attachment> attachments;
};

struct BoneTimelines {
    Timeline<Vec2> position;
    Timeline<float> rotation;
    Timeline<Vec2> scale;
};

struct SlotTimelines {
    Timeline<std::string> attachment;
    Timeline<Rgba> color;
};

/// One animation. An empty one is the set-up pose.
struct Clip {
    std::string name;
    float duration = 0;
    /// By bone and slot number.
    std::map<std::size_t, BoneTimelines> bones;
    std::map<std::size_t, SlotTimelines> slots;
};

/// One picture of a pose.
struct PosedPart {
    Rect region;
    /// From the region's centre.
    Affine toSkeleton;
    Rgba color;
    BlendMode blend;
};

struct Rig {
    /// Nothing when the bytes are not a skeleton over `atlas`; `problem` then says why.
    static std::optional<Rig> parse(std::string_view bytes, const AtlasLayout& atlas, std::string& problem);

    /// Null when there is none of that name.
    const Clip* findClip(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;

    /// Calls `show` for each picture of the pose, back to front. A null `skin` is the default one.
    void pose(const Clip& clip, float time, const Skin* skin,
              const std::function<void(const PosedPart&)>& show) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;
};

constexpr std::string_view kDefaultSkin = "default";

}  // namespace orvell
