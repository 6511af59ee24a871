/*
 * Reads the loose text of promotion data. Both list tests split their text at the bars and differ
 * only in how they compare one entry. The country filter first settles whether a list restricts at
 * all, and searches it only then.
 */
#include "frontend/promotion/PromotionData.h"

#include <algorithm>
#include <vector>

#include "engine/io/Files.h"
#include "frontend/Locale.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

template <class Predicate>
bool anyInList(const std::string& list, Predicate matches) {
    std::vector<std::string> items;
    qvutils::parse(items, list, '|');
    return std::ranges::any_of(items, matches);
}

bool restricts(const std::string& countries) {
    return !isAbsent(countries) && !qvutils::iequals(countries, "all");
}

bool listsCountry(const std::string& list, const std::string& country) {
    return anyInList(list, [&](const std::string& item) { return sameTwoLetterCode(item, country); });
}

}  // namespace

bool isAbsent(const std::string& value) {
    return value.empty() || qvutils::iequals(value, kAbsentValue);
}

bool listsPackage(const std::string& list, const std::string& package) {
    return !isAbsent(list) &&
           anyInList(list, [&](const std::string& item) { return qvutils::iequals(item, package); });
}

bool isShownInCountry(const std::string& country, const std::string& allowList, const std::string& denyList) {
    if (restricts(allowList)) return listsCountry(allowList, country);
    // An unknown country is refused here by itself: it could match no denied entry, and would
    // otherwise pass as not denied.
    if (restricts(denyList)) return !country.empty() && !listsCountry(denyList, country);
    return true;
}

std::optional<std::string> localPicturePath(const std::string& address) {
    const std::size_t slash = address.rfind('/');
    // "a/b/c.png" gives "c.png", and an address without a slash is taken whole. The name is
    // checked before it becomes part of a path.
    const std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (!files::isPlainFileName(name)) return std::nullopt;
    return files::writablePath(name);
}

}  // namespace orvell
