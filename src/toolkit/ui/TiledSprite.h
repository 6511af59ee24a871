// A sprite that holds a list of frames and shows one of them by index.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace orvell {

class TiledSprite : public Sprite {
public:
    /// Shows the first frame. Names that are not in the frame cache are skipped; the list may be empty.
    static TiledSprite* createWithSpriteFrameName(const std::vector<std::string>& frameNames);
    /// The same with one whole image file a frame.
    static TiledSprite* create(const std::vector<std::string>& files);

    bool initWithFrameName(const std::vector<std::string>& frameNames);
    bool initWithFileName(const std::vector<std::string>& files);

    /// Does not change what is shown. Null is ignored.
    void addFrame(SpriteFrame* frame);
    /// Empties the list, to be filled anew. What is shown stays until the next setTileIndex.
    void removeAllFrames();
    int frameCount() const { return static_cast<int>(m_frames.size()); }

    /// An index outside the list shows frame 0. Does nothing while the list is empty.
    void setTileIndex(int index);
    int tileIndex() const { return m_tileIndex; }

    /// The content box, centred on the node.
    Rect rect() const;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    int m_tileIndex = 0;
};

}  // namespace orvell
