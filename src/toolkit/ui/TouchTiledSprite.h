// A button whose normal look shows one frame of a list.
#pragma once

#include <string>
#include <vector>

#include "toolkit/ui/ButtonBase.h"

namespace orvell {

class TouchTiledSprite : public ButtonBase {
public:
    /// From image files; an empty name leaves that look out. The normal image becomes frame 0.
    static TouchTiledSprite* create(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, ClickCallback callback);

    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, ClickCallback callback);
    /// Shows frame 0 if the list has one.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallback callback);

    /// An index outside the list shows frame 0. Does nothing while the list is empty.
    void setTileIndex(int index);
    int tileIndex() const { return m_tileIndex; }
    int frameCount() const { return static_cast<int>(m_frames.size()); }

    // --- The list. None of these changes what is shown; null frames and unknown places are ignored.

    void addFrame(SpriteFrame* frame) { addFrame(frame, frameCount()); }
    void addFrame(SpriteFrame* frame, int position);
    void removeFrame(int index);
    void removeFrame(SpriteFrame* frame);
    void replaceFrame(SpriteFrame* old, SpriteFrame* replacement);

    /// The image's picture takes the place of the old image's at the front of the list.
    void setNormalImage(Node* image) override;
    void setSelectedImageAutoCreate();
    void setDisabledImageAutoCreate();

    /// Unlike other buttons, it keeps the pressed look until the callback has run.
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    bool hasIndex(int index) const { return index >= 0 && index < frameCount(); }
    /// The frame count for a frame that is not in the list.
    int indexOf(const SpriteFrame* frame) const;
    Sprite* wholeNormalTexture() const;

    std::vector<RefPtr<SpriteFrame>> m_frames;
    int m_tileIndex = 0;
};

}  // namespace orvell
