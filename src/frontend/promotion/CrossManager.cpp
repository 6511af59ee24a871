/*
 * Gives access to the stored cross-promotion list and the settings kept beside it. The list is
 * walked by reading the entry at the current index and then calling advance(), which ends the list
 * by switching it off.
 */
#include "frontend/promotion/CrossManager.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/StaticCall.h"
#include "frontend/promotion/PromotionData.h"

namespace orvell {

RefPtr<CrossManager> CrossManager::s_instance;

CrossManager* CrossManager::getInstance() {
    if (!s_instance) s_instance = RefPtr<CrossManager>::adopt(new CrossManager);
    return s_instance;
}

void CrossManager::purgeCrossManager() {
    s_instance = nullptr;
}

void CrossManager::setCrossCDNEnable(bool enable) {
    m_bCrossCDNEnable = enable;
    // Only the switch, count and index are reset; the numbered address and package values stay in
    // the store.
    if (enable) return;
    setCrossOn(false);
    setCrossCnt(0);
    setCrossIndex(0);
}

void CrossManager::advance() {
    // Computed in 64 bits so that the largest int cannot overflow before the comparison. With a
    // count of 3, advancing from index 2 stores 3 and switches the list off.
    const std::int64_t next = std::int64_t{getCrossIndex()} + 1;
    setCrossIndex(static_cast<int>(next));
    if (next >= getCrossCnt()) setCrossOn(false);
}

std::string CrossManager::getCrossCDNOrientation() const {
    return m_orientation.get() == static_cast<int>(Oriental_::Column) ? "col" : "row";
}

StoredValue<std::string> CrossManager::urlOf(int entry) {
    return {formatText("CDN_CROSS_URL%d", entry), kAbsentValue};
}

StoredValue<std::string> CrossManager::packageOf(int entry) {
    return {formatText("CDN_CROSS_PACKAGE%d", entry), kAbsentValue};
}

void cross_goMarketApp(int kind, const std::string& package) {
    callStatic(
        {"com/quorvel/util/CrossManager", "cross_goMarketApp", "(ILjava/lang/String;)V", {kind, package}});
}

}  // namespace orvell
