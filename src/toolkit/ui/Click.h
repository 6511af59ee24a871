// How a button reports a touch to whoever handles it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Events.h"

namespace orvell {

enum tagCLICK_EVENT_ID { CLICK_BEGAN = 0, CLICK_MOVED = 1, CLICK_ENDED = 2 };

/// Answering true to the press claims the touch; true to a move or a release keeps it from the nodes behind.
/// `tag` is the button's node tag. Most handlers are one call of QvLayer::onTap.
using ClickHandler = bool(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
using ClickCallback = Callback<ClickHandler>;

}  // namespace orvell
