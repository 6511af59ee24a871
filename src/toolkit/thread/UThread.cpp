#include "toolkit/thread/UThread.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

namespace orvell {

bool UThread::StartThread(Function function, void* userData) {
    auto* thread = new UThread;
    thread->m_function = function;
    thread->m_userData = userData;
    if (thread->StartThread()) return true;
    delete thread;
    return false;
}

int UThread::ThreadSleep(int milliseconds) {
    const long length = std::max(milliseconds, 0);
    const timespec duration{.tv_sec = length / 1000, .tv_nsec = length % 1000 * 1'000'000};
    return nanosleep(&duration, nullptr);
}

void UThread::_Thread_Exit_Handler(int) {
    pthread_exit(nullptr);
}

UThread::~UThread() {
    Close();
}

bool UThread::StartThread() {
    if (m_thread) return false;
    // Kept in locals: an object that owns itself may be gone before pthread_create returns.
    const bool deletesItself = m_deletesItself = m_autoDelete;
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, _UThreadProc, this) != 0) return false;

    if (deletesItself) {
        pthread_detach(thread);
    } else {
        m_thread = thread;
    }
    return true;
}

int UThread::Close() {
    if (!m_thread) return 0;
    m_running = false;
    return pthread_join(*std::exchange(m_thread, std::nullopt), nullptr);
}

void* UThread::_UThreadProc(void* object) {
    auto* thread = static_cast<UThread*>(object);
    const std::unique_ptr<UThread> owner(thread->m_deletesItself ? thread : nullptr);
    if (thread->m_function) {
        thread->m_function(thread->m_userData);
    } else {
        thread->_Run();
    }
    return nullptr;
}

}  // namespace orvell
