#pragma once

#include <functional>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/handle.h"

namespace engine {

// Names one listener of an Event, to remove it by.
enum class ListenerId : int { None = 0 };

// A list of listeners, called in the order they were added. It may change while it is raised: a listener that is
// removed meanwhile is skipped, and one that is added waits for the next time.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // The listener lasts until it is removed or its owner is destroyed; without an owner, until it is removed.
    ListenerId Add(const Object* owner, Listener listener) {
        std::erase_if(entries, [](const Entry& entry) { return entry.IsOrphan(); });
        entries.push_back({ListenerId{++lastId}, owner != nullptr, owner, std::move(listener)});
        return entries.back().id;
    }

    void Remove(ListenerId id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void RemoveAllOf(const Object* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void Raise(Args... args) const {
        for (const Entry& entry : std::vector(entries)) {
            if (!entry.IsOrphan() && std::ranges::find(entries, entry.id, &Entry::id) != entries.end()) {
                Guarded(entry.owner.Get(), "a listener", [&] { entry.listener(args...); });
            }
        }
    }

  private:
    struct Entry {
        ListenerId id;
        bool owned;
        Handle<const Object> owner;
        Listener listener;

        bool IsOrphan() const { return owned && !owner; }
    };

    std::vector<Entry> entries;
    int lastId = 0;
};

}  // namespace engine
