#pragma once

#include "engine/core/live_list.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

// Gives the live components their Start, Update and LateUpdate, in the order in which they were enabled.
class Updater : public Service {
  public:
    void Add(Component& component);
    void Remove(const Component& component);
    void Run(Phase phase) override;

  private:
    void StartNewcomers();
    static void CallAll(LiveList<Component>& list, std::string_view what, void (Component::*hook)());

    std::vector<Handle<Component>> newcomers;
    LiveList<Component> updates;
    LiveList<Component> lateUpdates;
};

}  // namespace engine
