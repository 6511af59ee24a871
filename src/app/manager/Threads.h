// The application's thread objects. No host needs them so far, so nothing in the game starts one.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/thread/UMutex.h"
#include "toolkit/thread/UThread.h"

namespace orvell {

class LoadingLayer;

/// An owned thread that reports how its body ended.
class ReportingThread : public UThread {
public:
    struct Report {
        bool finished = false;
        bool succeeded = false;
    };

    ReportingThread() { setAutoDelete(false); }
    ~ReportingThread() override { Close(); }

    /// Waits for an earlier run, and gets ready for the next.
    void _init();
    /// Asks the body to end, and reports it as finished.
    void _stop();
    Report report();

protected:
    void reportSuccess();

private:
    UMutex m_mutex;
    Report m_report;
};

class QVPauseThread final : public ReportingThread {
public:
    ~QVPauseThread() override { Close(); }
};

class QVStartThread final : public ReportingThread {
public:
    ~QVStartThread() override { Close(); }
};

/// Tells the overlay whether its sheets have arrived. It reads the frame cache, so the engine's thread must
/// wait for it.
class LoadingThread final : public ReportingThread {
public:
    ~LoadingThread() override { Close(); }

    void _init(LoadingLayer* overlay);
    void _Run() override;

private:
    RefPtr<LoadingLayer> m_overlay;
};

}  // namespace orvell
