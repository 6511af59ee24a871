// A lock interface, and its implementation on a POSIX mutex.
#pragma once

#include <pthread.h>

namespace orvell {

class ULock {
public:
    virtual ~ULock() = default;

    /// Both give 0, or the POSIX error number.
    virtual int Lock() = 0;
    virtual int Unlock() = 0;

    /// For std::lock_guard.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
};

/// Not recursive.
class UMutex : public ULock {
public:
    UMutex() = default;
    UMutex(const UMutex&) = delete;
    UMutex& operator=(const UMutex&) = delete;
    ~UMutex() override { pthread_mutex_destroy(&m_mutex); }

    int Lock() override { return pthread_mutex_lock(&m_mutex); }
    int Unlock() override { return pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

}  // namespace orvell
