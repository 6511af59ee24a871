/*
 * Runs the host's work at once when the caller is already the engine's thread of a running game,
 * posts it to the Director in other phases or from other threads, and drops it after the end.
 */
#include "app/bridge/EngineThread.h"

#include <atomic>
#include <thread>

#include "app/AppManager.h"
#include "app/bridge/Natives.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

std::atomic<AppPhase> s_phase = AppPhase::NotLaunched;
std::atomic<std::thread::id> s_engineThread;

}  // namespace

void setAppPhase(AppPhase phase) {
    // Stored before the phase, so that whoever reads Running also finds the thread id.
    if (phase == AppPhase::Running) s_engineThread = std::this_thread::get_id();
    s_phase = phase;
}

void natives::runOnEngineThread(std::function<void()> work) {
    const AppPhase phase = s_phase;
    if (phase == AppPhase::Ended) return;
    if (phase == AppPhase::Running && s_engineThread == std::this_thread::get_id()) {
        work();
        return;
    }
    Director::post([work = std::move(work)] {
        // Asked when the work runs, because the manager may have come or gone since the post.
        if (AppManager::existing()) work();
    });
}

}  // namespace orvell
