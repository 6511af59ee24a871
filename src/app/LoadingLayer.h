// The overlay that covers a screen while the next one's sprite sheets load, and then fades to it.
#pragma once

#include "toolkit/ui/QvLayer.h"

namespace orvell {

class Scene;

/// Where LoadingLayer::loadScene leads.
enum LOADING_TARGET {
    LOADING_IDLE = -1,
    LOADING_MENU = 0,
    LOADING_PLAY = 1,
    /// The play screen, with the menu's sheets loaded too: the very first game.
    LOADING_FIRST_PLAY = 2,
};

/// There is one, AppManager::m_loadingLayer.
class LoadingLayer : public QvLayer {
public:
    static LoadingLayer* create() { return makeInitialized<LoadingLayer>(); }
    static Scene* scene();

    using QvLayer::init;
    bool init() override;

    /// Covers `over` as a modal layer and loads for a LOADING_TARGET. Asking again for the target that is
    /// loading changes nothing. After a minute the overlay gives up and leaves `over` as it was.
    void loadScene(QvLayer* over, int target);

    /// Starts the load of the current target, and the poll.
    void startLoadingThread();
    /// The poll.
    void readLoadingThread(float seconds);
    /// Whether the sheets have arrived; remembers it if so.
    bool checkLoading();
    /// Builds the target screen and fades to it.
    void loadEnd();

    int m_nTarget = LOADING_IDLE;
    bool m_bLoadEnded = false;

private:
    void build();
    void stopPolling();
    void leaveParent();

    float m_fElapsed = 0;
    bool m_bLoadEndDone = false;
    bool m_bPollEnded = false;
    Node* m_pSpinner = nullptr;
};

}  // namespace orvell
