// The more-games page: twelve of our other games over a downloaded background.
#pragma once

#include <string>

#include "frontend/promotion/MoreManager.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {

class MenuItem;

/// Open it only when MoreManager::isMoreViewOk() says so. It leads to the menu.
class MoreScene : public QvLayer {
public:
    static Scene* scene() { return Scene::holding(makeInitialized<MoreScene>()); }

    using QvLayer::init;
    bool init() override;

    void onEnter() override;
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    struct Grid;

    void addBackground();
    void addIcons(const Grid& grid);
    void addIcon(Node& frame, int index);
    void addButtons(const Grid& grid);
    MenuItem* createItem(const std::string& picture, void (MoreScene::*action)(Ref*));
    /// Lays one of the packaged captions over a downloaded picture, in the languages that need them.
    /// Null in the others.
    Node* addCaption(Node& picture, const char* file, Vec2 anchor = kAnchorCenter) const;

    void menuItemsCallback(Ref* item);
    void menuMoreCallback(Ref* item);
    void menuStartCallback(Ref* item);
    void leave();

    MoreIcons m_icons;
    _MoreEtcImgInfo m_pictures;
    /// Of every downloaded picture but the background.
    float m_pictureScale = 1;
};

}  // namespace orvell
