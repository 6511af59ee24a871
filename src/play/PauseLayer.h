// The pause popup: sound and music switches, and buttons to go on, start again or give up.
#pragma once

#include "toolkit/ui/QvLayer.h"

namespace orvell {

class PlayScene;
class TouchSprite;

/// The play screen makes one, and shows and removes it with setPaues(). The back key is the screen's too.
class PauseLayer : public QvLayer {
public:
    static PauseLayer* create() { return makeInitialized<PauseLayer>(); }
    static Scene* scene() { return Scene::holding(create()); }

    using QvLayer::init;
    bool init() override;

    ClickHandler OnClick_Sound;
    ClickHandler OnClick_Music;
    ClickHandler OnClick_Continue;
    /// These two ask first.
    ClickHandler OnClick_Retry;
    ClickHandler OnClick_GameEnd;
    /// Further ways to resume and to give up, which the present layout has no buttons for.
    ClickHandler OnClick_Hide;
    ClickHandler OnClick_Stage;
    ClickHandler OnClick_Menu;

    /// Resumes play.
    void OnClick_Hide_End();
    void pauseEndTimer(float);
    /// Starts the game again; in versus, gives the round up.
    void gameRetry();
    /// No to a question: the game stays paused, and the question closes itself.
    void popCancel() {}

    /// An opponent is not kept waiting: unless the watchdog is stopped in time, the match is left. It
    /// runs in the background too.
    void startWatchdog();
    void stopWatchdog();
    void pauseCheckTimer(float);

    WeakPtr<PlayScene> m_pPlayScene;

private:
    void showSwitches();
    void confirm(const char* textKey, Callback<void()> onYes);
    bool giveUpOnTap(tagCLICK_EVENT_ID phase, bool inside, void (PlayScene::*leave)());

    TouchSprite* m_pSoundOnBtn = nullptr;
    TouchSprite* m_pSoundOffBtn = nullptr;
    TouchSprite* m_pMusicOnBtn = nullptr;
    TouchSprite* m_pMusicOffBtn = nullptr;
    TouchSprite* m_pMenuBtn = nullptr;
    TouchSprite* m_pRetryBtn = nullptr;
    TouchSprite* m_pContinueBtn = nullptr;
};

}  // namespace orvell
