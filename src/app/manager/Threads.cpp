/*
 * Runs work on owned threads and carries the outcome back through a report behind a mutex. A run
 * begins with _init, which clears the report, and then StartThread. The scheduler polls the notice
 * thread's report until it is finished, so the thread itself never touches the notice flags.
 */
#include "app/manager/Threads.h"

#include <mutex>

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

constexpr float kNoticePollSeconds = 0.5f;

}  // namespace

void ReportingThread::_init() {
    // Must come first: once the earlier run has ended, the report can be reset without the lock.
    Close();
    m_report = {};
    m_running = true;
}

void ReportingThread::_stop() {
    m_running = false;
    const std::lock_guard guard(m_mutex);
    // Leaves succeeded as it is, so a body that reported success before the stop still counts as
    // successful.
    m_report.finished = true;
}

ReportingThread::Report ReportingThread::report() {
    const std::lock_guard guard(m_mutex);
    return m_report;
}

void ReportingThread::reportSuccess() {
    const std::lock_guard guard(m_mutex);
    m_report = {.finished = true, .succeeded = true};
}

void LoadingThread::_init(LoadingLayer* overlay) {
    ReportingThread::_init();
    m_overlay = overlay;
}

void LoadingThread::_Run() {
    m_overlay->checkLoading();
    reportSuccess();
}

bool AppManager::startPauseThread() {
    m_pauseThread->_init();
    return m_pauseThread->StartThread();
}

void AppManager::stopPauseThread() {
    m_pauseThread->_stop();
}

void AppManager::startNotice() {
    m_bNoticeStarted = true;
    m_bNoticeDone = false;
    // Removes the poll of an earlier start, so that it cannot read the report while the thread is
    // being prepared again.
    director().scheduler().unschedule(this, &AppManager::readNotice);
    m_startThread->_init();
    m_startThread->StartThread();
    director().scheduler().schedule(this, &AppManager::readNotice, kNoticePollSeconds, /*paused=*/true);
}

// Does nothing until the report is finished, then ends its own polling. m_bNoticeDone stays false
// after a run that was stopped without success.
void AppManager::readNotice(float) {
    const ReportingThread::Report report = m_startThread->report();
    if (!report.finished) return;
    director().scheduler().unschedule(this, &AppManager::readNotice);
    if (report.succeeded) m_bNoticeDone = true;
}

}  // namespace orvell
