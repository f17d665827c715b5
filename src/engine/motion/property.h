#pragma once

#include <string>

#include "engine/draw/atlas.h"
#include "engine/scene/node.h"

namespace engine {

// The opacity of the node's panel, or else of what it draws. These two throw when it has nothing of the kind.
float& OpacityOf(Node& node);
Color& ColorOf(Node& node);

// One value of a node that a clip can animate.
struct Property {
    enum class Kind { X, Y, ScaleX, ScaleY, Rotation, Red, Green, Blue, Alpha, Width, Height, Field, Active, Sprite };

    Kind kind = Kind::X;
    std::string field{};  // For Kind::Field: the name of a float field of one of the node's components.

    // Whether there is anything between two of its values.
    bool Blends() const { return kind != Kind::Active && kind != Kind::Sprite; }
    auto operator<=>(const Property&) const = default;
};

struct PropertyValue {
    float number = 0;  // The active flag is 0 or 1.
    SpriteRef sprite{};

    bool operator==(const PropertyValue&) const = default;
};

// Reads and writes one property of one node, for as long as the node exists.
class PropertyLink {
  public:
    PropertyLink() = default;
    // Throws when the node has no component with that property.
    PropertyLink(Node& node, const Property& property);

    explicit operator bool() const { return bool(node); }
    PropertyValue Read() const;
    void Write(PropertyValue value) const;

  private:
    Handle<Node> node;
    // With neither of these it is the active flag.
    float* number = nullptr;
    SpriteRef* sprite = nullptr;
};

}  // namespace engine
