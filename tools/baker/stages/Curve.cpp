/*
 * Works out the settings of every stage in every table of the curve. For each stage a dealer gives
 * a track set, whose facts become the first variables. The rules then run from top to bottom, each
 * adding a variable that later rules can use, and a stage, table or shape may override any of
 * them. The finished variables are rounded, checked against their ranges and written into the
 * stage's record, with the variables themselves kept beside it.
 */
#include "baker/stages/Curve.h"

#include <algorithm>

#include "baker/sources/Words.h"
#include "baker/stages/Dealer.h"
#include "baker/tracks/Plane.h"
#include "baker/tracks/Refusals.h"
#include "gameplay/rules/Ball.h"

namespace orvell::baker {
namespace {

using Element = pugi::xml_node;

const Path kCurveFile = "stages/curve.xml";

// Joining the words by single blanks removes tabs and line breaks, which the arithmetic does not
// skip. The blank at the end also keeps a lone name from matching a variable directly, so the
// result is always a number, written with %g.
std::string evaluate(std::string_view formula, const Variables& values) {
    std::string line;
    for (const std::string& word : wordsOf(formula)) {
        line += word + " ";
    }
    return substitute("{" + line + "}", values);
}

/// `points` is a list of "x:y" with rising x. Straight lines join them, and the ends run on level.
double interpolate(std::string_view points, double x) {
    std::optional<std::pair<double, double>> last;
    for (const std::string& word : wordsOf(points)) {
        const std::size_t colon = word.find(':');
        if (colon == word.npos) throw std::invalid_argument("\"" + word + "\" is not a point, x:y");
        const double pointX = toNumber(word.substr(0, colon));
        const double pointY = toNumber(word.substr(colon + 1));
        // Rising x also keeps the division below from being one by 0.
        if (last && pointX <= last->first) throw std::invalid_argument("\"" + word + "\" is out of order");
        if (x <= pointX) {
            // With "0:10 10:30", an x of 5 gives 20. Left of the first point there is no last
            // point yet, so -1 gives 10.
            return last ? std::lerp(last->second, pointY, (x - last->first) / (pointX - last->first))
                        : pointY;
        }
        last = {pointX, pointY};
    }
    if (!last) throw std::invalid_argument("a graph has no points");
    // x lies right of every point: 12 gives 30 in the example above.
    return last->second;
}

// Facts are texts because formulas read them as variables. The last two are 1 or 0, so a formula
// can multiply by them.
Variables factsOf(const TrackSet& set) {
    return {{"track", set.name},
            {"length", std::to_string(set.shortestLength())},
            {"tracks", std::to_string(set.tracks.size())},
            {"reach", formatText("%.2f", reachOf(set))},
            {"bridges", std::to_string(set.bridgeCount())},
            {"tunnels", std::to_string(set.tunnelCount())},
            {"twoPlaces", set.launcher.type == SHOOTER_TWO_POSITIONS ? "1" : "0"},
            {"onEdge", set.launcher.slides() ? "1" : "0"}};
}

void placeOnTracks(StageData& stage, const TrackSet& set) {
    const Launcher& launcher = set.launcher;
    stage.m_pathSetId = set.id;
    stage.m_pathCount = static_cast<int>(set.tracks.size());
    stage.m_pathData = set.toPathData();
    stage.m_shooterType = launcher.type;
    stage.m_shooterEdge = launcher.edge;
    stage.m_shooterPos = nearestGridPoint(launcher.slides() ? launcher.middle() : launcher.first);
    // A launcher that slides has one position, its middle, stored in both places.
    stage.m_shooterPos2 = launcher.slides() ? stage.m_shooterPos : nearestGridPoint(launcher.second);
    for (const Cover& cover : set.covers) {
        stage.addCrossing(cover.crossing);
    }
}

// Throws when a variable is missing or out of range. The order matters, since some limits come
// from fields set earlier, such as the path count and the number of balls.
StageData recordOf(const Variables& values, const TrackSet& set) {
    constexpr int kByte = 255;
    constexpr int kWord = 65535;
    constexpr int kHighestScore = 1'000'000'000;
    const auto whole = [&](const std::string& name, int least, int most) {
        const auto found = values.find(name);
        if (found == values.end()) throw std::invalid_argument("nothing sets " + name);
        // Rounding comes before the check, so 0.6 passes where the least is 1.
        const double value = std::round(toNumber(found->second));
        if (value < least || value > most) {
            throw std::invalid_argument(
                formatText("%s is %g, not %d to %d", name.c_str(), value, least, most));
        }
        return static_cast<int>(value);
    };
    // The curve names the largest number that is drawn; the game never draws its range's upper bound.
    const auto range = [&](const std::string& name, int lowest) {
        // Stopping at 254 leaves room for the 1 added below, so the upper bound is 255 at most.
        const int least = whole(name + "Least", lowest, kByte - 1);
        // A least of 0 gives the default range and leaves the "Most" variable unread. Otherwise 2
        // and 4 become the range 2 to 5.
        return least == 0 ? DrawRange{} : DrawRange{least, whole(name + "Most", least, kByte - 1) + 1};
    };

    StageData stage;
    placeOnTracks(stage, set);
    stage.m_bgImage = whole("background", 1, kBackgroundCount);
    // Two balls for each path at least: a set of two tracks needs 4.
    stage.m_totalBall = whole("balls", 2 * stage.m_pathCount, kWord);
    stage.m_colorCount = whole("colors", 2, kChainColorCount);
    stage.m_speed = whole("speed", 1, kWord);
    stage.m_dangerPercent = whole("dangerAt", 1, 100);
    stage.m_dangerSpeedPercent = whole("dangerSpeed", 1, kWord);
    // Whole-number division drops fractions: a length of 2000 with danger at 80 percent leaves
    // 1600, which is then divided by the spacing of the balls.
    const int ballsBeforeDanger = set.shortestLength() * stage.m_dangerPercent / 100 / kBallSpacing;
    // With 50 balls at most 25 may roll in, or fewer if the way to the danger point is shorter. If
    // not even one ball fits there, the most is 0 and every value is refused.
    stage.m_fastRollInCount = whole("rollIn", 1, std::min(ballsBeforeDanger, stage.m_totalBall / 2));
    stage.m_runRange = range("run", 1);
    stage.m_itemChance = whole("itemChance", 0, 100);
    stage.m_starScore.two = whole("twoStars", 1, kHighestScore);
    stage.m_starScore.three = whole("threeStars", stage.m_starScore.two, kHighestScore);
    stage.m_shellRange = range("shellGap", 0);
    stage.m_crystalRange = range("crystalGap", 0);
    return stage;
}

// Holds what all tables share: the curve, the track sets and the facts of each set. It refers to
// the first two without owning them, so both must outlive it.
class Planner {
public:
    Planner(const XmlSource& curve, const std::vector<TrackSet>& sets) : m_curve(curve), m_sets(sets) {
        curve.allowChildren(curve.root(), {"rules", "shape", "table"});
        for (const TrackSet& set : sets) {
            // Facts are found by id later, so ids must differ; a repeated one would replace the
            // earlier facts.
            m_facts[set.id] = factsOf(set);
        }
        for (const Element shape : curve.root().children("shape")) {
            checkOverrides(shape, {"name"});
            if (std::ranges::count(sets, shape.attribute("name").value(), &TrackSet::shape) == 0) {
                throw BakeError(curve.placeOf(shape), "there is no such shape");
            }
        }
    }

