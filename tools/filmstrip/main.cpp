// orvell-filmstrip: draws baked animations with the game's own renderer, one row of moments each.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "engine/io/Files.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using namespace orvell;

constexpr int kMoments = 8;
constexpr float kCellWidth = 240;
/// Effects play over the dark board and over pale panels, so the cells take turns.
constexpr Rgba kBackdrops[] = {{48, 70, 72, 255}, {240, 226, 192, 255}};
/// What strays further from the origin, such as words sliding in, is not made room for.
constexpr float kFarthest = 300;

// One animation in one skin, with the room it needs. The clip belongs to the rig, which must
// outlive the row.
struct Row {
    const Clip* clip;
    std::string skin;
    /// In the skeleton's own units: how far it reaches to either side, above and below its origin.
    float side = 1;
    float above = 1;
    float below = 1;

    // Takes the middle of each eighth: a clip of 2 seconds is shown at 0.125, 0.375 and so on to
    // 1.875.
    float timeOf(int moment) const { return clip->duration * (moment + 0.5f) / kMoments; }
    // Shrinks wide rows to the cell and never enlarges: side 200 gives 240 / 400 = 0.6, side 120
    // or less gives 1. Starting side at 1 keeps the divisor above zero.
    float scale() const { return std::min(1.f, kCellWidth / (2 * side)); }
    float height() const { return std::ceil((above + below) * scale()); }
};

// Poses the clip at the same moments that drawCell() shows and widens the row to fit them.
Row measure(const Rig& rig, const Clip& clip, const std::string& skin) {
    Row row{&clip, skin};
    const auto include = [&](const PosedPart& part) {
        const float x = part.region.width / 2;
        const float y = part.region.height / 2;
        // The middles of the four sides give the exact extent of an upright part.
        for (const Vec2 edge : {Vec2{x, 0}, Vec2{-x, 0}, Vec2{0, y}, Vec2{0, -y}}) {
            const Vec2 point = part.toSkeleton.apply(edge);
            // The current reach is the lower bound, which makes clamp a running maximum with a
            // ceiling: from 50, a point at -80 gives 80 and one at 500 gives 300.
            row.side = std::clamp(std::abs(point.x), row.side, kFarthest);
            row.above = std::clamp(point.y, row.above, kFarthest);
            row.below = std::clamp(-point.y, row.below, kFarthest);
        }
    };
    for (int moment = 0; moment < kMoments; ++moment) {
        rig.pose(clip, row.timeOf(moment), rig.findSkin(skin), include);
    }
    return row;
}

/// Every animation when none is named; nothing when a name is unknown.
std::vector<Row> chooseRows(const Rig& rig, std::span<char*> names) {
    std::vector<Row> rows;
    if (names.empty()) {
        for (const auto& [name, clip] : rig.clips) {
            rows.push_back(measure(rig, clip, std::string(kDefaultSkin)));
        }
    }
    for (const std::string_view name : names) {
        const std::size_t colon = name.find(':');
        // "run:gold" gives clip run in skin gold; without a colon, npos makes the substr below
        // take the whole name.
        const std::string skin(colon == name.npos ? kDefaultSkin : name.substr(colon + 1));
        const Clip* clip = rig.findClip(name.substr(0, colon));
        if (!clip || !rig.findSkin(skin)) {
            std::fprintf(stderr, "orvell-filmstrip: the skeleton has no %s\n", name.data());
            // An empty list makes saveFilmstrip() fail before it creates a page.
            return {};
        }
        rows.push_back(measure(rig, *clip, skin));
    }
    return rows;
}

void drawCell(SkeletonData* data, const Row& row, int moment, float bottom) {
    Renderer& renderer = director().renderer();
    const Rect cell{moment * kCellWidth, bottom, kCellWidth, row.height()};
    // A new animation per cell starts at time zero, so one update() reaches the moment.
    SkeletonAnimation* animation = SkeletonAnimation::create(data);
    animation->setSkin(row.skin);
    animation->setAnimation(row.clip->name, false);
    animation->update(row.timeOf(moment));
    // Lifts the origin by the scaled reach below it: 100 units at scale 0.6 put it 60 above the
    // cell's bottom.
    animation->setPosition({cell.x + kCellWidth / 2, bottom + row.below * row.scale()});
    animation->setScale(row.scale());

    renderer.pushClipRect(cell);
    renderer.fillRect(cell, {}, kBackdrops[moment % std::size(kBackdrops)]);
    animation->visit(renderer, {});
    renderer.popClipRect();
}

bool saveFilmstrip(const std::string& file, const std::string& skeleton, std::span<char*> names) {
    const std::string stem = "spine/" + skeleton;
    SkeletonData* data = SkeletonData::load(stem + ".json", SkeletonAtlas::load(stem + ".atlas"));
    if (!data) return false;
    const std::vector<Row> rows = chooseRows(data->rig(), names);
    float top = 0;
    for (const Row& row : rows) {
        top += row.height();
    }
    RenderTexture* page = rows.empty() ? nullptr : RenderTexture::create({kMoments * kCellWidth, top});
    if (!page) return false;

    page->beginWithClear({});
    for (const Row& row : rows) {
        // Y points up, so rows are laid from the top down: heights 100 and 50 start at 150 and get
        // bottoms 50 and 0.
        top -= row.height();
        for (int moment = 0; moment < kMoments; ++moment) {
            drawCell(data, row, moment, top);
        }
    }
    page->end();
    return savePng(page->toBitmap(), file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orvell-filmstrip OUT.png SKELETON [ANIMATION[:SKIN]...]\n", stderr);
        return 2;
    }
    files::setResourceRoot(ORVELL_BAKED_ASSETS);
    auto view = View::createOffscreen({kCellWidth, kCellWidth});
    if (!view) return 1;
    // drawCell() takes its renderer from the director, so the view has to be set first.
    director().setView(std::move(view));
    const bool saved = saveFilmstrip(argv[1], argv[2], {argv + 3, argv + argc});
    Director::shutDown();
    return saved ? 0 : 1;
}
