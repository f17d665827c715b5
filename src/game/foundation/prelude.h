// What nearly every file of the game needs of the engine, under its short names.
#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace frizo {
using namespace engine;
}  // namespace frizo
