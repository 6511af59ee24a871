/*
 * Turns a clip and a time into the pictures to draw, and finds clips and skins by name. Each pose
 * is worked out afresh and handed over picture by picture, so no state is kept between calls. For
 * each slot it settles the attachment and colour first, then combines the transforms from the
 * slot's bone up to the root.
 */
#include "engine/skeleton/Rig.h"

namespace orvell {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

Affine boneToParent(const Bone& bone, const BoneTimelines* timelines, float time) {
    auto [position, rotation, scale] = bone.setUp;
    // Position and rotation keys are offsets from the set-up pose, while scale keys are factors: a
    // set-up scale of 2 with a key of 1.5 gives 3.
    if (timelines) {
        position += timelines->position.valueAt(time, {});
        rotation += timelines->rotation.valueAt(time, 0);
        const Vec2 factor = timelines->scale.valueAt(time, {1, 1});
        scale = {scale.x * factor.x, scale.y * factor.y};
    }
    return Affine::place(position, rotation, scale);
}

const Attachment* findAttachment(const std::string& name, const Skin* skin) {
    return skin ? lookUp(skin->attachments, name) : nullptr;
}

}  // namespace

const Clip* Rig::findClip(std::string_view name) const {
    return lookUp(clips, name);
}

const Skin* Rig::findSkin(std::string_view name) const {
    return lookUp(skins, name);
}

void Rig::pose(const Clip& clip, float time, const Skin* skin,
               const std::function<void(const PosedPart&)>& show) const {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Slot& slot = slots[index];
        const SlotTimelines* timelines = lookUp(clip.slots, index);
        const auto* key = timelines ? timelines->attachment.keyAt(time) : nullptr;
        const std::string& name = key ? key->value : slot.attachment;
        // An empty name hides the slot, so a key can switch off an attachment that the set-up pose
        // shows.
        if (name.empty()) continue;

        const Attachment* attachment = findAttachment(name, skin);
        if (!attachment) attachment = findAttachment(name, findSkin(kDefaultSkin));
        const Rgba color = timelines ? timelines->color.valueAt(time, slot.color) : slot.color;
        if (!attachment || color.a == 0) continue;

        // One file holds many effects and few of its slots show at once, so only their bones are worked out.
        Affine toSkeleton = attachment->toBone;
        // Each parent goes on the left, so that it applies after its child. The walk ends because
        // a parent is an earlier bone.
        for (std::optional<std::size_t> bone = slot.bone; bone; bone = bones[*bone].parent) {
            toSkeleton = boneToParent(bones[*bone], lookUp(clip.bones, *bone), time) * toSkeleton;
        }
        show({attachment->region, toSkeleton, modulate(color, attachment->color), slot.blend});
    }
}

}  // namespace orvell
