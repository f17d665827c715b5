/*
 * Turns a property's kind into a direct pointer to the number or sprite behind it. The search
 * through components happens once, when a PropertyLink is made; Read and Write then go straight to
 * the value, or to the node's active flag when there is no pointer.
 */
#include "engine/motion/property.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

template <class T>
T& Required(Node& node) {
    const Handle<T> component = node.GetComponent<T>();
    if (!component) {
        throw std::invalid_argument(fmt::format("{} has no {} to animate", node.Path(), TypeName(typeid(T))));
    }
    return *component;
}

// A widget without a size of its own first gets its present one fixed, so that there is a number
// to point to. Merely linking to Width or Height therefore sets `size`.
Vec2& SizeOf(Node& node) {
    Widget& widget = Required<Widget>(node);
    if (!widget.size) {
        widget.size = widget.Size();
    }
    return *widget.size;
}

float& FloatField(Node& node, std::string_view name) {
    for (const auto& component : node.OwnedComponents()) {
        const FieldInfo* const field = component->Type() ? component->Type()->schema.FindField(name) : nullptr;
        // The reader function identifies the field's type, so the cast below is made only for
        // floats. A field of that name with another type is passed over, and the search goes on
        // with the next component.
        if (field && field->read == &FieldAccess<float>::Read) {
            return *static_cast<float*>(field->locate(component.get()));
        }
    }
    throw std::invalid_argument(fmt::format("{} has no float field called {}", node.Path(), name));
}

float& NumberOf(Node& node, const Property& property) {
    switch (property.kind) {
        using enum Property::Kind;
        case X:
            return node.position.x;
        case Y:
            return node.position.y;
        case ScaleX:
            return node.scale.x;
        case ScaleY:
            return node.scale.y;
        case Rotation:
            return node.rotation;
        case Red:
            return ColorOf(node).r;
        case Green:
            return ColorOf(node).g;
        case Blue:
            return ColorOf(node).b;
        case Alpha:
            return OpacityOf(node);
        case Width:
            return SizeOf(node).x;
        case Height:
            return SizeOf(node).y;
        default:
            // Only Field gets here, because the link's constructor asks for numbers just for kinds
            // that blend.
            return FloatField(node, property.field);
    }
}

}  // namespace

float& OpacityOf(Node& node) {
    const Handle<Panel> panel = node.GetComponent<Panel>();
    // A panel takes precedence over a drawable on the same node. With neither, ColorOf throws.
    return panel ? panel->alpha : ColorOf(node).a;
}

Color& ColorOf(Node& node) {
    return Required<Drawable>(node).color;
}

PropertyLink::PropertyLink(Node& target, const Property& property) : node(target) {
    if (property.Blends()) {
        number = &NumberOf(target, property);
    } else if (property.kind == Property::Kind::Sprite) {
        sprite = &Required<Sprite>(target).sprite;
    }
}

PropertyValue PropertyLink::Read() const {
    if (sprite) {
        return {0, *sprite};
    }
    return {number ? *number : static_cast<float>(node->IsActive())};
}

void PropertyLink::Write(PropertyValue value) const {
    if (number) {
        *number = value.number;
    } else if (sprite) {
        *sprite = value.sprite;
    } else if (node->IsActive() != (value.number != 0)) {
        node->SetActive(value.number != 0);
    }
}

}  // namespace engine
