/*
 * Keeps the scene tree: ownership, paths, searches, transforms and activity. A node lives in its
 * parent's `children`, and Detach and Adopt pass that ownership on. A change of the active flag or
 * of the parent leads to RefreshActivity, which updates the flags of the subtree before it wakes,
 * enables or disables components. Destroy only hands the node to Scenes for later, while TearDown
 * takes it out of the tree at once.
 */
#include "engine/scene/node.h"

#include <deque>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace engine {

std::string Node::Path() const {
    // A parent without a name ends the path and adds no slash: Title in Card below a nameless node
    // gives "Card/Title".
    return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool activate) {
    if (active != activate) {
        active = activate;
        RefreshActivity();
    }
}

void Node::Destroy() {
    if (!parent) {
        throw std::logic_error("Cannot destroy " + Path() + ", which is in no scene");
    }
    Use<Scenes>().DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : children) {
        child->Destroy();
    }
}

void Node::SetParent(Handle<Node> newParent, Keep keep) {
    // IsInside is true for the node itself as well, so a node can go neither into itself nor below
    // itself, where the branch would own itself. Detach needs the old parent.
    if (!parent || newParent->IsInside(*this)) {
        throw std::logic_error("Cannot move " + Path() + " into " + newParent->Path());
    }
    if (keep == Keep::World) {
        // Solves newParent world * local = world for `local`, while the old parent still counts in
        // WorldTransform. Without rotation or scale, a node at world x 130 that moves to a parent
        // at 100 gets the local x 30.
        const Transform local = newParent->WorldTransform().Inverse() * WorldTransform();
        position = local.origin;
        rotation = local.xAxis.Angle();
        // Lengths lose a reflection, so the determinant's sign restores it on y. A local scale of
        // {-1, 1} comes back as {1, -1} with a rotation of 180 degrees, which maps points the same
        // way.
        scale = {local.xAxis.Length(), std::copysign(local.yAxis.Length(), local.Determinant())};
    }
    // Detach leaves `activeInTree` as it was and Adopt compares it with the new place, so a move
    // between two active parents disables and wakes nothing.
    newParent->Adopt(Detach());
}

Node& Node::CreateChild(std::string childName) {
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> handles;
    for (const auto& child : children) {
        handles.emplace_back(child.get());
    }
    return handles;
}

int Node::SiblingIndex() const {
    const auto& siblings = Parent()->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Parent()->children;
    const int from = SiblingIndex();
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The node is already out, so ChildCount is the last valid place. In A B C D, moving A to 2
    // gives B C A D, and an index of 9 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Handle<Node> Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // "Card/Title" finds the nearest Card and then searches for Title below it. There is no going
    // back: if that Card has no Title, the result is none, even when another Card has one.
    Node* const next = step == "." ? this : step == ".." ? parent : FindDescendant(step);
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    // Breadth first, so a shallower node wins over a deeper one, and the earlier sibling wins on
    // the same level. This node's own name is not compared.
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == wanted) {
                return child.get();
            }
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Transform Node::WorldTransform() const {
    // The parent's transform stands on the left, so it is applied after the local one. Nothing is
    // cached: each call walks up to the root.
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) {
    position = parent ? parent->ToLocal(world) : world;
}

bool Node::CallHandler(std::string_view handler, const std::string& argument) {
    bool called = false;
    // By index, because a handler may add a component.
    for (size_t i = 0; i < components.size(); ++i) {
        if (const Action action = Action::Of(*components[i], handler, argument)) {
            action();
            called = true;
        }
    }
    return called;
}

Component& Node::Attach(std::unique_ptr<Component> added, const ComponentType* type, Component::Hooks hooks) {
    Component& component = *components.emplace_back(std::move(added));
    // These are set before WakeOnce, which asks the node whether it is active, and Awake may use
    // them. The reference stays valid if Awake adds components, since the vector holds pointers.
    component.node = this;
    component.type = type;
    component.hooks = hooks;
    component.WakeOnce();
    component.Refresh();
    return component;
}

Component* Node::FindComponent(Filter filter) const {
    const auto found = std::ranges::find_if(components, [filter](const auto& each) { return filter(*each); });
    return found == components.end() ? nullptr : found->get();
}

Component* Node::FindComponentAbove(Filter filter) const {
    Component* const own = FindComponent(filter);
    return own || !parent ? own : parent->FindComponentAbove(filter);
}

Component* Node::FindComponentBelow(Filter filter, Inactive inactive) const {
    Component* found = FindComponent(filter);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Tests the child's own flag and not `activeInTree`, so the search also works in a
        // template outside every scene. Skipping a child skips all below it.
        if ((*child)->active || inactive == Inactive::Include) {
            found = (*child)->FindComponentBelow(filter, inactive);
        }
    }
    return found;
}

std::vector<Component*> Node::FindComponentsBelow(Filter filter, Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(filter, inactive, found);
    return found;
}

void Node::CollectComponents(Filter filter, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (filter(*component)) {
            found.push_back(component.get());
        }
    }
    for (const auto& child : children) {
        if (child->active || inactive == Inactive::Include) {
            child->CollectComponents(filter, inactive, found);
        }
    }
}

Node& Node::Adopt(std::unique_ptr<Node> added) {
    Node& child = *children.emplace_back(std::move(added));
    // The parent comes first, because RefreshActivity derives the child's state from it.
    child.parent = this;
    child.RefreshActivity();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    // The slot, emptied by the move, is erased from the old parent. The returned pointer is now
    // the node's only owner, so dropping it destroys the node.
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

// The flags of the whole subtree change first and the components hear of it afterwards. Each of those calls looks at
// the flags afresh, so a callback that activates or deactivates something leaves nothing half done.
void Node::RefreshActivity() {
    // A node without a parent is never active here, and a torn-down one cannot be activated again
    // by a callback.
    const bool nowActive = active && !tornDown && parent && parent->activeInTree;
    if (nowActive == activeInTree) {
        return;
    }
    std::vector<Handle<Component>> affected;
    SpreadActivity(nowActive, affected);
    // When an OnDisable activates the node again, as by taking it from its pool, the components after that one are
    // still live but have lost their routines. They are disabled now, so that they too start over.
    for (size_t i = 0; nowActive && i < affected.size(); ++i) {
        affected[i]->SetLive(false);
    }
    // A pass of its own, so that every component has woken before the first OnEnable, or has lost
    // its routines before the first OnDisable.
    for (const Handle<Component>& component : affected) {
        if (nowActive) {
            component->WakeOnce();
        } else {
            component->StopAllRoutines();
        }
    }
    for (const Handle<Component>& component : affected) {
        component->Refresh();
    }
}

void Node::SpreadActivity(bool nowActive, std::vector<Handle<Component>>& affected) {
    activeInTree = nowActive;
    for (const auto& component : components) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) {
        // A child whose own flag is clear is already inactive in the tree, with all below it, and
        // stays so whichever way its parent changes.
        if (child->active) {
            child->SpreadActivity(nowActive, affected);
        }
    }
}

void Node::TearDown() {
    tornDown = true;
    std::vector<Handle<Component>> wereActive;
    SpreadActivity(false, wereActive);
    for (const Handle<Component>& component : wereActive) {
        // Cleared directly and not through SetLive, which would call OnDisable.
        component->live = false;
    }
    // Inactive ones are included, because a component that woke earlier and was deactivated since
    // is still due its OnDestroy.
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        component->Retire();
    }
    // The returned owner is dropped here, which destroys this node with its subtree, so nothing
    // may use its members after this.
    Detach();
}

}  // namespace engine
