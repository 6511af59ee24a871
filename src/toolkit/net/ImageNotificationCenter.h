// Hands a downloaded image to the node that waits for it.
#pragma once

#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"

namespace orvell {

class Sprite;

/// How an image goes onto its node.
struct ImagePlacement {
    /// A negative side keeps the image's own.
    Size size{-1, -1};
    /// Without it the image lies at the node's lower-left corner, whatever the position and anchor say.
    bool place = false;
    Vec2 position{};
    Vec2 anchor{};
};

/// An image in the writable folder, and where it goes.
class imgstruct : public Ref {
public:
    imgstruct(std::string file, Node* target, const ImagePlacement& where)
        : fileName(std::move(file)), node(target), placement(where) {}

    /// Adds the image to the node. Does nothing when the node has gone or the file is no picture.
    void show() const;

    std::string fileName;
    std::string observerKey;
    WeakPtr<Node> node;
    ImagePlacement placement;
};

class ImageNotificationCenter : public NotificationCenter {
public:
    static ImageNotificationCenter* getInstance();
    static void purgeInstance();

    /// Null when the file is not there or is no picture.
    static Sprite* getSpriteFromWriteablePath(const std::string& fileName);

    /// Waits for one imgstruct, to be posted under the key that this gives: "0", "1", "2" and so on.
    std::string addObserver();
    void removeObserver(const std::string& key);
    /// Shows the imgstruct and stops waiting under its key.
    void imageLoaded(Ref* object);

private:
    int m_observersAdded = 0;
};

}  // namespace orvell
