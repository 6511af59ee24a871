// Rig::parse: from a skeleton file's JSON to a rig in which every reference holds.
#include <charconv>

#include "engine/core/Json.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonAtlas.h"

namespace orvell {
namespace {

using Numbers = std::map<std::string, std::size_t>;

// Names must match exactly, so "Linear" is refused. A key that gives no curve is linear.
const std::map<std::string, Curve> kCurves = {{"linear", Curve::Linear}, {"in", Curve::In},
                                              {"out", Curve::Out},       {"inOut", Curve::InOut},
                                              {"back", Curve::Back},     {"step", Curve::Step}};
const std::map<std::string, BlendMode> kBlendModes = {{"normal", BlendMode::Normal},
                                                      {"additive", BlendMode::Additive}};
/// Far beyond any real length or time, and small enough that differences of two stay finite.
constexpr float kMaxNumber = 1e6f;

/// Reads on after a problem, with harmless values, and remembers the first one.
class RigReader {
public:
    // The atlas is held by reference and must outlive the reader.
    explicit RigReader(const AtlasLayout& atlas) : m_atlas(atlas) {}

    // Call it once, because it moves the rig out at the end. Names are resolved at once against
    // what has been read so far, so bones must come before slots, and both before the animations
    // that refer to them.
    Rig read(const Json::Value& root) {
        for (const Json::Value& bone : list(json::member(root, "bones"))) {
            readBone(bone);
        }
        if (m_rig.bones.empty()) fail("it has no bones");
        for (const Json::Value& slot : list(json::member(root, "slots"))) {
            readSlot(slot);
        }
        forEachMember(root, "skins",
                      [&](const std::string& name, const Json::Value& skin) { readSkin(name, skin); });
        forEachMember(root, "animations",
                      [&](const std::string& name, const Json::Value& clip) { readClip(name, clip); });
        return std::move(m_rig);
    }

    const std::string& problem() const { return m_problem; }

private:
    void readBone(const Json::Value& source) {
        Bone bone{std::nullopt, placement(source)};
        // The parent is looked up before this bone gets its own number, so a bone can name neither
        // itself nor a later one. This rules out cycles, on which the walk in Rig::pose() would
        // never end.
        if (json::has(source, "parent")) {
            bone.parent = named(m_bones, json::getText(source, "parent"), "parent");
        }
        enrol(m_bones, source);
        m_rig.bones.push_back(bone);
    }

    void readSlot(const Json::Value& source) {
        enrol(m_slots, source);
        // The attachment name is not checked here, because which picture it means depends on the
        // skin in use. Rig::pose() skips the slot when neither that skin nor the default one has
        // it.
        m_rig.slots.push_back({named(m_bones, json::getText(source, "bone"), "bone"),
                               json::getText(source, "attachment"), color(json::member(source, "color")),
                               named(kBlendModes, json::getText(source, "blend", "normal"), "blend mode")});
    }

    void readSkin(const std::string& name, const Json::Value& source) {
        Skin& skin = m_rig.skins[name] = {name, {}};
        forEachMember(source, [&](const std::string& attachment, const Json::Value& members) {
            const auto [position, rotation, scale] = placement(members);
            // The attachment's own name doubles as the region's when none is given: "hand" without
            // a region shows the atlas region "hand". The region is copied, so the rig does not
            // need the atlas afterwards.
            skin.attachments[attachment] = {
                named(m_atlas.regions, json::getText(members, "region", attachment), "region"),
                Affine::place(position, rotation, scale), color(json::member(members, "color"))};
        });
    }

    void readClip(const std::string& name, const Json::Value& source) {
        Clip& clip = m_rig.clips[name] = {name, number(json::member(source, "duration")), {}, {}};
        // Zero is allowed, but a missing duration is already a problem in number().
        if (clip.duration < 0) fail("an animation's duration is negative");
        forEachMember(source, "bones", [&](const std::string& bone, const Json::Value& keys) {
            // An unknown name gives number 0, so its keys land among the first bone's. That does
            // no harm, as the problem noted on the way makes parse() drop the whole rig.
            BoneTimelines& timelines = clip.bones[named(m_bones, bone, "bone")];
            readKeys(timelines.position, json::member(keys, "position"));
            readKeys(timelines.rotation, json::member(keys, "rotation"));
            readKeys(timelines.scale, json::member(keys, "scale"));
        });
        forEachMember(source, "slots", [&](const std::string& slot, const Json::Value& keys) {
            SlotTimelines& timelines = clip.slots[named(m_slots, slot, "slot")];
            readKeys(timelines.attachment, json::member(keys, "attachment"));
            readKeys(timelines.color, json::member(keys, "color"));
        });
    }

    /// A key is its time, its value and perhaps a curve.
    template <class T>
    void readKeys(Timeline<T>& timeline, const Json::Value& source) {
        // The curve follows the value, and a Vec2 takes up two places: time, x, y, curve against
        // time, value, curve.
        constexpr int kCurveIndex = std::is_same_v<T, Vec2> ? 3 : 2;
        for (const Json::Value& key : list(source)) {
            const float time = number(json::element(key, 0));
            // Equal times pass, so two keys may share a moment: 0, 0.5, 0.5, 1 is in order, while
            // 0.5, 0.2 is not.
            if (!timeline.keys.empty() && time < timeline.keys.back().time) {
                fail("keys are not in time order");
            }
            const Curve curve =
                named(kCurves, json::asText(json::element(key, kCurveIndex), "linear"), "curve");
            timeline.keys.push_back({time, keyValue<T>(key), curve});
        }
    }

