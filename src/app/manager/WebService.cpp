// AppManager: the maker's web service, which grants rewards and redeems coupons.
#include <algorithm>
#include <cstdlib>

#include "app/AppManager.h"
#include "app/Config.h"
#include "app/bridge/Bridge.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "toolkit/crypto/Base64.h"
#include "toolkit/crypto/Seed.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr const char* kRewardPath = "/QuorvelGameData/GameReward.aspx";
constexpr const char* kCouponPath = "/QuorvelGameData/CouponCheck.aspx";
constexpr const char* kGameId = "1307";

/// A coupon's grade is its place here.
constexpr struct {
    // Compared with the start of the reply's detail. The position in this table is what
    // m_couponGrade stores, so reordering rows changes the meaning of a grade.
    std::string_view letter;
    int rubies;
} kCouponGrades[] = {{"A", 200}, {"B", 400}, {"C", 50}, {"D", 50}, {"E", 100}};
constexpr int kUnknownGrade = -1;

constexpr int kCouponErrors[] = {1, 2, 3, 4, 98, 99};
constexpr int kGeneralCouponError = 1;

/// "OK" and one character, or "ERR", come before a coupon reply's grade or error code.
constexpr std::size_t kCouponDetailStart = 3;

// Writes each byte outside the plain set as a percent sign and two hex digits: a space becomes %20
// and an ampersand %26. Without this, an ampersand or equals sign in a value would split the form
// body into other fields.
std::string formEncoded(std::string_view value) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : value) {
        if (kPlain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast keeps bytes from 0x80 up at two digits. Where char is signed, they would
            // otherwise be widened as negative numbers and print as eight.
            encoded += formatText("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

// Reads the number at the start of the text and ignores the rest: "150 x" gives 150, and text
// without a leading number gives 0. The clamp keeps the result within what a save can hold, so the
// cast to int loses nothing.
int leadingAmount(const std::string& text) {
    const long long amount = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(amount, -SaveData::kMaxAmount, SaveData::kMaxAmount));
}

int couponGradeOf(std::string_view detail) {
    for (int grade = 0; grade < std::ssize(kCouponGrades); ++grade) {
        if (qvutils::istartsWith(detail, kCouponGrades[grade].letter)) return grade;
    }
    return kUnknownGrade;
}

// Codes are matched as two digits, so error 2 has to arrive as "02". Anything not in the list
// becomes the general error, 1.
int couponErrorOf(std::string_view detail) {
    for (const int error : kCouponErrors) {
        if (detail.starts_with(formatText("%02d", error))) return error;
    }
    return kGeneralCouponError;
}

/// Cleared before it runs, so that it can start the next request.
void callOnce(Callback<void()>& callback) {
    std::exchange(callback, nullptr)();
}

SeedBlock cipherKey() {
    return seedBlockOf(config().jsonCipherKey);
}

}  // namespace

void AppManager::conSvrData(const std::string& url, const std::string& body, ResponseCallback onResponse,
                            const std::string& userData) {
    // Without an address the request is dropped silently, and onResponse is not called from here.
    if (url.empty()) return;
    // The answer is not trusted: only trying tells whether the service can be reached.
    checkNet();
    HttpClient::instance().send({HttpMethod::Post, url, body, userData}, std::move(onResponse));
}

void AppManager::conSvr(const std::string& url, const std::string& body, ResponseCallback onResponse) {
    conSvrData(url, body, std::move(onResponse), "");
}

// Saves right after adding, so that a grant does not wait for some later save. The change is added
// to the balance, so a negative amount takes rubies away.
void AppManager::grantRubies(int amount) {
    m_saveData->addAmount(kRubies, amount);
    saveAndSync();
}

// --- The reward claim

void AppManager::connectDoor(Callback<void()> onEnd) {
    // Stored before the request goes out, so that it is in place whenever the answer comes.
    setQVDoorEndCallback(std::move(onEnd));
    conSvr(webServiceUrl(config().rewardHost, kRewardPath),
           "idx=" + formEncoded(getUUID()) + "&gameid=" + kGameId, {this, &AppManager::connectDoorEnd});
}

void AppManager::connectDoorEnd(const HttpResponse& response) {
    if (!response.succeeded) return;
    // The body begins with the number of rubies. The member is set before the callback runs, so
    // the callback can read how much was granted.
    m_giftRuby = leadingAmount(response.body);
    grantRubies(m_giftRuby);
    callOnce(m_doorEndCallback);
}

// --- Coupons

void AppManager::connectCoupon(Callback<void()> onEnd) {
    // m_couponCode must be set before this call, because the request body is built from it at
    // once.
    setQVCouponEndCallback(std::move(onEnd));
    conSvr(webServiceUrl(config().rewardHost, kCouponPath), "coupon=" + formEncoded(m_couponCode),
           {this, &AppManager::connectCouponEnd});
}

void AppManager::connectCouponEnd(const HttpResponse& response) {
    if (!response.succeeded) return;

    const std::string_view reply = response.body;
    // substr throws when its start lies beyond the end, so the start is limited to the reply's
    // length. A bare "OK" thus gives an empty detail.
    const std::string_view detail = reply.substr(std::min(kCouponDetailStart, reply.size()));
    // Two replies traced: "OK0A" leaves the detail "A", which is grade 0 and grants 200 rubies;
    // "ERR02" leaves "02", which becomes result 2.
    if (qvutils::istartsWith(reply, "OK")) {
        m_couponResult = 0;
        m_couponGrade = couponGradeOf(detail);
        // An unknown grade is -1 and must not index the table, so nothing is granted for it.
        if (m_couponGrade != kUnknownGrade) grantRubies(kCouponGrades[m_couponGrade].rubies);
    } else if (qvutils::istartsWith(reply, "ERR")) {
        m_couponResult = couponErrorOf(detail);
    }
    callOnce(m_couponEndCallback);
}

// --- Encrypted JSON

std::string AppManager::makeJsonData(const Json::Value& value) {
    // Writes the JSON as text, encrypts it with SEED in CBC mode, then encodes the binary result
    // as Base64 so that it can travel as text. decriptJsonData undoes these steps in reverse and
    // has to use the same key and starting block.
    std::string encrypted;
    qvutils::SEED_CBC_PKCS5_ENCRYPT(cipherKey(), SeedBlock(), json::writeStyled(value), encrypted);
    return base64_encode(encrypted);
}

std::string AppManager::decriptJsonData(const std::string& text) {
    std::string plain;
    const int length = qvutils::SEED_CBC_PKCS5_DECRYPT(cipherKey(), SeedBlock(), base64_decode(text), plain);
    // The length is limited to zero because a negative one would turn into a huge unsigned count,
    // and substr would return the whole buffer. This way it gives an empty text.
    return plain.substr(0, std::max(length, 0));
}

}  // namespace orvell
