/*
 * Places points at even distances along a curve, although equal steps of t do not cover equal
 * lengths. init prepares the speed coefficients, length and sample count, and has to run before
 * sampling. getAnchorPoint then turns an index into a length, and InvertL finds the matching t by
 * Newton's method, with L as the function and s as its slope.
 */
#include "gameplay/tables/Bezier.h"

namespace orvell {
namespace {

constexpr int kMaxNewtonSteps = 101;
constexpr double kNewtonTolerance = 0.0001;

float dot(Vec2 one, Vec2 other) {
    return one.x * other.x + one.y * other.y;
}

}  // namespace

int Bezier::init(Vec2 start, Vec2 control, Vec2 end, int step) {
    m_start = start;
    m_control = control;
    m_end = end;

    const Vec2 a = start - control * 2 + end;
    const Vec2 b = (control - start) * 2;
    // The derivative is 2at + b, and its dot product with itself gives these three coefficients.
    m_A = 4 * dot(a, a);
    m_B = 4 * dot(a, b);
    m_C = dot(b, b);

    const float length = L(1);
    m_length = std::isfinite(length) ? static_cast<int>(length) : 0;
    // Rounds to the nearest count, with an exact half going down: at step 10, length 105 gives 10
    // samples and 106 gives 11.
    m_sampleCount = m_length / step + (m_length % step > step / 2 ? 1 : 0);
    return m_sampleCount;
}

float Bezier::s(float t) const {
    return std::sqrt(m_A * t * t + m_B * t + m_C);
}

float Bezier::L(float t) const {
    if (m_A == 0) return NAN;

    // Completing the square turns the squared speed into A(u^2 + d), with u = t + c.
    const double c = m_B / (2.0 * m_A);
    const double d = static_cast<double>(m_C) / m_A - c * c;
    const double u = t + c;
    const double rootU = std::sqrt(u * u + d);
    const double rootC = std::sqrt(c * c + d);
    double integral = u * rootU - c * rootC + d * std::log((u + rootU) / (c + rootC));
    // On a straight segment d is 0, and the logarithm may be of 0 / 0. This is the formula's limit there.
    if (!std::isfinite(integral)) integral = u * std::abs(u) - c * std::abs(c);
    return static_cast<float>(std::sqrt(static_cast<double>(m_A)) / 2 * integral);
}

float Bezier::InvertL(float guess, float length) const {
    float t = guess;
    for (int i = 0; i < kMaxNewtonSteps; ++i) {
        const float next = t - (L(t) - length) / s(t);
        // Where the speed is 0 the division fails, and the last usable t is kept.
        if (!std::isfinite(next)) return t;
        if (std::abs(static_cast<double>(t) - next) < kNewtonTolerance) return next;
        t = next;
    }
    return t;
}

TrackPoint Bezier::getAnchorPoint(int index) const {
    if (index < 0 || index > m_sampleCount || m_sampleCount == 0) return {};

    const float share = static_cast<float>(index) / static_cast<float>(m_sampleCount);
    const float t = InvertL(share, share * static_cast<float>(m_length));
    const float rest = 1 - t;
    const Vec2 point = m_start * (rest * rest) + m_control * (2 * t * rest) + m_end * (t * t);
    // This is half the derivative, which is enough because only its direction is used.
    const Vec2 tangent = (m_control * rest + m_end * t) - (m_start * rest + m_control * t);
    return {point.x, point.y, headingToDegrees(headingOf(tangent))};
}

}  // namespace orvell
