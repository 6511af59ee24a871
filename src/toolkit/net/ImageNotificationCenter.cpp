#include "toolkit/net/ImageNotificationCenter.h"

#include "engine/io/Files.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/util/SavedFiles.h"

namespace orvell {
namespace {

RefPtr<ImageNotificationCenter> s_instance;

float scaleToFit(float wanted, float own) {
    return wanted >= 0 ? wanted / own : 1;
}

}  // namespace

void imgstruct::show() const {
    Sprite* image = node ? ImageNotificationCenter::getSpriteFromWriteablePath(fileName) : nullptr;
    if (!image) return;
    const Size own = image->contentSize();
    image->setScale(scaleToFit(placement.size.width, own.width),
                    scaleToFit(placement.size.height, own.height));
    image->setAnchor(placement.place ? placement.anchor : kAnchorBottomLeft);
    if (placement.place) image->setPosition(placement.position);
    node->addChild(image);
}

ImageNotificationCenter* ImageNotificationCenter::getInstance() {
    if (!s_instance) s_instance = RefPtr<ImageNotificationCenter>::adopt(new ImageNotificationCenter);
    return s_instance;
}

void ImageNotificationCenter::purgeInstance() {
    s_instance = nullptr;
}

Sprite* ImageNotificationCenter::getSpriteFromWriteablePath(const std::string& fileName) {
    const std::string path = files::writablePath(fileName);
    return files::isPlainFileName(fileName) && qvutils::bExistFile(path) ? Sprite::create(path) : nullptr;
}

std::string ImageNotificationCenter::addObserver() {
    std::string key = std::to_string(m_observersAdded++);
    NotificationCenter::addObserver(key, {this, &ImageNotificationCenter::imageLoaded});
    return key;
}

void ImageNotificationCenter::removeObserver(const std::string& key) {
    NotificationCenter::removeObserver(this, key);
}

void ImageNotificationCenter::imageLoaded(Ref* object) {
    const auto* image = dynamic_cast<imgstruct*>(object);
    if (!image) return;
    image->show();
    removeObserver(image->observerKey);
}

}  // namespace orvell
