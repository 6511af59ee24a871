#include "baker/tracks/Route.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "baker/sources/Words.h"
#include "baker/tracks/Plane.h"

namespace orvell::baker {
namespace {

constexpr float kControlPointSpacing = 42;
/// Control points lie alternately this much early and late: an evenly spaced straight has no samples.
constexpr float kStagger = 1.5f;
/// Wheels and spirals become corners this many degrees apart.
constexpr float kDegreesPerCorner = 10;
/// Rounds a corner as far as its neighbours leave room.
constexpr float kFullRounding = 2000;
/// Far outside the board. It bounds what a mistyped number can cost.
constexpr double kLargestNumber = 5000;

struct Corner {
    Vec2 point;
    float rounding = 0;
};

/// A corner, or a wheel that the route runs around like a belt.
struct Post : Corner {
    /// Positive for a turn to the left, negative for one to the right, and 0 for a corner.
    float radius = 0;
};

/// Two for the centre, and two radii and an angle for either end.
constexpr std::size_t kSpiralNumbers = 8;

void addSpiral(std::vector<Post>& posts, const std::vector<float>& values) {
    const Vec2 centre{values[0], values[1]};
    const Vec2 firstRadii{values[2], values[3]};
    const float firstAngle = values[4];
    const Vec2 lastRadii{values[5], values[6]};
    const float sweep = values[7] - firstAngle;
    const int steps = std::max(1, static_cast<int>(std::abs(sweep) / kDegreesPerCorner));
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const Vec2 radii = between(firstRadii, lastRadii, share);
        const Vec2 way = directionAt(degreesToRadians(firstAngle + sweep * share));
        posts.push_back({{centre + Vec2{way.x * radii.x, way.y * radii.y}, kFullRounding}});
    }
}

void addStep(std::vector<Post>& posts, const std::string& step, float rounding) {
    std::vector<std::string> words = wordsOf(step);
    const bool isNamed = !words.empty() && std::isalpha(static_cast<unsigned char>(words[0][0]));
    const std::string kind = isNamed ? words[0] : "";
    std::vector<float> values;
    for (std::size_t i = isNamed ? 1 : 0; i < words.size(); ++i) {
        values.push_back(static_cast<float>(std::clamp(toNumber(words[i]), -kLargestNumber, kLargestNumber)));
    }

    if (!isNamed && (values.size() == 2 || values.size() == 3)) {
        posts.push_back({{{values[0], values[1]}, values.size() == 3 ? values[2] : rounding}});
    } else if ((kind == "left" || kind == "right") && values.size() == 3) {
        posts.push_back({{{values[0], values[1]}}, kind == "left" ? values[2] : -values[2]});
    } else if (kind == "spiral" && values.size() == kSpiralNumbers) {
        addSpiral(posts, values);
    } else {
        throw std::invalid_argument("\"" + step + "\" is not a corner, a wheel or a spiral");
    }
}

/// The heading of the straight that leads from one post to the next.
float headingBetween(const Post& from, const Post& to) {
    const Vec2 way = to.point - from.point;
    const float sideways = to.radius - from.radius;
    if (std::abs(sideways) >= way.length()) {
        throw std::invalid_argument("no straight leads from " + describe(from.point) + " to " +
                                    describe(to.point));
    }
    return std::atan2(way.y, way.x) - std::asin(sideways / way.length());
}

/// Replaces each wheel by the corners of a polygon around it.
std::vector<Corner> cornersOf(const std::vector<Post>& posts) {
    if (posts.size() < 2 || posts.front().radius != 0 || posts.back().radius != 0) {
        throw std::invalid_argument("a route starts at one point and ends at another");
    }
    std::vector<Corner> corners{posts.front()};
    for (std::size_t i = 1; i < posts.size(); ++i) {
        const Post& post = posts[i];
        const float arrival = headingBetween(posts[i - 1], post);
        if (post.radius == 0) {
            corners.push_back(post);
            continue;
        }
        const float side = std::copysign(1.0f, post.radius);
        const float sweep =
            std::fmod(side * (headingBetween(post, posts[i + 1]) - arrival) + 4 * kPi, 2 * kPi);
        const int steps = 1 + static_cast<int>(radiansToDegrees(sweep) / kDegreesPerCorner);
        for (int step = 0; step < steps; ++step) {
            const Vec2 left = leftOf(directionAt(arrival + side * sweep * (step + 0.5f) / steps));
            corners.push_back(
                {post.point - left * (post.radius / std::cos(sweep / steps / 2)), std::abs(post.radius)});
        }
    }
    return corners;
}

/// Points along a line, found by their distance from its start.
class Line {
public:
    void add(Vec2 point) {
        m_distances.push_back(m_points.empty() ? 0 : length() + m_points.back().distanceTo(point));
        m_points.push_back(point);
    }