    StageTable plan(Element table) const {
        // A missing count reads as 0, which checkTable refuses.
        const int count = table.attribute("count").as_int();
        checkTable(table, count);
        StageTable planned{table.attribute("file").value(), {}};
        // Each table gets a new dealer, which its stages share in ascending order, so what is
        // dealt for one table does not carry over to the next.
        Dealer dealer(m_sets);
        for (int number = 1; number <= count; ++number) {
            const Element stage = exceptionFor(table, number);
            // A failure is blamed on the stage's own element if it has one, otherwise on the
            // table.
            planned.stages.push_back(m_curve.blaming(stage ? stage : table, [&] {
                return within(formatText("stage %d", number),
                              [&] { return planStage(table, number, dealer); });
            }));
        }
        return planned;
    }

private:
    /// Null when the table makes none for that stage.
    static Element exceptionFor(Element table, int number) {
        return table.find_child_by_attribute("stage", "number", std::to_string(number).c_str());
    }

    PlannedStage planStage(Element table, int number, Dealer& dealer) const {
        const Element stage = exceptionFor(table, number);
        const std::string named = stage.attribute("track").value();
        // After the last stage, or when the next one names no track, this is empty. Otherwise
        // dealAny gets the part before the slash, or the whole name if there is no slash.
        const std::string next = exceptionFor(table, number + 1).attribute("track").value();
        const TrackSet& set =
            named.empty() ? dealer.dealAny(next.substr(0, next.find('/'))) : dealer.dealNamed(named);
        // Null when the curve has no element for this shape, and then it overrides nothing.
        const Element shape = m_curve.root().find_child_by_attribute("shape", "name", set.shape.c_str());
        // The order is the precedence: a stage wins over its table, and a table over the shape.
        Variables values = valuesOf(number, set, {stage, table, shape});
        // Braces evaluate from left to right, so the record is made before the variables are moved
        // away.
        return {recordOf(values, set), std::move(values)};
    }

