#pragma once

#include <memory>

#include "engine/content/markup.h"
#include "engine/scene/schema.h"

namespace engine {

// Builds the inactive tree that an element describes; its root is called `name` unless the element names it.
// Throws ContentError.
std::unique_ptr<Node> BuildTree(const Element& element, std::string name);

// Whether the element is a component for its parent's node, as opposed to a node of its own.
bool IsBareComponent(const Element& element);

// Reads one field. Whatever is wrong with it is thrown as a ContentError that points at `where`.
void ReadField(const SchemaData& schema, void* owner, std::string_view name, const FieldSource& source,
               const Element& where);

}  // namespace engine
