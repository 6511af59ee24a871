// What the driver's "state" command reports (docs/driver.md).
#pragma once

#include "engine/core/Json.h"

namespace orvell::drive {

Json::Value describeGame();

}  // namespace orvell::drive
