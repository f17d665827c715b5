#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

namespace engine {

// One of the layers of content/tables/sorting_layers.xml, which lists them from back to front.
struct SortingLayer {
    int index = 0;

    static std::optional<SortingLayer> Find(std::string_view name);
    // The same, but an unknown name is a failure and gives the hindmost layer.
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;

    auto operator<=>(const SortingLayer&) const = default;
};

ENGINE_DECLARE_FIELD_TYPE(SortingLayer);

}  // namespace engine
