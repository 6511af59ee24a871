// A node that shows a skeleton and plays its animations.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace orvell {

class SkeletonData;
struct Clip;
struct Skin;

/// The skeleton's origin is the node's position; the node has no size. There is one track: one animation
/// plays at a time, while the node is on stage. Making a node is cheap, an idle one costs nothing, and a
/// pose is worked out only when it is drawn.
class SkeletonAnimation : public Node {
public:
    /// Receives the animation's name.
    using CompleteListener = std::function<void(const std::string&)>;

    /// The node keeps `data` alive. Null for null data.
    static SkeletonAnimation* create(SkeletonData* data);

    explicit SkeletonAnimation(SkeletonData* data);

    /// Plays at once, in place of whatever plays or waits. For an unknown name: false, a log line and a
    /// missing-resource record.
    bool setAnimation(std::string_view name, bool loop);
    /// Plays `delay` seconds after the animations before it have ended (a loop: its current round), or
    /// after now when there are none.
    bool addAnimation(std::string_view name, bool loop, float delay = 0);
    /// Stops, and forgets what waits. The pose stays.
    void clearTracks();
    /// Shows the set-up pose until an animation plays.
    void setToSetupPose();
    /// An unknown name gives false and the skin "default".
    bool setSkin(std::string_view name);

    /// An animation's end time in seconds; 0 for an unknown name.
    float durationOf(std::string_view name) const;
    /// An animation plays or waits to.
    bool isPlaying() const { return m_playing || !m_waiting.empty(); }
    /// The animation whose pose shows, playing or ended; empty for the set-up pose.
    std::string_view animationName() const;
    std::string_view skinName() const;

    /// Called each time an animation reaches its end. It may change or remove the node.
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Waiting {
        const Clip* clip;
        bool loop;
        float delay;
    };

    const Clip* requireClip(std::string_view name) const;
    void play(const Clip* clip, bool loop);
    void startWaitingAfter(float seconds);
    void finishRound();

    RefPtr<SkeletonData> m_data;
    const Skin* m_skin = nullptr;
    const Clip* m_clip = nullptr;
    float m_time = 0;
    bool m_playing = false;
    bool m_looping = false;
    std::vector<Waiting> m_waiting;
    CompleteListener m_onComplete;
};

}  // namespace orvell
