// Gives every part a slot, an attachment in each skin, and timelines.
#include "baker/skeletons/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "baker/pictures/Expression.h"
#include "baker/skeletons/Part.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

constexpr const char* kDefaultSkin = "default";

Json::Value listOf(std::initializer_list<Json::Value> items) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& item : items)
        list.append(item);
    return list;
}

Json::Value bothNumbers(const Key& key) {
    return listOf({key.time, key.value.x, key.value.y});
}

Json::Value oneNumber(const Key& key) {
    return listOf({key.time, key.value.x});
}

Json::Value fadedWhite(const Key& key) {
    return listOf(
        {key.time, formatText("ffffff%02lx", std::lround(255 * std::clamp(key.value.x, 0.f, 1.f)))});
}

Json::Value writeTrack(const Track& track, Json::Value (*writeKey)(const Key&)) {
    Json::Value keys(Json::arrayValue);
    for (const Key& key : track) {
        Json::Value& fields = keys.append(writeKey(key));
        if (!key.curve.empty()) fields.append(key.curve);
    }
    return keys;
}

/// `base` with the members of `changes` put in.
Json::Value merged(Json::Value base, const Json::Value& changes) {
    for (const std::string& name : changes.getMemberNames())
        base[name] = changes[name];
    return base;
}

class Compiler {
public:
    Compiler(const Json::Value& storyboard, const std::set<std::string>& pictures)
        : m_storyboard(storyboard), m_pictures(pictures) {}

    Json::Value compile() {
        const Json::Value& animations = Recipe(m_storyboard).required("animations");
        for (const std::string& name : animations.getMemberNames()) {
            try {
                m_skeleton["animations"][name] = compileAnimation(Recipe(animations[name]));
            } catch (const std::exception& error) {
                throw std::runtime_error("in \"" + name + "\": " + error.what());
            }
        }
        return m_skeleton;
    }

private:
    Json::Value compileAnimation(const Recipe& source) {
        const float duration = source.number("duration");
        Json::Value animation;
        animation["duration"] = duration;
        m_nextSlot = 0;
        int seed = 0;
        for (const Json::Value& entry : source.required("parts")) {
            for (const Part& part : expandEntry(Recipe(withMotion(entry)), duration, ++seed)) {
                addPart(animation, part);
            }
        }
        return animation;
    }

    /// An entry that is "like" a named motion has its settings, unless it gives its own.
    Json::Value withMotion(const Json::Value& entry) const {
        if (!entry.isMember("like")) return entry;
        return merged(Recipe(m_storyboard["motions"]).required(entry["like"].asCString()), entry);
    }

    void addPart(Json::Value& animation, const Part& part) {
        const std::string name = takeSlot(part.blend);
        Json::Value& bone = animation["bones"][name];
        bone["position"] = writeTrack(part.position, bothNumbers);
        bone["rotation"] = writeTrack(part.rotation, oneNumber);
        bone["scale"] = writeTrack(part.scale, bothNumbers);

        Json::Value& slot = animation["slots"][name];
        slot["color"] = writeTrack(part.alpha, fadedWhite);
        slot["attachment"].append(listOf({part.appears, addAttachment(part)}));
        if (part.vanishes) slot["attachment"].append(listOf({*part.vanishes, Json::Value()}));
    }

    /// The next slot in drawing order with this blend, made with a bone of the same name if there is none.
    std::string takeSlot(const std::string& blend) {
        Json::Value& slots = m_skeleton["slots"];
        while (m_nextSlot < slots.size() && slots[m_nextSlot]["blend"] != blend)
            ++m_nextSlot;
        const std::string name = formatText("part%u", m_nextSlot);
        if (m_nextSlot++ == slots.size()) {
            Json::Value slot;
            slot["name"] = name;
            m_skeleton["bones"].append(slot);
            slot["bone"] = name;
            slot["blend"] = blend;
            slots.append(slot);
        }
        return name;
    }

    /// Other skins get an attachment of their own only where it differs from the default skin's.
    std::string addAttachment(const Part& part) {
        const std::string name = part.picture + " " + part.tint;
        const Json::Value usual = attachmentIn(kDefaultSkin, part);
        m_skeleton["skins"][kDefaultSkin][name] = usual;
        for (const std::string& skin : m_storyboard["skins"].getMemberNames()) {
            Json::Value& attachments = m_skeleton["skins"][skin];
            if (attachments.isNull()) attachments = Json::objectValue;
            if (const Json::Value own = attachmentIn(skin, part); own != usual) attachments[name] = own;
        }
        return name;
    }

    Json::Value attachmentIn(const std::string& skin, const Part& part) const {
        const Json::Value table = merged(m_storyboard["skins"][kDefaultSkin], m_storyboard["skins"][skin]);
        Variables variables;
        for (const std::string& name : table.getMemberNames())
            variables[name] = table[name].asString();

        const std::string region = substitute(part.picture, variables);
        if (!m_pictures.contains(region)) throw std::runtime_error("there is no picture \"" + region + "\"");
        const std::string tint = substitute(part.tint, variables);
        if (tint.size() != 6 || tint.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            throw std::runtime_error("the tint \"" + tint + "\" is not rrggbb");
        }
        Json::Value attachment;
        attachment["region"] = region;
        attachment["color"] = tint + "ff";
        return attachment;
    }

    const Json::Value& m_storyboard;
    const std::set<std::string>& m_pictures;
    Json::Value m_skeleton;
    Json::ArrayIndex m_nextSlot = 0;
};

}  // namespace

Json::Value compileStoryboard(const Json::Value& storyboard, const std::set<std::string>& pictures) {
    return Compiler(storyboard, pictures).compile();
}

}  // namespace orvell::baker
