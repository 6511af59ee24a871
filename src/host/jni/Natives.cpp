// The natives that the phone application calls, under their exported names. All are safe on any thread,
// before launch and after exit.
#include "app/bridge/Natives.h"

#include "frontend/promotion/PromotionNatives.h"
#include "host/jni/JavaText.h"

using namespace orvell;
using jni::fromJava;

extern "C" {

// --- com.quorvel.util.NativeMethods

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeQvPlayGameMessageEnd(JNIEnv* env, jclass,
                                                                                      jstring text) {
    // A null text is dropped without a call, and Java gets the same 0 either way. The text is
    // copied out of Java here, so the code behind needs neither the environment, which is valid
    // only on this thread, nor the reference.
    if (auto event = fromJava(*env, text)) natives::NativeQvPlayGameMessageEnd(std::move(*event));
    return 0;
}

// The VM finds this function by its symbol, made of package, class and method, so a rename on
// either side breaks the link. The parameter types are not part of the symbol: a change to them
// has to be made in the Java declaration as well, as nothing checks that they agree.
JNIEXPORT void JNICALL Java_com_quorvel_util_NativeMethods_NativeContinueGame(JNIEnv*, jclass,
                                                                              jboolean agreed) {
    natives::NativeContinueGame(agreed);
}

// The jclass parameter means that Java declares the method static; an instance method would
// receive its object in that place.
JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeSetSoundMuteOn(JNIEnv*, jclass) {
    natives::NativeSetSoundMuteOn();
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeSetSoundMuteOff(JNIEnv*, jclass) {
    // Muting on and off are two natives without an argument, so the choice lies in which one Java
    // calls.
    natives::NativeSetSoundMuteOff();
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeSetSoundResume(JNIEnv*, jclass) {
    natives::NativeSetSoundResume();
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeGoEnd(JNIEnv*, jclass) {
    natives::NativeGoEnd();
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeCountryCode(JNIEnv*, jclass, jint code) {
    natives::NativeCountryCode(code);
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeSetCloudReset(JNIEnv*, jclass,
                                                                               jboolean reset) {
    natives::NativeSetCloudReset(reset);
    return 0;
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_util_NativeMethods_NativeGetCloudReset(JNIEnv*, jclass) {
    // This is the one native here whose result tells Java something; the others return 0 or
    // nothing.
    return natives::NativeGetCloudReset();
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_NativeMethods_NativeSetPause(JNIEnv*, jclass) {
    natives::NativeSetPause();
    return 0;
}

// --- com.quorvel.util.AdmobReward

JNIEXPORT jint JNICALL Java_com_quorvel_util_AdmobReward_NativeVideoSet(JNIEnv*, jclass, jboolean ready) {
    // The 0 that follows is fixed, so Java cannot learn from it what became of the news.
    natives::NativeVideoSet(ready);
    return 0;
}

JNIEXPORT jint JNICALL Java_com_quorvel_util_AdmobReward_NativeVideoReward(JNIEnv*, jclass, jint amount) {
    natives::NativeVideoReward(amount);
    return 0;
}

// --- com.quorvel.util.MoreManager and CrossManager

JNIEXPORT void JNICALL Java_com_quorvel_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring os,
                                                                       jstring imageType, jstring country,
                                                                       jstring myPackage, jstring jsonAddress,
                                                                       jint screen, jint flag) {
    // Unlike the message native above, this one makes its call even when texts are null: each null
    // arrives as an empty optional in its own place, and the other values still get through.
    natives::NativeMoreSet(fromJava(*env, os), fromJava(*env, imageType), fromJava(*env, country),
                           fromJava(*env, myPackage), fromJava(*env, jsonAddress), screen, flag);
}

JNIEXPORT void JNICALL Java_com_quorvel_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass,
                                                                              jstring package) {
    // A null package is passed on as an empty optional too, so the receiver has to tell it from an
    // empty name.
    natives::NativeInstallPackage(fromJava(*env, package));
}

JNIEXPORT void JNICALL Java_com_quorvel_util_CrossManager_NativeCrossSet(JNIEnv* env, jclass, jstring a,
                                                                         jstring b, jstring c, jint d,
                                                                         jstring e, jstring f, jint g) {
    // The order has to match the Java declaration exactly. Neighbouring texts have the same type,
    // so two that were swapped would still compile.
    natives::NativeCrossSet(fromJava(*env, a), fromJava(*env, b), fromJava(*env, c), d, fromJava(*env, e),
                            fromJava(*env, f), g);
}

}  // extern "C"