    void checkTable(Element table, int count) const {
        checkOverrides(table, {"file", "count"});
        m_curve.allowChildren(table, {"stage"});
        if (count < 1) throw BakeError(m_curve.placeOf(table), "a table needs a count of 1 or more");
        for (const Element stage : table.children("stage")) {
            checkOverrides(stage, {"number", "track"});
            const int number = stage.attribute("number").as_int();
            if (number < 1 || number > count) {
                throw BakeError(m_curve.placeOf(stage), "there is no such stage");
            }
            // The lookup returns the first element with a number, so a second one with the same
            // number finds the other instead of itself.
            if (exceptionFor(table, number) != stage) {
                throw BakeError(m_curve.placeOf(stage), "this stage is listed twice");
            }
        }
    }

    /// A misspelt name would otherwise change nothing, silently.
    void checkOverrides(Element element, std::initializer_list<std::string_view> ownNames) const {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const bool isOwn = std::ranges::count(ownNames, attribute.name()) > 0;
            // Apart from an element's own attributes, each must bear the name of a rule, since
            // valuesOf looks up overrides by rule name only.
            if (isOwn || m_curve.root().child("rules").find_child_by_attribute("name", attribute.name())) {
                continue;
            }
            throw BakeError(m_curve.placeOf(element), "no rule is named " + std::string(attribute.name()));
        }
    }

    /// The first of `overriders` that has an attribute of a rule's name replaces that rule by a formula.
    Variables valuesOf(int number, const TrackSet& set, std::initializer_list<Element> overriders) const {
        Variables values = m_facts.at(set.id);
        values["stage"] = std::to_string(number);
        for (const Element rule : m_curve.root().child("rules").children()) {
            const char* const name = rule.attribute("name").value();
            // The rule runs even if it is overridden, so the override can build on its result:
            // with a rule giving 50 balls, balls="balls * 2" gives 100.
            values[name] = m_curve.blaming(rule, [&] { return apply(rule, values); });
            const auto overrider =
                std::ranges::find_if(overriders, [&](Element one) { return !one.attribute(name).empty(); });
            if (overrider == overriders.end()) continue;
            values[name] = m_curve.blaming(
                *overrider, [&] { return evaluate(overrider->attribute(name).value(), values); });
        }
        return values;
    }

    // Gives a rule's result as text. A graph first works out its "of" formula and then reads its
    // points at that x.
    static std::string apply(Element rule, const Variables& values) {
        const std::string_view kind = rule.name();
        if (kind == "formula") return evaluate(rule.child_value(), values);
        if (kind != "graph") throw std::invalid_argument("a rule is a <formula> or a <graph>");
        const double x = toNumber(evaluate(rule.attribute("of").value(), values));
        return formatText("%g", interpolate(rule.child_value(), x));
    }

    const XmlSource& m_curve;
    const std::vector<TrackSet>& m_sets;
    /// By track set.
    std::map<int, Variables> m_facts;
};

}  // namespace

std::vector<StageTable> planStages(const XmlSource& curve, const std::vector<TrackSet>& sets) {
    const Planner planner(curve, sets);
    std::vector<StageTable> tables;
    for (const Element table : curve.root().children("table")) {
        tables.push_back(planner.plan(table));
    }
    return tables;
}

std::vector<StageTable> planStages(Job& job) {
    // Both arguments are temporaries that last until the call returns, which covers the whole life
    // of the Planner that refers to them.
    return planStages(XmlSource(kCurveFile, job.read(kCurveFile)), readTrackSets(job));
}

}  // namespace orvell::baker
