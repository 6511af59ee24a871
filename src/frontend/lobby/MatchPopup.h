// The matching popup: both players' flags and names, with flags rolling past until an opponent is found.
#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/ui/Click.h"

namespace orvell {

class Sprite;
class SystemLabel;

class MatchPopup : public Layer {
public:
    static MatchPopup* create(ClickCallback onClose) {
        return makeAutoreleased<MatchPopup>(std::move(onClose));
    }

    explicit MatchPopup(ClickCallback onClose);

    /// Shows what AppManager's two player records hold now.
    void showPlayers();
    /// While searching, the rolling flags cover the opponent's.
    void setSearching(bool searching);
    void rollFlags(float seconds);

private:
    void addFlagStrip(Node& panel);

    Sprite* m_pMyFlag = nullptr;
    Sprite* m_pOppFlag = nullptr;
    SystemLabel* m_pOppNameLabel = nullptr;
    Node* m_pFlagClip = nullptr;
    /// A blank flag, whose children are the flags stacked above it.
    Node* m_pFlagStrip = nullptr;
};

}  // namespace orvell
