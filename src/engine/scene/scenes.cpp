/*
 * Keeps one tree whose root, world, has the persistent node and the loaded scenes as its direct
 * children. Load and Unload only queue an operation; Run carries the queue out in the Destruction
 * phase, between two passes over the doomed nodes. The caller's operation and the queued one share
 * their state, which is how holding back and completion pass between them.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

void Tell(Component& component, AppEvent event) {
    switch (event) {
        case AppEvent::FocusGained:
        case AppEvent::FocusLost:
            return component.OnApplicationFocus(event == AppEvent::FocusGained);
        case AppEvent::Paused:
        case AppEvent::Resumed:
            return component.OnApplicationPause(event == AppEvent::Paused);
        case AppEvent::Quitting:
            return component.OnApplicationQuit();
    }
}

}  // namespace

Scenes::Scenes() {
    world.scale = Vec2::Both(1 / kLayoutUnitsPerWorldUnit);
    world.activeInTree = true;
    persistent = world.CreateChild("Persistent");
}

SceneOperation Scenes::Load(std::string name, LoadMode mode) {
    return Use<Scenes>().Request({.name = std::move(name), .mode = mode});
}

SceneOperation Scenes::Unload(std::string name) {
    return Use<Scenes>().Request({.name = std::move(name), .unload = true});
}

bool Scenes::IsLoaded(std::string_view name) {
    return bool(Use<Scenes>().FindScene(name));
}

bool Scenes::IsLoading(std::string_view name) {
    // A load that is held back still counts, because done stays false until it is activated.
    return std::ranges::any_of(Use<Scenes>().requests, [name](const SceneOperation& operation) {
        return !operation.state->unload && !operation.IsDone() && operation.state->name == name;
    });
}

Event<const std::string&>& Scenes::Loaded() {
    return Use<Scenes>().loaded;
}

Node& Scenes::ActiveRoot() {
    Scenes& self = Use<Scenes>();
    if (!self.active) {
        const auto scenes = self.LoadedScenes();
        // The Unnamed node sits directly under world, so from then on LoadedScenes counts it as a
        // scene and the next single load tears it down.
        self.active = scenes.empty() ? self.world.CreateChild("Unnamed") : scenes.front();
    }
    return *self.active;
}

void Scenes::SetActive(std::string_view name) {
    Scenes& self = Use<Scenes>();
    self.active = *self.FindScene(name);
}

void Scenes::KeepAcrossLoads(Node& node) {
    node.SetParent(Use<Scenes>().persistent);
}

Node& Scenes::WorldRoot() {
    return Use<Scenes>().world;
}

void Scenes::Run(Phase phase) {
    if (phase == Phase::Destruction) {
        DestroyDoomed();
        CarryOutRequests();
        // Takes the nodes doomed while scenes were torn down or woken, which would otherwise wait
        // for the next Destruction phase.
        DestroyDoomed();
    }
}

void Scenes::DestroyDoomed() {
    // By index, because destroying one node may doom another.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // Copied, because doomed can grow and move its handles during TearDown. An empty handle
        // means the node went earlier, for instance along with its parent.
        if (const Handle<Node> node = doomed[i]) {
            node->SetActive(false);
            node->TearDown();
        }
    }
    doomed.clear();
}

void Scenes::NotifyComponents(AppEvent event) {
    for (const Handle<Component>& component : world.GetComponentsInChildren<Component>()) {
        Guarded(component.Get(), "an app event", [&] { Tell(*component, event); });
    }
}

void Scenes::TearDownAll() {
    while (world.ChildCount() > 0) {
        world.Child(world.ChildCount() - 1).TearDown();
    }
}

SceneOperation Scenes::Request(SceneOperation::State state) {
    SceneOperation operation;
    *operation.state = std::move(state);
    requests.push_back(operation);
    return operation;
}

void Scenes::CarryOutRequests() {
    // Walks a copy, since a callback may call Load and grow requests. Such a request waits for the
    // next run.
    for (const SceneOperation& operation : std::vector(requests)) {
        SceneOperation::State& request = *operation.state;
        if (!request.allowed) {
            // Tried once only, so that a failing build is not repeated in each frame of waiting.
            if (!request.unload && !std::exchange(request.isBuildTried, true)) {
                Guarded(nullptr, "a scene load", [&] { request.built = Templates::BuildScene(request.name); });
            }
            continue;
        }
        // Set before the work, so that a load that fails also ends and leaves the queue.
        request.done = true;
        // A held-back build that failed has been reported already, and would only fail again.
        const bool isBuildFailed = request.isBuildTried && !request.built;
        if (request.unload) {
            if (const Handle<Node> scene = FindScene(request.name)) {
                scene->TearDown();
            }
        } else if (!isBuildFailed) {
            Guarded(nullptr, "a scene load", [&] { LoadNow(request.name, request.mode, std::move(request.built)); });
        }
    }
    std::erase_if(requests, [](const SceneOperation& operation) { return operation.IsDone(); });
}

void Scenes::LoadNow(const std::string& name, LoadMode mode, std::unique_ptr<Node> built) {
    // Built before anything is torn down: if this throws, the old scenes stay.
    std::unique_ptr<Node> scene = built ? std::move(built) : Templates::BuildScene(name);
    if (mode == LoadMode::Single) {
        for (const Handle<Node>& old : LoadedScenes()) {
            old->TearDown();
        }
        // Set before Adopt, so that nodes made without a parent by waking components land in the
        // new scene.
        active = scene.get();
    }
    world.Adopt(std::move(scene));
    loaded.Raise(name);
}

std::vector<Handle<Node>> Scenes::LoadedScenes() const {
    std::vector<Handle<Node>> scenes = world.Children();
    std::erase(scenes, persistent);
    return scenes;
}

Handle<Node> Scenes::FindScene(std::string_view name) const {
    const auto scenes = LoadedScenes();
    // Compares the root node's name, which a name attribute in the scene's markup can make
    // different from the name that was loaded.
    const auto found = std::ranges::find_if(scenes, [name](Handle<Node> scene) { return scene->Name() == name; });
    return found == scenes.end() ? nullptr : *found;
}

}  // namespace engine
