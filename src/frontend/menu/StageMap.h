// The middle of the menu: a scrolling path of numbered stage buttons, five to a row, winding upward.
#pragma once

#include <map>

#include "engine/nodes/ScrollView.h"
#include "engine/scene/Layer.h"
#include "toolkit/ui/Click.h"

namespace orvell {

class QVZoomScrollView;
class TouchSprite;

/// Only the stages near the visible part have buttons, so the map costs the same however long it is.
class StageMap : public Layer {
public:
    /// The map opens on the furthest stage reached. A button's tag is its stage, counted from 0.
    static StageMap* create(ClickCallback onStage) { return makeAutoreleased<StageMap>(std::move(onStage)); }

    explicit StageMap(ClickCallback onStage);

    void setScrollEnabled(bool enabled);
    /// False for a point under one of the menu's bars.
    bool showsPoint(Vec2 worldPoint) const;

    /// Stage 1 is always open.
    static bool isStageOpen(int stage);
    static int furthestStage();

private:
    struct StageBtnData {
        TouchSprite* button = nullptr;
        /// The piece of path that leads on; the last stage has none.
        Node* line = nullptr;
    };
    /// Both ends count.
    struct StageRange {
        int first;
        int last;
    };

    void addScrollLayer();
    /// Scrolls the furthest stage into the middle.
    void refresh_stageinfo();
    void scrollEvent(Ref* sender, ScrollEvent event);

    StageRange stagesAround(int stage) const;
    void addMissingStages(StageRange range);
    void removeStagesOutside(StageRange range);
    void addStageBackSprite(int stage);
    Node* addPathPiece(int stage);
    void removeStageBackSprite(int stage);

    ClickCallback m_onStage;
    int m_stageCount;
    QVZoomScrollView* m_pScrollView = nullptr;
    Node* m_pLineLayer = nullptr;
    Node* m_pStageLayer = nullptr;
    /// The stages that have a button now.
    std::map<int, StageBtnData> m_stageBtnList;
};

}  // namespace orvell
