// The launch screen on which a player whose device is set to Korean accepts the two sets of terms.
#pragma once

#include "engine/io/PropertyList.h"
#include "frontend/Widgets.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {

/// Ticking both boxes leads on; the back key ends the application.
class AgreeScene : public QvLayer {
public:
    static Scene* scene() { return Scene::holding(makeInitialized<AgreeScene>()); }

    using QvLayer::init;
    bool init() override;

    void onKeyReleased(KeyCode key, Event* event) override;

private:
    /// Each stacks its paragraphs on `layer`, and gives their height.
    float addService(Node& layer) const;
    float addPersonal(Node& layer) const;
    float addParagraphs(Node& layer, int first, int last) const;

    Node* addPanel(float centerY, float (AgreeScene::*addTexts)(Node&) const);
    /// Gives the box's tick, which is visible while the box is ticked.
    Node* addCheckBox(Node& panel, ClickCallback callback);

    bool onClick_Agree(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool onClick_Agree2(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    void toggle(Node& mark);
    void agreeEndTime(float seconds);

    ScopedSheet m_sheet{"agree.plist"};
    Property m_agreeTexts = Property::load("raw/agree_k.xml").value_or(Property());
    Node* m_pServiceMark = nullptr;
    Node* m_pPersonalMark = nullptr;
};

}  // namespace orvell
