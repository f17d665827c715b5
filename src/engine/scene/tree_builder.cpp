/*
 * Turns a markup element into a tree of nodes and components. FillNode, AddComponent and
 * AddChildren recurse through the elements and note each component with its element in made; Build
 * then reads the fields of those components, and validates them last. A child element becomes a
 * field of the component around it, a further component on the same node, or a node of its own.
 * Errors that carry no place in the markup get one on the way out.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

// These also decide whether a component's element gets its own node, through IsBareComponent. The
// list for plain nodes in FillNode repeats them and must change along with this one.
constexpr std::array<std::string_view, 5> kNodeAttributes = {"name", "pos", "scale", "rot", "active"};

bool IsNodeAttribute(const Element::Attribute& attribute) {
    return std::ranges::find(kNodeAttributes, attribute.name) != kNodeAttributes.end();
}

bool IsPlainNode(const Element& element) {
    return element.tag == "node" || element.tag == "scene";
}

template <class Work>
void PointErrorsAt(const Element& element, std::string_view subject, Work work) {
    try {
        work();
    } catch (const ContentError&) {
        // Already points at an element, often a deeper one, so it passes unchanged.
        throw;
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}: {}", subject, error.what()));
    }
}

template <class T>
void ReadAttribute(const Element& element, std::string_view name, Node& node, T& value) {
    // A missing attribute leaves the value as it was, so callers set the default beforehand.
    if (const std::string* const text = element.Find(name)) {
        PointErrorsAt(element, name, [&] { FieldTraits<T>::Read(value, {*text, node}); });
    }
}

// Makes all nodes and components first and reads the fields afterwards, so that a field can refer to any of them.
class TreeBuilder {
  public:
    void Build(const Element& element, Node& root) {
        FillNode(element, root);
        for (const auto& [component, source] : made) {
            ReadFields(*component, *source);
        }
        // A separate loop, so that Validate can rely on the fields of the other components too,
        // whatever their order in the markup.
        for (const auto& [component, source] : made) {
            PointErrorsAt(*source, source->tag, [&] { component->Validate(); });
        }
    }

  private:
    void FillNode(const Element& element, Node& node) {
        if (const std::string* const name = element.Find("name")) {
            node.SetName(*name);
        }
        bool active = true;
        ReadAttribute(element, "pos", node, node.position);
        ReadAttribute(element, "scale", node, node.scale);
        ReadAttribute(element, "rot", node, node.rotation);
        ReadAttribute(element, "active", node, active);
        node.SetActive(active);
        if (IsPlainNode(element)) {
            element.AllowOnly({"name", "pos", "scale", "rot", "active"});
            // A plain node has no component to own fields, so the empty schema makes each child a
            // component or a node.
            AddChildren(element, node, SchemaData());
        } else {
            AddComponent(element, node);
        }
    }

    void AddComponent(const Element& element, Node& node) {
        const ComponentType* const type = ComponentType::Find(element.tag);
        if (!type) {
            element.Fail(fmt::format("there is no component or field called {}", element.tag));
        }
        // Noted before the children are visited, so made holds an outer component ahead of those
        // nested in it.
        made.emplace_back(&type->addTo(node), &element);
        AddChildren(element, node, type->schema);
    }

    void AddChildren(const Element& element, Node& node, const SchemaData& schema) {
        for (const Element& child : element.children) {
            // Fields come first: a child whose tag is both a field here and a component's name is
            // taken as the field. ReadFields picks it up later.
            if (schema.FindField(child.tag)) {
                continue;
            }
            if (IsBareComponent(child)) {
                // Goes on the same node even when the parent element is itself a bare component.
                AddComponent(child, node);
            } else {
                FillNode(child, node.CreateChild(child.tag));
            }
        }
    }

    static void ReadFields(Component& component, const Element& element) {
        const SchemaData& schema = component.Type()->schema;
        Node& node = component.GetNode();
        bool enabled = true;
        ReadAttribute(element, "enabled", node, enabled);
        component.SetEnabled(enabled);
        for (const Element::Attribute& attribute : element.attributes) {
            // FillNode has read the node attributes already, and enabled belongs to the component
            // as such. What is left must be a field, or ReadField fails.
            if (!IsNodeAttribute(attribute) && attribute.name != "enabled") {
                ReadField(schema, &component, attribute.name, {attribute.value, node}, element);
            }
        }
        // Runs after the attributes, so a field written both ways ends up with the child element's
        // value.
        for (const Element& child : element.children) {
            if (schema.FindField(child.tag)) {
                ReadField(schema, &component, child.tag, {child.text, node, &child}, child);
            }
        }
    }

    // The elements belong to the caller of BuildTree and must stay in place until Build returns.
    std::vector<std::pair<Component*, const Element*>> made;
};

}  // namespace

std::unique_ptr<Node> BuildTree(const Element& element, std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    // If this throws, root frees the half-built tree.
    TreeBuilder().Build(element, *root);
    return root;
}

bool IsBareComponent(const Element& element) {
    // A Counter element without node attributes joins its parent's node; given a pos, it becomes a
    // child node that carries a Counter.
    return !IsPlainNode(element) && std::ranges::none_of(element.attributes, IsNodeAttribute);
}

void ReadField(const SchemaData& schema, void* owner, std::string_view name, const FieldSource& source,
               const Element& where) {
    // The owner arrives as void*, and locate casts it back to Component or to the record type, so
    // a component must be passed as a Component pointer and not as its derived class.
    const FieldInfo* const field = schema.FindField(name);
    if (!field) {
        where.Fail(fmt::format("there is no field called {} in <{}>", name, where.tag));
    }
    PointErrorsAt(where, name, [&] { field->read(field->locate(owner), source); });
}

}  // namespace engine
