#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/live_list.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

// A box that rays hit while it is live. One in the UI group takes the touches on it, whether or not anything listens.
class Collider : public Component {
  public:
    static constexpr std::string_view kUiGroup = "UI";

    static void Describe(Schema<Collider>& schema);

    // Absent: the box of the node's widget, or else its panel's clip, or else the widgets below it.
    std::optional<Vec2> size;
    Vec2 centre;
    std::string group{kUiGroup};

    // In the node's own space.
    Rect Box() const;
    bool Contains(Vec2 world) const;
    Vec2 WorldCentre() const;

    void OnEnable() override;
    void OnDisable() override;
};

struct LiveColliders : Service {
    LiveList<Collider> list;
};

}  // namespace engine
