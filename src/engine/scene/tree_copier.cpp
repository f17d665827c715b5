/*
 * Builds a copy of a node tree in three walks over the original: the first makes the shape, the
 * second copies component fields, the third clears the twin pointers. Those pointers sit on the
 * originals and are the state that the walks share; TwinOf reads them, so it answers with a copy
 * only between the first walk and the third. Both ways of instantiating go through CopyInto and
 * fall back to the active scene's root when no parent is given.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace engine {

// Copies a tree in two passes. The first makes the nodes and components and leaves each original pointing at its
// twin; the second copies the fields, whose handles follow those pointers.
class TreeCopier {
  public:
    static Node& CopyInto(Node& parent, const Node& original, bool active) {
        // The whole shape must stand before any field is copied, because a field may refer to a
        // node or component later in the tree. The copy joins its parent last, so that even with a
        // parent inside the original the walks do not run into the copy.
        std::unique_ptr<Node> copy = CopyShape(original);
        CopyFields(original);
        ForgetTwins(original);
        // Replaces the flag that CopyShape took from the original root; the nodes below keep their
        // own.
        copy->active = active;
        return parent.Adopt(std::move(copy));
    }

    template <class T>
    static T* Twin(T* object) {
        // Null stays null. An object outside the tree being copied, or a component that was
        // skipped, has no twin and stands for itself.
        return object && object->twin ? object->twin : object;
    }

  private:
    static std::unique_ptr<Node> CopyShape(const Node& original) {
        auto copy = std::make_unique<Node>(original.name);
        original.twin = copy.get();
        copy->position = original.position;
        copy->scale = original.scale;
        copy->rotation = original.rotation;
        copy->active = original.active;
        copy->components.reserve(original.components.size());
        for (const auto& component : original.components) {
            // A skipped component keeps a null twin, by which CopyFields knows to pass over it.
            if (!component->type) {
                LogFailure("{} is not registered, so it cannot be copied", component->Description());
                continue;
            }
            component->twin = &component->type->addTo(*copy);
            component->twin->enabled = component->enabled;
        }
        copy->children.reserve(original.children.size());
        for (const auto& child : original.children) {
            copy->children.emplace_back(CopyShape(*child))->parent = copy.get();
        }
        return copy;
    }

    static void CopyFields(const Node& original) {
        for (const auto& component : original.components) {
            if (component->twin) {
                component->type->schema.CopyFields(component->twin, component.get());
            }
        }
        for (const auto& child : original.children) {
            CopyFields(*child);
        }
    }

    // A pointer left behind would lead the handles of a later copy to the nodes of this one.
    static void ForgetTwins(const Node& original) {
        original.twin = nullptr;
        for (const auto& component : original.components) {
            component->twin = nullptr;
        }
        for (const auto& child : original.children) {
            ForgetTwins(*child);
        }
    }
};

Node* TwinOf(Node* node) {
    return TreeCopier::Twin(node);
}

Component* TwinOf(Component* component) {
    return TreeCopier::Twin(component);
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) {
    return TreeCopier::CopyInto(parent ? *parent : Scenes::ActiveRoot(), *original, original->IsActive());
}

Handle<Node> InstantiateInactive(Handle<Node> original, Handle<Node> parent) {
    return TreeCopier::CopyInto(parent ? *parent : Scenes::ActiveRoot(), *original, false);
}

}  // namespace engine
