// The button of the whole game. ButtonBase.h has its switches, looks and touch handling.
#pragma once

#include <string>

#include "toolkit/ui/ButtonBase.h"

namespace orvell {

/// An empty name, or a picture that cannot be found, leaves that look out; the button is made all the same.
class TouchSprite : public ButtonBase {
public:
    /// From image files.
    static TouchSprite* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, ClickCallback callback);
    static TouchSprite* createWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                  const std::string& disabled, ClickCallback callback);
    /// The usual button: one sprite frame, with the pressed look made from it.
    static TouchSprite* createButton(const std::string& frameName, ClickCallback callback);

    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, ClickCallback callback);
    bool initWithNormalImageFrameName(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, ClickCallback callback);

    /// Makes the pressed look from the normal one: darker, and one unit smaller.
    void setSelectedImageAutoCreate();
    /// Makes the disabled look from the normal one: grey.
    void setDisabledImageAutoCreate();
    /// A new sprite that shows what the normal look shows, to make another look from. Null without one.
    Sprite* copyOfNormalImage() const;

    /// Also applies to the looks.
    void setColor(Rgb color) override;
    /// Also ends the pressed look.
    void setVisible(bool visible) override;

    /// Turns the two AutoCreate operations off.
    bool m_bNoAutoImage = false;
};

}  // namespace orvell