    template <class T>
    T keyValue(const Json::Value& key) {
        const Json::Value& value = json::element(key, 1);
        if constexpr (std::is_same_v<T, Vec2>) {
            return {number(value), number(json::element(key, 2))};
        } else if constexpr (std::is_same_v<T, float>) {
            return number(value);
        } else if constexpr (std::is_same_v<T, Rgba>) {
            return color(value);
        } else {
            return json::asText(value);
        }
    }

    Placement placement(const Json::Value& source) {
        // The default serves only for a member that is absent. One that is there but is no usable
        // number still goes through number() and fails the file.
        const auto optional = [&](std::string_view name, float fallback) {
            return json::has(source, name) ? number(json::member(source, name)) : fallback;
        };
        return {{optional("x", 0), optional("y", 0)},
                optional("rotation", 0),
                {optional("scaleX", 1), optional("scaleY", 1)}};
    }

    float number(const Json::Value& source) {
        // The fallback is the limit itself, so a missing number fails the same test as one that is
        // too large: 999999 passes, 1000000 does not. The comparison is also false for NaN, which
        // therefore never reaches a rig.
        const float value = json::asFloat(source, kMaxNumber);
        if (std::abs(value) < kMaxNumber) return value;
        fail("a number is missing or out of range");
        return 0;
    }

    Rgba color(const Json::Value& source) {
        // No colour at all means opaque white.
        const std::string digits = json::asText(source, "ffffffff");
        const char* end = digits.data() + digits.size();
        std::uint32_t word = 0;
        // Both tests are needed: the length rules out short forms such as "fff", and the end
        // pointer shows that parsing did not stop early at a character that is no hex digit. Eight
        // hex digits just fill the 32 bits, so the word cannot overflow.
        if (digits.size() != 8 || std::from_chars(digits.data(), end, word, 16).ptr != end) {
            fail("a colour is not rrggbbaa");
        }
        // The cast keeps the lowest eight bits after the shift, so "ff800040" becomes red 255,
        // green 128, blue 0 and alpha 64.
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    // Looks a name up in any of the tables: curves, blend modes, atlas regions, or the bones and
    // slots read so far. An unknown name is noted as a problem and gives a value-initialized T, so
    // that reading can go on; `kind` only words the message.
    template <class T>
    T named(const std::map<std::string, T>& known, const std::string& name, const std::string& kind) {
        const auto entry = known.find(name);
        if (entry != known.end()) return entry->second;
        fail("it names an unknown " + kind + " \"" + name + '"');
        return {};
    }

    /// Gives a bone or a slot the next number.
    void enrol(Numbers& numbers, const Json::Value& source) {
        const std::string name = json::getText(source, "name");
        // The size is taken before the insertion, so the first name gets 0 and each number equals
        // the index in the rig's vector. A repeated name uses up no number, after which the two no
        // longer agree, but by then the file has failed.
        if (name.empty() || !numbers.emplace(name, numbers.size()).second) {
            fail("the name \"" + name + "\" is empty or used twice");
        }
    }

    // Null counts as an empty list, which makes sections and timelines optional. The result is a
    // reference, so the error path needs an object that outlives the call.
    const Json::Value& list(const Json::Value& source) {
        if (source.isArray() || source.isNull()) return source;
        fail("a list is expected");
        return Json::Value::nullSingleton();
    }

    using MemberVisitor = std::function<void(const std::string&, const Json::Value&)>;

    // Null counts as an object without members, so an absent section is no problem.
    void forEachMember(const Json::Value& object, const MemberVisitor& visit) {
        if (!object.isObject() && !object.isNull()) return fail("an object is expected");
        for (auto member = object.begin(); member != object.end(); ++member) {
            visit(member.name(), *member);
        }
    }

    void forEachMember(const Json::Value& parent, std::string_view name, const MemberVisitor& visit) {
        forEachMember(json::member(parent, name), visit);
    }

    void fail(const std::string& problem) {
        if (m_problem.empty()) m_problem = problem;
    }

    const AtlasLayout& m_atlas;
    Rig m_rig;
    // From name to index in m_rig.bones; m_slots does the same for m_rig.slots.
    Numbers m_bones;
    Numbers m_slots;
    std::string m_problem;
};

}  // namespace

std::optional<Rig> Rig::parse(std::string_view bytes, const AtlasLayout& atlas, std::string& problem) {
    const auto root = json::parseObject(bytes);
    if (!root) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    RigReader reader(atlas);
    Rig rig = reader.read(*root);
    // This also clears whatever text the caller passed in, so after a success `problem` is empty.
    problem = reader.problem();
    return problem.empty() ? std::optional(std::move(rig)) : std::nullopt;
}

}  // namespace orvell
