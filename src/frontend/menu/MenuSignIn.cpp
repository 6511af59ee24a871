// Signing in to the game service, what waits on it, and invitations.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/GameService.h"
#include "frontend/menu/MenuScene.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {

// Also ends the input lock of a sign-in or sign-out request, since the login and logout answers,
// good or bad, all come through here.
void MenuScene::checkGoogleLogin() {
    const bool signedIn = appManager().m_bLogin;
    m_pLoginBtn->setVisible(!signedIn);
    m_pLogoutBtn->setVisible(signedIn);
    for (TouchSprite* button : {m_pGplusMultiBtn, m_pGplusAchivBtn, m_pGplusLeaderBtn}) {
        button->setEnabled(signedIn);
    }
    enableInput();
    refresh_ui();
}

void MenuScene::OnClick_GooLogin_End() {
    hideMidAd();
    // Locked before the command goes out; if the answer came at once, a later lock would undo the
    // unlocking it brings.
    lockInputBriefly();
    sendGameCommand("googlelogin");
    if (m_bEntered && appManager().m_bLogin) plusBtn_visible(true, true);
}

void MenuScene::onClick_GooLogout() {
    lockInputBriefly();
    sendGameCommand("googlelogout");
}

void MenuScene::whenSignedIn(LoginAction action) {
    if (appManager().m_bLogin) {
        perform(action);
    } else {
        // Stored before the sign-in starts, for onLoginSuccess to pick up. A newer request
        // replaces one still waiting.
        m_loginAction = action;
        OnClick_GooLogin_End();
    }
}

void MenuScene::perform(LoginAction action) {
    switch (action) {
        case LoginAction::None: break;
        case LoginAction::Match: startMatching(); break;
        case LoginAction::Achievements: sendGameCommand("googleachivement"); break;
        case LoginAction::Leaderboards: sendGameCommand("googleleaderboard"); break;
    }
}

void MenuScene::onLoginSuccess() {
    checkGoogleLogin();
    // Cleared as it is taken, so a repeated success event performs nothing. A sign-in from the
    // plain login button finds None here.
    perform(std::exchange(m_loginAction, LoginAction::None));
}

void MenuScene::onLoginFail() {
    checkGoogleLogin();
    // Dropped so that a later sign-in does not start an action whose own sign-in failed.
    m_loginAction = LoginAction::None;
}

bool MenuScene::checkGoogleInvite() {
    AppManager& app = appManager();
    // If both flags are set, this one is answered first and the other stays for the next call.
    if (std::exchange(app.m_bLoginInvited, false)) {
        sendGameCommand("gcminviteedok");
    } else if (std::exchange(app.m_bInvited, false)) {
        sendGameCommand("googleinviteedok");
    } else {
        return false;
    }
    return true;
}

}  // namespace orvell
