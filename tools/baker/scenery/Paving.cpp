// Finds the stone under a point for each paving pattern.
#include "baker/scenery/Paving.h"

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

#include "baker/core/Noise.h"
#include "engine/core/Geometry.h"

namespace orvell::baker {
namespace {

// Works out, for a point in pixels, which stone lies under it, how far in from the joint the point
// is and where it sits from the stone's centre. Courses are straight rows, rings unroll each ring
// into such a row, and cells take the nearest of nine sites. Nothing is stored: joints and sites
// are hashed from column, row and seed, so neighbouring points work out the same stone on their
// own.
constexpr float kFullTurn = 2 * kPi;
/// No row of a picture is longer, so a row that repeats after this many stones never does in sight.
constexpr int kMostStonesInRow = 1000;

int floorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int stoneId(int column, int row) {
    return row * kMostStonesInRow + column;
}

/// The stone at `point` of a row of stones `length` long on average, which repeats after `period` stones.
Stone stoneInRow(const Paving& paving, glm::vec2 point, float length, int period) {
    const int row = floorToInt(point.y / paving.stoneSize.y);
    const float x = point.x / length + paving.irregularity * hashToUnit(row, -1, paving.seed) +
                    (paving.irregularity > 0 ? 0.5f * row : 0);
    // In C++ -1 % 9 is -1, so the period is added to get 8, which lets the two ends of a ring
    // share their joints.
    const auto wrapped = [&](int column) { return (column % period + period) % period; };
    const auto jointAt = [&](int column) {
        return column + 0.6f * paving.irregularity * (hashToUnit(wrapped(column), row, paving.seed) - 0.5f);
    };
    // A joint may stray to either side of its whole number, so the search starts one column too
    // far. With x at 3.1 and joint 3 at 3.2, it steps from 4 back to 2.
    int column = floorToInt(x) + 1;
    while (jointAt(column) > x) {
        --column;
    }

    const glm::vec2 half =
        glm::vec2((jointAt(column + 1) - jointAt(column)) * length, paving.stoneSize.y) / 2.f;
    const glm::vec2 fromCentre =
        glm::vec2((x - jointAt(column)) * length, point.y - row * paving.stoneSize.y) - half;
    // Measured from a rectangle shrunk by the rounding. On a 100 by 100 stone with rounding 10, a
    // point 45 right of the centre gets beyond (5, -40) and a depth of 10 - 5 = 5.
    const glm::vec2 beyond = glm::abs(fromCentre) - half + paving.rounding;
    const float depth =
        paving.rounding - glm::length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
    return {stoneId(wrapped(column), row), depth, fromCentre};
}

Stone stoneInRings(const Paving& paving, glm::vec2 point) {
    const float radius = glm::length(point);
    const int ring = floorToInt(radius / paving.stoneSize.y);
    if (ring == 0) return {0, paving.stoneSize.y - radius, point};

    const float circumference = kFullTurn * (ring + 0.5f) * paving.stoneSize.y;
    // A whole number of stones must close the ring. In ring 1 of 100 by 100 stones the
    // circumference is 942, so 9 stones of about 105 each fit.
    const int count = std::max(1, floorToInt(circumference / paving.stoneSize.x));
    const float along = std::atan2(point.y, point.x) / kFullTurn * circumference;
    return stoneInRow(paving, {along, radius}, circumference / count, count);
}

Stone stoneInCells(const Paving& paving, glm::vec2 point) {
    struct Site {
        int id;
        glm::vec2 offset;
    };
    std::array<Site, 9> sites{};
    // The first pass fills the very site this points to, so the zeroed offset is never compared.
    const Site* own = sites.data();
    for (int i = 0; i < std::ssize(sites); ++i) {
        const int row = floorToInt(point.y / paving.stoneSize.y + 0.5f) + i / 3 - 1;
        const float stagger = 0.5f * (row & 1);
        const int column = floorToInt(point.x / paving.stoneSize.x - stagger + 0.5f) + i % 3 - 1;
        const glm::vec2 jitter(hashToUnit(column, row, paving.seed), hashToUnit(column, row, ~paving.seed));
        const glm::vec2 centre =
            glm::vec2(column + stagger, row) + 0.7f * paving.irregularity * (jitter - 0.5f);
        sites[i] = {stoneId(column, row), centre * paving.stoneSize - point};
        if (glm::dot(sites[i].offset, sites[i].offset) < glm::dot(own->offset, own->offset)) own = &sites[i];
    }

    // A soft minimum of the distances to the borders rounds the corners.
    const float softness = paving.rounding / 3;
    // Keeps the logarithm finite when the exponentials all underflow to 0.
    float closeness = 1e-30f;
    for (const Site& other : sites) {
        if (&other == own) continue;
        // Distance to the line halfway between two sites: offsets (-20, 0) and (80, 0) have their
        // middle at 30.
        const float border =
            glm::dot((own->offset + other.offset) / 2.f, glm::normalize(other.offset - own->offset));
        closeness += std::exp(-border / softness);
    }
    return {own->id, -softness * std::log(closeness), -own->offset};
}

}  // namespace

Paving::Pattern Paving::patternNamed(std::string_view name) {
    if (name == "courses") return Pattern::Courses;
    if (name == "rings") return Pattern::Rings;
    if (name == "cells") return Pattern::Cells;
    throw std::invalid_argument("no paving pattern is called \"" + std::string(name) + "\"");
}

Stone Paving::stoneAt(glm::vec2 point) const {
    switch (pattern) {
        case Pattern::Rings: return stoneInRings(*this, point);
        case Pattern::Cells: return stoneInCells(*this, point);
        case Pattern::Courses: break;
    }
    return stoneInRow(*this, point, stoneSize.x, kMostStonesInRow);
}

}  // namespace orvell::baker
