#include "engine/draw/draw_list.h"

#include "engine/core/guarded.h"
#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"

namespace engine {

const Mesh& DrawList::Build(float magnification) {
    scopes.assign(1, {});
    items.clear();
    keys.clear();
    visitedNodes = 0;
    canvas.masks.clear();
    canvas.view = Screen::View();
    hidden.clear();
    anyMasked = false;
    Visit(Scenes::WorldRoot(), {}, 0);
    // A mask counts wherever it lies, so the hidden parts are searched for masks when something needs them.
    if (anyMasked) {
        for (const auto& [node, toWorld] : hidden) {
            CollectMasks(*node, toWorld);
        }
    }
    // A screen at rest walks to the same keys frame after frame, and then the last frame's order holds.
    if (keys == walkedKeys) {
        keys = sortedKeys;
    } else {
        walkedKeys = keys;
        std::ranges::sort(keys);
        sortedKeys = keys;
    }

    canvas.mesh.points.clear();
    canvas.mesh.indices.clear();
    canvas.mesh.batches.clear();
    canvas.worldToPixels = Transform::From({}, 0, Vec2::Both(magnification)) * Screen::WorldToPixels();
    for (const Key& key : keys) {
        Emit(items[key.item]);
    }
    return merger.Merge(canvas.mesh);
}

std::vector<const Drawable*> DrawList::Drawables() const {
    std::vector<const Drawable*> drawables;
    for (const Key& key : keys) {
        drawables.push_back(items[key.item].drawable);
    }
    return drawables;
}

void DrawList::Visit(const Node& node, const Transform& parentToWorld, int scope) {
    const Transform toWorld = parentToWorld * node.LocalTransform();
    const int place = visitedNodes++;
    // The panel first: it also holds for the drawables that come before it on its node.
    for (const auto& component : node.OwnedComponents()) {
        if (component->GetDrawRole() == DrawRole::Panel && component->IsEnabled()) {
            scope = EnterPanel(static_cast<const Panel&>(*component), toWorld, scope, place);
        }
    }
    const Inherited& inherited = scopes[scope].inherited;
    if (inherited.alpha <= 0) {
        return;
    }
    // Nothing below a clip that leaves none of the screen can show: a lobby page beside the one in view, a list out of
    // sight.
    if (inherited.clip && !inherited.clip->Overlaps(canvas.view)) {
        hidden.push_back({&node, toWorld});
        return;
    }
    for (const auto& component : node.OwnedComponents()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (component->GetDrawRole() == DrawRole::Drawable) {
            AddItem(static_cast<const Drawable&>(*component), toWorld, scope, place);
        } else if (component->GetDrawRole() == DrawRole::Mask) {
            AddMask(static_cast<const SpriteMask&>(*component), toWorld);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) {
            Visit(*child, toWorld, scope);
        }
    }
}

// As the walk would have found them: a panel that fades to nothing hides its masks too.
void DrawList::CollectMasks(const Node& node, const Transform& toWorld) {
    for (const auto& component : node.OwnedComponents()) {
        if (component->IsEnabled() && component->GetDrawRole() == DrawRole::Panel &&
            static_cast<const Panel&>(*component).alpha <= 0) {
            return;
        }
    }
    for (const auto& component : node.OwnedComponents()) {
        if (component->IsEnabled() && component->GetDrawRole() == DrawRole::Mask) {
            AddMask(static_cast<const SpriteMask&>(*component), toWorld);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) {
            CollectMasks(*child, toWorld * child->LocalTransform());
        }
    }
}

void DrawList::AddMask(const SpriteMask& mask, const Transform& toWorld) {
    if (mask.sprite) {
        canvas.masks.push_back(toWorld.BoundsOf(mask.LocalBounds()));
    }
}

int DrawList::EnterPanel(const Panel& panel, const Transform& toWorld, int scope, int place) {
    Scope inner = scopes[scope];
    inner.inherited.Enter(panel, toWorld);
    if (panel.SortsItself()) {
        inner.group = place;
    }
    scopes.push_back(inner);
    return static_cast<int>(scopes.size()) - 1;
}

void DrawList::AddItem(const Drawable& drawable, const Transform& toWorld, int scope, int place) {
    if (drawable.color.a <= 0) {
        return;
    }
    const auto& [inherited, group] = scopes[scope];
    anyMasked |= inherited.masked || drawable.masked;
    keys.push_back({drawable.layer.value_or(inherited.layer).index, drawable.order.value_or(inherited.order),
                    drawable.SortsItself() ? place : group, drawable.depth, static_cast<int>(items.size())});
    items.push_back({&drawable, toWorld, scope});
}

void DrawList::Emit(const Item& item) {
    const Drawable& drawable = *item.drawable;
    const Inherited& inherited = scopes[item.scope].inherited;
    canvas.transform = item.toWorld;
    canvas.tint = drawable.color.WithAlpha(drawable.color.a * inherited.alpha);
    canvas.clip = inherited.clip;
    canvas.masked = inherited.masked || drawable.masked;
    canvas.additive = drawable.additive;
    Guarded(&drawable, "Emit", [&] { drawable.Emit(canvas); });
}

}  // namespace engine
