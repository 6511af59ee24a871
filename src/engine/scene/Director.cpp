/*
 * Runs the game in fixed steps on one thread, with a locked mailbox as the way in for others. A
 * step runs posted work, then input, actions, timers and last the scene change; draw shows the
 * result. A scene passes through three slots, next, current and leaving, and a filled leaving slot
 * is also the sign that a fade is under way.
 */
#include "engine/scene/Director.h"

#include <cassert>
#include <cmath>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Layer.h"

namespace orvell {
namespace {

constexpr Size kDefaultDesignSize{720, 1280};

Director* s_instance = nullptr;

/// Work from other threads. It outlives every director, since a thread may post at any time, even at exit.
class Mailbox {
public:
    static Mailbox& instance() {
        static auto* const s_mailbox = new Mailbox;
        return *s_mailbox;
    }

    void put(std::function<void()> work) {
        const std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }

    std::vector<std::function<void()>> takeAll() {
        // The lock is held only for the swap, so work may post more work as it runs; that waits
        // for the next step.
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_work, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
};

}  // namespace

Director& Director::instance() {
    if (!s_instance) s_instance = new Director;
    return *s_instance;
}

bool Director::exists() {
    return s_instance != nullptr;
}

void Director::shutDown() {
    // Whatever is released here may still call the director, so it goes last.
    if (s_instance) s_instance->releaseScenes();
    HttpClient::shutDown();
    // Work still waiting is dropped without being run. What it held may go with it, hence the
    // drain while the renderer still exists.
    Mailbox::instance().takeAll();
    drainAutoreleasePool();
    if (!s_instance) return;
    s_instance->m_overlay = nullptr;
    s_instance->m_renderer.reset();
    drainAutoreleasePool();
    // The pointer is cleared before the destructor runs, so exists() is already false for nodes
    // released during it.
    delete std::exchange(s_instance, nullptr);
}

void Director::post(std::function<void()> work) {
    Mailbox::instance().put(std::move(work));
}

Director::Director() : m_animator(std::make_unique<Animator>()) {}

Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    // Goes while the old view still exists; renderer() makes a new one when next needed.
    m_renderer.reset();
    m_view = std::move(view);
}

Renderer& Director::renderer() {
    assert(m_view);
    if (!m_renderer) m_renderer = std::make_unique<Renderer>();
    return *m_renderer;
}

Size Director::designSize() const {
    return m_view ? m_view->designSize() : kDefaultDesignSize;
}

// --- Scenes

void Director::fadeToScene(Scene* scene, float seconds) {
    m_nextScene = scene;
    m_nextFadeSteps = static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

void Director::releaseScenes() {
    for (RefPtr<Scene>* slot : {&m_leavingScene, &m_scene, &m_nextScene}) {
        // The slot is emptied before the exit handlers run. A next scene that never entered still
        // gets its clean-up.
        if (const RefPtr<Scene> scene = std::exchange(*slot, nullptr)) scene->leaveForGood();
    }
    drainAutoreleasePool();
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->onEnter();
        m_overlay->onEnterTransitionDidFinish();
    }
    return *m_overlay;
}

void Director::changeScene() {
    // A request made during a fade waits for that fade to end.
    if (m_leavingScene) {
        if (++m_fadeStepsDone >= m_fadeSteps) finishSceneChange();
    } else if (m_nextScene) {
        beginSceneChange();
    }
}

void Director::beginSceneChange() {
    // Going on would put one scene in both the current and the leaving slot.
    if (m_nextScene == m_scene) {
        m_nextScene = nullptr;
        return;
    }
    m_leavingScene = std::exchange(m_scene, std::exchange(m_nextScene, nullptr));
    // Copied, since a request made during the fade overwrites m_nextFadeSteps.
    m_fadeSteps = m_nextFadeSteps;
    m_fadeStepsDone = 0;
    if (m_leavingScene) m_leavingScene->beginLeaving();
    m_scene->onEnter();
    // Without a fade the change ends in this step, so drawScenes divides by m_fadeSteps only when
    // it is above 0.
    if (!m_leavingScene || m_fadeSteps <= 0) finishSceneChange();
}

void Director::finishSceneChange() {
    if (m_leavingScene) m_leavingScene->leaveForGood();
    m_leavingScene = nullptr;
    m_scene->onEnterTransitionDidFinish();
}

// --- Time

void Director::step() {
    if (!m_paused) m_scheduler.beginStep();
    for (const auto& work : Mailbox::instance().takeAll()) {
        work();
    }
    m_unpausedScheduler.beginStep();
    m_unpausedScheduler.fireTimers();
    // Read again, as posted work or an unpaused timer may just have paused the game.
    if (!m_paused) {
        ++m_stepCount;
        m_input.dispatch(m_leavingScene ? nullptr : m_scene.get());
        m_animator->step(kStepSeconds);
        m_scheduler.fireTimers();
        changeScene();
    }
    drainAutoreleasePool();
}

void Director::draw() {
    if (!m_view) return;
    renderer().beginFrame(*m_view);
    drawScenes();
    if (m_overlay) m_overlay->visit(*m_renderer, {});
    m_renderer->endFrame();
}

void Director::drawScenes() {
    if (!m_leavingScene) {
        if (m_scene) m_scene->visit(*m_renderer, {});
        return;
    }
    // From -1 at the start of the fade, through 0 when it is black, to 1.
    const float phase = 2.f * m_fadeStepsDone / m_fadeSteps - 1;
    (phase < 0 ? m_leavingScene : m_scene)->visit(*m_renderer, {});
    // With 10 of 40 steps done, phase is -0.5 and the old scene lies under half-opaque black; at
    // 20 it is 0, fully black, and the new scene takes over.
    const auto darkness = static_cast<std::uint8_t>(kOpaque * (1 - std::abs(phase)));
    m_renderer->fillRect(Rect::ofSize(designSize()), {}, Rgba::of(kBlack, darkness));
}

}  // namespace orvell
