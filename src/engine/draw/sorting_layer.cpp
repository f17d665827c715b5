/*
 * Turns layer names into indexes in a table read from the content directory, and back again, so
 * that layers compare by their position in the list.
 */
#include "engine/draw/sorting_layer.h"

#include "engine/content/markup.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct LayerTable : Service {
    LayerTable() {
        MarkupReader reader({.root = Runtime::Current().ContentDir() / "tables"});
        for (const Element& layer : reader.Read("sorting_layers").children) {
            names.push_back(layer.Require("name"));
        }
    }

    std::vector<std::string> names;
};

}  // namespace

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const std::vector<std::string>& names = Use<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        return std::nullopt;
    }
    // The third name listed gives 2. If a name is listed twice, the first one counts.
    return SortingLayer{static_cast<int>(found - names.begin())};
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::optional<SortingLayer> layer = Find(name);
    if (!layer) {
        LogFailure("there is no sorting layer called {}", name);
    }
    return layer.value_or(SortingLayer());
}

const std::string& SortingLayer::Name() const {
    // An index outside the table throws, as even the default 0 does when the table is empty.
    return Use<LayerTable>().names.at(index);
}

void FieldTraits<SortingLayer>::Read(SortingLayer& value, const FieldSource& source) {
    // Find hands an unknown name on as an empty optional, where Named would turn it into layer 0.
    value = source.Require(SortingLayer::Find(source.text), "a sorting layer");
}

}  // namespace engine
