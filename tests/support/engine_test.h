#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {

// A runtime on the baked content, with nothing loaded and nothing kept on disk.
class EngineTest : public testing::Test {
  protected:
    // Builds that markup and puts it into the scene.
    static Node& Spawn(std::string_view markup) { return *Instantiate(Templates::FromText(markup)); }

    Runtime runtime;
};

}  // namespace engine
