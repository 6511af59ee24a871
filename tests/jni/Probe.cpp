// Natives of orvell.BridgeCheck: they call what the game never does, and look at what Java cannot see.
#include <jni.h>

#include "app/AppManager.h"
#include "app/GameApp.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/GameService.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/StaticCall.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/promotion/CrossManager.h"
#include "frontend/promotion/MoreManager.h"
#include "host/jni/JavaText.h"

using namespace orvell;

namespace {

// Strings all calls together in order, so "ready 5" means that a video became ready and then paid
// 5.
struct VideoLog : RewardListener {
    void onChangeState(bool ready) override { text += ready ? "ready " : "unready "; }
    void onReward(int amount) override { text += std::to_string(amount); }

    std::string text;
};

// Lives as long as the library, because the app manager keeps a bare pointer to it after the
// native has returned.
VideoLog s_videoLog;

}  // namespace

extern "C" {

// Calls the wrappers that send something to Java, mostly with arguments that differ, so that
// swapped or lost ones can be told apart on the other side. The VM finds these natives by their
// exported names, so a renamed class or method in Java needs the same change here.
JNIEXPORT void JNICALL Java_orvell_BridgeCheck_callCommands(JNIEnv* env, jclass, jstring sample) {
    const std::string text = *jni::fromJava(*env, sample);
    purchase("", text, 3000);
    confirmPayment(-7);
    sendPaymentInfo("a", "b", "c", 1.5f, "d");
    showAd(1);
    hideAd();
    createMidAd();
    hideMidAd();
    createFullAD();
    showFullAd();
    showRewardVideo();
    sendAnalytics("event", text);
    sendScreenname("MENU");
    sendAdjustToken("token");
    sendUserProperty("name", "value");
    // Five billion does not fit into 32 bits, so a long that is narrowed on the way arrives as
    // another number. The vibration time below does the same.
    sendTrackerInfo("a", "b", "c", "d", 5'000'000'000);
    sendTrackerScreenInfo("screen");
    setSubscribeTopic("on");
    setUnsubscribeTopic("off");
    igaworksendsession();
    checkSoundMode();
    showHeap();
    openUrl("page");
    gomyapp();
    goMarketApp(1, "market");
    goUpdate(2, "update");
    goGoogleQuorvel();
    goQuorvelYouTube();
    goQuorvel(3);
    goZevuDuz();
    kkoCSMailTo("mail");
    goshare();
    vibrateJNI(6'000'000'000);
    vibrateWithPatternJNI({1, 2, 3, 4, 5, 6, 7, 8}, -1);
    cancelVibrateJNI();
    // The text ends after two bytes of a three-byte UTF-8 character, so the conversion to a Java
    // string has to cope with malformed input.
    toast("cut \xE2\x82");
    toastLong("long");
    checkAgree();
    plusBtn_pos(1, 2, 3, 4, 5, 6);
    engageTapjoy();
    openTapjoy();
    gdpr_openUrl("consent");
    cross_goMarketApp(4, "other");
}

/// The answers of every wrapper that has one.
JNIEXPORT jstring JNICALL Java_orvell_BridgeCheck_callQueries(JNIEnv* env, jclass) {
    // The result is five numbers separated by spaces, then nine texts with a comma before each.
    // The position alone tells which answer is which, so the Java side depends on this order. C++
    // does not fix the order in which the calls among the arguments run, only where their results
    // go.
    const PaymentResult payment = getPayment();
    std::string answers = formatText("%d %d %d %d %d", static_cast<int>(payment.number), showMidAd(2),
                                     getRewardVideoState(), checkNet(), checkTapjoy());
    for (const std::string& text :
         {payment.productId, json::getText(qvPlayGameMessage(makeCommand("ping")), "ret_code"),
          getDeviceCountry(), getDeviceLanguage(), getDeviceUuid(), getDeviceId(), getPhoneNumber(),
          gdpr_getDeviceCountry(), gdpr_getDeviceLanguage()}) {
        answers += "," + text;
    }
    return jni::toJava(*env, answers);
}

/// Far more calls than the VM allows local references, within one native frame.
JNIEXPORT jboolean JNICALL Java_orvell_BridgeCheck_callMissingAndMany(JNIEnv*, jclass) {
    // Local references are otherwise freed only when this native returns to Java, so each call has
    // to release its own.
    for (int i = 0; i < 1000; ++i) {
        qvPlayGameMessage(makeCommand("ping"));
    }
    // A missing class, a missing method, and a method that exists but not with this return type.
    // All three must fail, so false is the good result. A failed lookup leaves a Java exception
    // pending, which has to be cleared before the next one can work.
    return callStatic({"com/quorvel/util/Absent", "hideAd", "()V", {}}) ||
           callStatic({"com/quorvel/util/JniMethods", "absent", "()V", {}}) ||
           callStatic({"com/quorvel/util/JniMethods", "hideAd", "()I", {}});
}

JNIEXPORT void JNICALL Java_orvell_BridgeCheck_listenForVideos(JNIEnv*, jclass) {
    // Until this has run, describeGame() has no video events to show.
    appManager().m_rewardListener = &s_videoLog;
}

JNIEXPORT jstring JNICALL Java_orvell_BridgeCheck_describeGame(JNIEnv* env, jclass) {
    std::string state = formatText("continue=%d korea=%d paused=%d video=%s name=%s",
                                   continueAndroidAgree.load(), m_bIsKor.load(), g_pauseApp.load(),
                                   s_videoLog.text.c_str(), appManager().m_myInfo->m_name.c_str());
    // Adds one entry for each package, so the end of the line varies in length.
    for (const std::string& package : MoreManager::getInstance()->installedPackages()) {
        state += " installed=" + package;
    }
    return jni::toJava(*env, state);
}

}  // extern "C"
