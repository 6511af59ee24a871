// A thread object: override _Run, or hand a plain function to the static StartThread.
#pragma once

#include <pthread.h>

#include <atomic>
#include <optional>

namespace orvell {

/// By default the object owns itself: it must come from `new`, its thread deletes it when the body returns,
/// and nobody may touch it after the start. An owner switches that off before starting.
class UThread {
public:
    using Function = void (*)(void* userData);

    /// Runs `function` on a thread of its own. False when no thread could be made.
    static bool StartThread(Function function, void* userData);
    /// Gives 0, or -1 when a signal cut the sleep short.
    static int ThreadSleep(int milliseconds);
    /// Ends the calling thread.
    static void _Thread_Exit_Handler(int);

    UThread() = default;
    UThread(const UThread&) = delete;
    UThread& operator=(const UThread&) = delete;
    /// Closes. The most derived class calls Close in its own destructor too, because by the time this one
    /// runs the object is no longer what its thread takes it for.
    virtual ~UThread();

    /// Counts as it stands at the start.
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    /// False when no thread could be made, or this object's last one has not been closed.
    bool StartThread();
    /// Clears the run flag and waits for the body. Gives 0, or the POSIX error number.
    int Close();

    virtual void _Run() {}

protected:
    /// A subclass sets it before starting, and its body goes on while it is set.
    std::atomic<bool> m_running = false;

private:
    static void* _UThreadProc(void* object);

    bool m_autoDelete = true;
    bool m_deletesItself = false;
    std::optional<pthread_t> m_thread;
    Function m_function = nullptr;
    void* m_userData = nullptr;
};

}  // namespace orvell
