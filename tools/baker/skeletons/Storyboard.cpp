// Gives every part a slot, an attachment in each skin, and timelines.
#include "baker/skeletons/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "baker/skeletons/Part.h"
#include "baker/sources/Expression.h"
#include "baker/sources/Words.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

// Compiles a storyboard's animations into one skeleton. Each entry takes over the settings of its
// motion, if it names one, and expands into parts; each part claims a slot with a bone of the same
// name, writes its keys under the animation and its attachments under the skins. Slots, bones and
// skins belong to the whole skeleton, so later animations reuse the slots of earlier ones and add
// more only when they run out. The slot counter therefore restarts with each animation.
constexpr const char* kDefaultSkin = "default";

Json::Value listOf(std::initializer_list<Json::Value> items) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& item : items) {
        list.append(item);
    }
    return list;
}

Json::Value bothNumbers(const Key& key) {
    return listOf({key.time, key.value.x, key.value.y});
}

Json::Value oneNumber(const Key& key) {
    return listOf({key.time, key.value.x});
}

Json::Value fadedWhite(const Key& key) {
    // Without the clamp, an alpha above 1 could need three hex digits and break the rrggbbaa form.
    return listOf(
        {key.time, formatText("ffffff%02lx", std::lround(kOpaque * std::clamp(key.value.x, 0.f, 1.f)))});
}

Json::Value writeTimeline(const Timeline& timeline, Json::Value (*writeKey)(const Key&)) {
    // An array from the start, so that a timeline without keys is written as [] and not null.
    Json::Value keys(Json::arrayValue);
    for (const Key& key : timeline) {
        Json::Value& fields = keys.append(writeKey(key));
        if (!key.curve.empty()) fields.append(key.curve);
    }
    return keys;
}

/// `base` with the members of `changes` put in.
Json::Value merged(Json::Value base, const Json::Value& changes) {
    for (const std::string& name : changes.getMemberNames()) {
        base[name] = changes[name];
    }
    return base;
}

class Compiler {
public:
    Compiler(const Recipe& storyboard, const std::set<std::string>& pictures)
        : m_skins(storyboard.optional("skins")),
          m_motions(storyboard.optional("motions")),
          m_pictures(pictures) {}

    Json::Value compile(const Json::Value& animations) {
        followEach(animations, [&](const std::string& name, const Recipe& animation) {
            m_skeleton["animations"][name] = compileAnimation(animation);
        });
        return m_skeleton;
    }

private:
    Json::Value compileAnimation(const Recipe& source) {
        const float duration = source.number("duration");
        Json::Value animation;
        animation["duration"] = duration;
        m_nextSlot = 0;
        // Entries are numbered from 1 in each animation, so a new entry changes the rolls of those
        // after it but not of other animations.
        int seed = 0;
        const auto expand = [&](const Recipe& entry) { return expandEntry(entry, duration, ++seed); };
        for (const Json::Value& entry : source.list("parts")) {
            for (const Part& part : Recipe::follow(withMotion(entry), expand)) {
                addPart(animation, part);
            }
        }
        return animation;
    }

    /// An entry that is "like" a named motion has its settings, unless it gives its own.
    Json::Value withMotion(Json::Value entry) const {
        Json::Value like;
        // Taken out here, so that it doesn't end up among the settings. A motion with turn 10 and
        // vary 0.2, used by an entry with turn 0, gives turn 0 and vary 0.2.
        if (!entry.removeMember("like", &like)) return entry;
        if (!m_motions.isMember(like.asString())) refuse(like.asString(), "is no motion");
        return merged(m_motions[like.asString()], entry);
    }

    void addPart(Json::Value& animation, const Part& part) {
        const std::string name = takeSlot(part.blend);
        Json::Value& bone = animation["bones"][name];
        bone["position"] = writeTimeline(part.position, bothNumbers);
        bone["rotation"] = writeTimeline(part.rotation, oneNumber);
        bone["scale"] = writeTimeline(part.scale, bothNumbers);

        Json::Value& slot = animation["slots"][name];
        slot["color"] = writeTimeline(part.alpha, fadedWhite);
        slot["attachment"].append(listOf({part.appears, addAttachment(part)}));
        // A null in place of the name empties the slot again.
        if (part.vanishes) slot["attachment"].append(listOf({*part.vanishes, Json::Value()}));
    }

    /// The next slot in drawing order with this blend, made with a bone of the same name if there is none.
    std::string takeSlot(const std::string& blend) {
        Json::Value& slots = m_skeleton["slots"];
        // The search only moves forward, because a slot further back would be drawn out of order.
        // With slots normal and additive, an additive part takes part1; a normal one after it gets
        // a new part2, not part0.
        while (m_nextSlot < slots.size() && slots[m_nextSlot]["blend"] != blend) {
            ++m_nextSlot;
        }
        const std::string name = formatText("part%u", m_nextSlot);
        // Compares before it counts on: being at the end means that no slot fitted.
        if (m_nextSlot++ == slots.size()) {
            Json::Value slot;
            slot["name"] = name;
            // append copies, so the bone gets the name alone and the members set below reach only
            // the slot.
            m_skeleton["bones"].append(slot);
            slot["bone"] = name;
            slot["blend"] = blend;
            slots.append(slot);
        }
        return name;
    }

    /// Other skins get an attachment of their own only where it differs from the default skin's.
    std::string addAttachment(const Part& part) {
        // Still holds the {variables}, so the animation can use one name whatever picture a skin
        // puts there.
        const std::string name = part.picture + " " + part.tint;
        const Json::Value usual = attachmentIn(kDefaultSkin, part);
        m_skeleton["skins"][kDefaultSkin][name] = usual;
        for (const std::string& skin : m_skins.getMemberNames()) {
            Json::Value& attachments = m_skeleton["skins"][skin];
            // A skin that changes nothing is still listed, as {}.
            if (attachments.isNull()) attachments = Json::objectValue;
            if (const Json::Value own = attachmentIn(skin, part); own != usual) attachments[name] = own;
        }
        return name;
    }

    Json::Value attachmentIn(const std::string& skin, const Part& part) const {
        // A skin gives only what it changes; the rest comes from the default skin.
        const Json::Value table = merged(m_skins[kDefaultSkin], m_skins[skin]);
        Variables variables;
        for (const std::string& name : table.getMemberNames()) {
            if (!m_skins[kDefaultSkin].isMember(name)) {
                refuse(name, "of the skin " + skin + " is not in the default skin");
            }
            variables[name] = table[name].asString();
        }

        const std::string region = substitute(part.picture, variables);
        if (!m_pictures.contains(region)) {
            throw std::invalid_argument("there is no picture \"" + region + "\"");
        }
        const std::string tint = substitute(part.tint, variables);
        if (!parseRgb(tint)) refuse(tint, "is no rrggbb tint");
        Json::Value attachment;
        attachment["region"] = region;
        // Full alpha, since fading is left to the slot's color keys.
        attachment["color"] = tint + "ff";
        return attachment;
    }

    // The compiler borrows the skins, motions and pictures, so it must not outlive the storyboard
    // or the set.
    const Json::Value& m_skins;
    const Json::Value& m_motions;
    const std::set<std::string>& m_pictures;
    Json::Value m_skeleton;
    Json::ArrayIndex m_nextSlot = 0;
};

}  // namespace

Json::Value compileStoryboard(const Json::Value& storyboard, const std::set<std::string>& pictures) {
    return Recipe::follow(storyboard, [&](const Recipe& recipe) {
        return Compiler(recipe, pictures).compile(recipe.required("animations"));
    });
}

}  // namespace orvell::baker