    float length() const { return m_distances.back(); }

    Vec2 at(float distance) const {
        if (distance <= 0) return m_points.front();
        if (distance >= length()) return m_points.back();
        const auto next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        const float share = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
        return between(m_points[next - 1], m_points[next], share);
    }

private:
    std::vector<Vec2> m_points;
    std::vector<float> m_distances;
};

/// The line through the corners, each cut by an arc. Arcs shrink where a straight is too short for both ends.
Line roundedLine(const std::vector<Corner>& corners) {
    constexpr int kPointsPerArc = 24;
    const auto legTo = [&](std::size_t i) { return corners[i].point - corners[i - 1].point; };

    std::vector<float> turns(corners.size());
    std::vector<float> wantedCuts(corners.size());
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        turns[i] = std::atan2(cross(legTo(i), legTo(i + 1)), dot(legTo(i), legTo(i + 1)));
        wantedCuts[i] = corners[i].rounding * std::tan(std::abs(turns[i]) / 2);
    }
    const auto roomOn = [&](std::size_t i) {
        return legTo(i).length() / (wantedCuts[i - 1] + wantedCuts[i]);
    };

    Line line;
    line.add(corners.front().point);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (wantedCuts[i] <= 0) {
            line.add(corners[i].point);
            continue;
        }
        const float fit = std::min({1.0f, roomOn(i), roomOn(i + 1)});
        const float radius = std::copysign(corners[i].rounding * fit, turns[i]);
        const Vec2 way = unit(legTo(i));
        const Vec2 start = corners[i].point - way * (wantedCuts[i] * fit);
        for (int step = 0; step <= kPointsPerArc; ++step) {
            const float turn = turns[i] * step / kPointsPerArc;
            line.add(start + (way * std::sin(turn) + leftOf(way) * (1 - std::cos(turn))) * radius);
        }
    }
    line.add(corners.back().point);
    return line;
}

}  // namespace

std::vector<GridPoint> controlPointsOf(std::string_view route, float rounding) {
    std::vector<Post> posts;
    std::istringstream steps{std::string(route)};
    for (std::string step; std::getline(steps, step, ',');) {
        addStep(posts, step, rounding);
    }
    const Line line = roundedLine(cornersOf(posts));

    const int count = std::max(2, static_cast<int>(line.length() / kControlPointSpacing));
    const float spacing = line.length() / count;
    std::vector<GridPoint> points{nearestGridPoint(line.at(0))};
    for (int i = 1; i < count; ++i) {
        const float distance = i * spacing + (i % 2 == 0 ? kStagger : -kStagger);
        const Vec2 point = line.at(distance);
        // The game's curve passes inside its control points, by an eighth of their second difference.
        const Vec2 bend = line.at(distance - spacing) - point * 2 + line.at(distance + spacing);
        points.push_back(nearestGridPoint(point - bend / 8));
    }
    points.push_back(nearestGridPoint(line.at(line.length())));
    return points;
}

}  // namespace orvell::baker
