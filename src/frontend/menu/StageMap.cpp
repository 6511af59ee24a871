/*
 * Builds the scrolling stage path and keeps buttons for a limited range of stages around the view.
 * The constructor creates the scroll view and its two layers, fills the range around the furthest
 * stage and scrolls there. After that scroll events drive everything: movement adds missing
 * buttons, and the end of a scroll removes distant ones. m_stageBtnList records which stages have
 * nodes, so adding and removing must both go through it.
 */
#include "frontend/menu/StageMap.h"

#include <algorithm>
#include <vector>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "frontend/Widgets.h"
#include "gameplay/GameSettings.h"
#include "toolkit/ui/QVZoomScrollView.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

/// The strip between the menu's two bars.
constexpr Rect kWindow{0, 150, 720, 870};

constexpr int kStagesPerRow = 5;
constexpr Vec2 kFirstStage{115, 114};
constexpr float kColumnStep = 120;
constexpr float kRowStep = 150;
/// Buttons exist for this many stages on either side of the one in view.
constexpr int kStageReach = 35;

constexpr float kNumberHeight = 32;
constexpr float kMaxNumberWidth = 72;

int rowOf(int stage) {
    return stage / kStagesPerRow;
}

bool runsLeftward(int stage) {
    return rowOf(stage) % 2 == 1;
}

Vec2 positionOf(int stage) {
    const int step = stage % kStagesPerRow;
    // Odd rows run right to left, so each row begins directly above the end of the one before.
    // Stage 4 is at column 4 of row 0, (595, 114); stage 5 has step 0 but also lands in column 4,
    // at (595, 264).
    const int column = runsLeftward(stage) ? kStagesPerRow - 1 - step : step;
    return kFirstStage + Vec2{kColumnStep * column, kRowStep * rowOf(stage)};
}

struct PathPiece {
    const char* frame;
    Vec2 anchor;
    Vec2 offset;
};

PathPiece pathPieceAfter(int stage) {
    const bool endsRow = stage % kStagesPerRow == kStagesPerRow - 1;
    if (runsLeftward(stage)) {
        return endsRow ? PathPiece{"menu/main_stage_line02.webp", kAnchorCenter, {-50, 65}}
                       : PathPiece{"menu/main_stage_line00.webp", kAnchorRight, {-10, -10}};
    }
    return endsRow ? PathPiece{"menu/main_stage_line01.webp", kAnchorCenter, {40, 65}}
                   : PathPiece{"menu/main_stage_line00.webp", kAnchorLeft, {0, -10}};
}

/// "lock", "unlock", or "star1" to "star3".
std::string lookOf(int stage) {
    if (!StageMap::isStageOpen(stage)) return "lock";
    const SaveData& save = currentSave();
    if (!save.getSingleStageCleared(GAME_MODE_STAGE, 0, stage)) return "unlock";
    const int stars = save.getSingleStageStarPoint(GAME_MODE_STAGE, 0, stage);
    // An open, cleared stage whose star count is outside 1 to 3 falls back to "unlock", so no
    // picture name is built for a missing star count.
    return stars >= 1 && stars <= 3 ? formatText("star%d", stars) : "unlock";
}

void addNumber(Node& button, int stage) {
    BitmapLabel* number = place(button, numberLabel(stage + 1, kNumberHeight), {51, 46});
    // Taking the smaller scale means a wide number shrinks to 72 across, while a narrow one keeps
    // its size.
    if (number) number->setScale(std::min(number->scaleX(), kMaxNumberWidth / number->contentSize().width));
}

}  // namespace

bool StageMap::isStageOpen(int stage) {
    return stage == 0 || currentSave().getSingleStageLocked(GAME_MODE_STAGE, 0, stage) == kStageOpen;
}

int StageMap::furthestStage() {
    return currentSave().getQuestIndex(GAME_MODE_STAGE, 0);
}

StageMap::StageMap(ClickCallback onStage)
    : m_onStage(std::move(onStage)), m_stageCount(appManager().m_singleStageCnt) {
    // This comes first because the next two calls use the layers and the scroll view it creates.
    addScrollLayer();
    addMissingStages(stagesAround(furthestStage()));
    refresh_stageinfo();
}

