/*
 * Plays clips of a shared rig on one track and draws the pose of the moment. Setting or adding an
 * animation either starts it or queues it, and both ask for updates. Each update advances the
 * playing clip or, when none plays, counts down the first one waiting; once nothing is left,
 * updates stop. Drawing only reads the clip and the time, so the last pose stays after the end.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonData.h"

namespace orvell {
namespace {

/// Keeps rounding in a sum of steps from making a time one step late.
constexpr float kTimeTolerance = kStepSeconds / 100;

const Clip kSetUpPose;

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(SkeletonData* data) {
    return data ? makeAutoreleased<SkeletonAnimation>(data) : nullptr;
}

SkeletonAnimation::SkeletonAnimation(SkeletonData* data) : m_data(data) {}

bool SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    const Clip* clip = requireClip(name);
    // An unknown name returns before anything changes, so the current animation and the queue
    // carry on.
    if (!clip) return false;
    m_waiting.clear();
    play(clip, loop);
    return true;
}

bool SkeletonAnimation::addAnimation(std::string_view name, bool loop, float delay) {
    if (!isPlaying() && delay <= 0) return setAnimation(name, loop);
    const Clip* clip = requireClip(name);
    if (!clip) return false;
    m_waiting.push_back({clip, loop, delay});
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::clearTracks() {
    // The clip and the time are left alone, which is what keeps the pose on show.
    m_playing = false;
    m_waiting.clear();
    unscheduleUpdate();
}

void SkeletonAnimation::setToSetupPose() {
    if (!m_playing) m_clip = nullptr;
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    // The pointer leads into the rig, which m_data keeps alive. Null makes the pose use the
    // default skin.
    m_skin = m_data->rig().findSkin(name);
    return m_skin != nullptr;
}

float SkeletonAnimation::durationOf(std::string_view name) const {
    const Clip* clip = m_data->rig().findClip(name);
    return clip ? clip->duration : 0;
}

std::string_view SkeletonAnimation::animationName() const {
    return (m_clip ? *m_clip : kSetUpPose).name;
}

std::string_view SkeletonAnimation::skinName() const {
    return m_skin ? std::string_view(m_skin->name) : kDefaultSkin;
}

const Clip* SkeletonAnimation::requireClip(std::string_view name) const {
    const Clip* clip = m_data->rig().findClip(name);
    if (!clip) files::reportMissing("animation " + std::string(name));
    return clip;
}

void SkeletonAnimation::play(const Clip* clip, bool loop) {
    m_clip = clip;
    m_time = 0;
    m_playing = true;
    m_looping = loop;
    scheduleUpdate();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Moving a node to another parent cleans it up, and its animation should carry on there.
    if (isPlaying()) scheduleUpdate();
}

void SkeletonAnimation::update(float seconds) {
    // The complete listener may remove the node and with it the last other reference, yet members
    // are still used after it returns.
    const RefPtr<SkeletonAnimation> keepAlive = this;
    if (m_playing) {
        m_time += seconds;
        if (m_time + kTimeTolerance >= m_clip->duration) finishRound();
    } else {
        startWaitingAfter(seconds);
    }
    if (!isPlaying()) unscheduleUpdate();
}

void SkeletonAnimation::finishRound() {
    // A loop ends with its current round once something waits. The new state is settled before the
    // listener runs, so that an animation started there is not overwritten.
    m_playing = m_looping && m_waiting.empty();
    // A loop carries the excess over: with a duration of 1, a time of 1.02 becomes 0.02. The clamp
    // catches a round that ended slightly early within the tolerance, which would give a negative
    // time, and a step longer than a whole round.
    m_time = m_playing ? std::clamp(m_time - m_clip->duration, 0.0f, m_clip->duration) : m_clip->duration;
    // A copy, because the listener may replace itself.
    if (const CompleteListener listener = m_onComplete) listener(m_clip->name);
    // Checked again because the listener may have started an animation, which the queue must not
    // replace.
    if (!m_playing) startWaitingAfter(0);
}

void SkeletonAnimation::startWaitingAfter(float seconds) {
    if (m_waiting.empty()) return;
    Waiting& next = m_waiting.front();
    next.delay -= seconds;
    if (next.delay > kTimeTolerance) return;
    // play() comes before the erase, which would invalidate `next`.
    play(next.clip, next.loop);
    m_waiting.erase(m_waiting.begin());
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
    if (opacity() == 0) return;
    const Affine skeletonToWorld = toWorld * Affine::place({}, 0, {m_data->scale(), m_data->scale()});
    const auto show = [&](const PosedPart& part) {
        const auto [width, height] = part.region.size();
        // Parts are placed from the region's centre, so a 40 by 20 region is drawn from (-20,
        // -10).
        renderer.drawImage({m_data->texture(), nullptr, part.blend}, part.region,
                           {-width / 2, -height / 2, width, height}, skeletonToWorld * part.toSkeleton,
                           modulate(part.color, Rgba::of(color(), opacity())));
    };
    // The tolerance lets a key take effect on its own step even when the summed time falls just
    // short of it.
    m_data->rig().pose(m_clip ? *m_clip : kSetUpPose, m_time + kTimeTolerance, m_skin, std::cref(show));
}

}  // namespace orvell
