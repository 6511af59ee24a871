// All of the toolkit's small helpers at once.
#pragma once

#include "toolkit/ui/SpriteEffects.h"
#include "toolkit/util/Bytes.h"
#include "toolkit/util/Calendar.h"
#include "toolkit/util/Numbers.h"
#include "toolkit/util/Random.h"
#include "toolkit/util/SavedFiles.h"
#include "toolkit/util/Text.h"