void StageMap::addScrollLayer() {
    // Rounds up so that a partly filled row still gets its height: 12 stages give 16 / 5 = 3 rows,
    // and an inner height of 3 * 150 + 2 * 114 = 678.
    const int rows = (m_stageCount + kStagesPerRow - 1) / kStagesPerRow;
    m_pScrollView = place(*this, QVZoomScrollView::create(), kWindow.origin(), kAnchorBottomLeft);
    m_pScrollView->setContentSize(kWindow.size());
    m_pScrollView->setInnerContainerSize({kWindow.width, rows * kRowStep + 2 * kFirstStage.y});
    m_pScrollView->setBounceEnabled(true);
    m_pScrollView->setScrollBar({.width = 10, .margin = 5, .autoHide = false});
    m_pScrollView->setEventCallback({this, &StageMap::scrollEvent});
    m_pLineLayer = addGroup(*m_pScrollView);
    m_pStageLayer = addGroup(*m_pScrollView);
}

void StageMap::refresh_stageinfo() {
    // The content moves down to show higher rows, so the offset is negative for distant stages.
    // Stage 52 is in row 10 at y 1614, which gives 435 - 1614 = -1179.
    m_pScrollView->checkBoardPosition({0, kWindow.height / 2 - positionOf(furthestStage()).y});
}

void StageMap::setScrollEnabled(bool enabled) {
    m_pScrollView->setDirection(enabled ? ScrollDirection::Vertical : ScrollDirection::None);
}

bool StageMap::showsPoint(Vec2 worldPoint) const {
    return m_pScrollView->containsWorldPoint(worldPoint);
}

// --- Keeping buttons only near the view

void StageMap::scrollEvent(Ref*, ScrollEvent event) {
    const float rowsBelowView = -m_pScrollView->innerContainerPosition().y / kRowStep;
    // One row is taken off to allow roughly for the 114 below the first row, so the range is
    // centred near the bottom edge of the view, not its middle. At an offset of -1179 there are
    // 7.86 rows below, giving stage 34 and the range 0 to 69. The reach of 35 is seven rows, and
    // must stay above the 5.8 rows that the window's 870 can hold.
    const StageRange nearView = stagesAround(static_cast<int>((rowsBelowView - 1) * kStagesPerRow));
    switch (event) {
        case ScrollEvent::ContentMoved: addMissingStages(nearView); break;
        // Not sooner: the button that a finger is dragging must stay until the finger lets go.
        case ScrollEvent::AutoScrollEnded: removeStagesOutside(nearView); break;
    }
}

StageMap::StageRange StageMap::stagesAround(int stage) const {
    // Limits the centre before the reach is added, so a bounce far past either end cannot produce
    // extreme numbers. Past the top the range may come out empty, with first above last, and the
    // loop over it does nothing.
    const int center = std::clamp(stage, -kStageReach, m_stageCount + kStageReach);
    return {std::max(center - kStageReach, 0), std::min(center + kStageReach, m_stageCount - 1)};
}

void StageMap::addMissingStages(StageRange range) {
    for (int stage = range.first; stage <= range.last; ++stage) {
        if (!m_stageBtnList.contains(stage)) addStageBackSprite(stage);
    }
}

void StageMap::removeStagesOutside(StageRange range) {
    // Collected first, because removing a stage erases its map entry and would invalidate the
    // iterator of a loop over the map.
    std::vector<int> distant;
    for (const auto& [stage, nodes] : m_stageBtnList) {
        if (stage < range.first || stage > range.last) distant.push_back(stage);
    }
    for (int stage : distant) {
        removeStageBackSprite(stage);
    }
}

void StageMap::addStageBackSprite(int stage) {
    // The look is read once, when the button is made; a later change in the save shows only after
    // the button has been removed and added again.
    const std::string look = lookOf(stage);
    TouchSprite* button = TouchSprite::createButton("menu/main_stage_bt_" + look + ".webp", m_onStage);
    button->setTag(stage);
    place(*m_pStageLayer, button, positionOf(stage));
    addNumber(*button, stage);
    if (look == "unlock" && stage == furthestStage()) pulse(*button, 1.05f);
    // The stage must not have an entry yet. Overwriting one would leave its old nodes in the
    // layers with nothing left to remove them by.
    m_stageBtnList[stage] = {button, addPathPiece(stage)};
}

Node* StageMap::addPathPiece(int stage) {
    if (stage == m_stageCount - 1) return nullptr;
    const PathPiece piece = pathPieceAfter(stage);
    return place(*m_pLineLayer, pictureFromFrame(piece.frame), positionOf(stage) + piece.offset,
                 piece.anchor);
}

void StageMap::removeStageBackSprite(int stage) {
    const auto entry = m_stageBtnList.extract(stage);
    if (!entry) return;
    m_pStageLayer->removeChild(entry.mapped().button);
    m_pLineLayer->removeChild(entry.mapped().line);
}

}  // namespace orvell
