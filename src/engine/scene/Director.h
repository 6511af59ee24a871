// The director runs the game: it owns the view, the scene and the clock, and advances them step by step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace orvell {

class Animator;
class Node;
class Renderer;
class Scene;
class View;

class Director {
public:
    /// Made on first use.
    static Director& instance();
    static bool exists();
    /// Releases the scenes, the caches, the renderer and the view. The next instance() starts afresh.
    static void shutDown();

    /// Runs `work` on the engine's thread at the start of the next step, paused or not. Safe on any thread.
    static void post(std::function<void()> work);

    /// Null until the host or the application gives one. Nothing can be drawn or loaded without a view.
    View* view() const { return m_view.get(); }
    void setView(std::unique_ptr<View> view);
    /// Needs a view.
    Renderer& renderer();
    /// The view's design resolution; 720 by 1280 without a view.
    Size designSize() const;
    /// Picture pixels per design unit.
    float contentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale; }

    Scheduler& scheduler() { return m_scheduler; }
    /// For deadlines that others depend on: its timers go on while the game is paused.
    Scheduler& unpausedScheduler() { return m_unpausedScheduler; }
    EventDispatcher& input() { return m_input; }
    Animator& animator() { return *m_animator; }

    // --- Scenes. A change takes effect at the end of the step; of several requests the last one wins.

    /// During a fade, the scene that is coming in.
    Scene* runningScene() const { return m_scene; }
    void runScene(Scene* scene) { fadeToScene(scene, 0); }
    /// Fades through black. No input is delivered meanwhile.
    void fadeToScene(Scene* scene, float seconds);
    /// A scene change is waiting or under way.
    bool isChangingScene() const { return m_nextScene || m_leavingScene; }

    /// A node for the host that stays on stage above every scene, such as its toasts.
    Node& overlay();
    /// Takes every scene off the stage at once and lets it go, for an application that is closing.
    void releaseScenes();

    // --- Time

    /// Advances the game by kStepSeconds: posted work, input, actions, updates, timers, a scene change, and
    /// the autorelease pool. While paused, only posted work and the unpaused scheduler run.
    void step();
    /// Steps run so far, not counting paused ones.
    std::uint64_t stepCount() const { return m_stepCount; }
    /// Draws the current frame into the view. The host presents it.
    void draw();

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// Whether the host should be drawing frames.
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }

    /// Asks the host to close the application.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

private:
    Director();
    ~Director();

    void changeScene();
    void beginSceneChange();
    void finishSceneChange();
    void drawScenes();

    Scheduler m_scheduler;
    Scheduler m_unpausedScheduler;
    EventDispatcher m_input;
    std::unique_ptr<Animator> m_animator;
    std::unique_ptr<View> m_view;
    std::unique_ptr<Renderer> m_renderer;
    float m_contentScale = 1;

    RefPtr<Scene> m_scene;
    RefPtr<Scene> m_leavingScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Node> m_overlay;
    int m_nextFadeSteps = 0;
    int m_fadeSteps = 0;
    int m_fadeStepsDone = 0;

    std::uint64_t m_stepCount = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

/// Shorthand for Director::instance().
inline Director& director() {
    return Director::instance();
}

}  // namespace orvell
