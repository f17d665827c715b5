#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Objects in the order they were added, safe to change while it is walked. Destroyed objects drop out by themselves.
template <class T>
class LiveList {
  public:
    void Add(T& object) { entries.emplace_back(&object); }

    void Remove(const T& object) {
        const auto entry = std::ranges::find(entries, object.GetLifetime(), &Handle<T>::GetLifetime);
        if (entry != entries.end()) {
            *entry = nullptr;
        }
    }

    bool Contains(const T& object) const {
        return std::ranges::find(entries, object.GetLifetime(), &Handle<T>::GetLifetime) != entries.end();
    }

    int Count() const {
        return static_cast<int>(std::ranges::count_if(entries, [](const Handle<T>& entry) { return bool(entry); }));
    }

    // Objects that are added meanwhile wait for the next walk. Walks of one list must not nest.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* const object = entries[i].Get()) {
                visit(*object);
            }
        }
        std::erase_if(entries, [](const Handle<T>& entry) { return !entry; });
    }

  private:
    std::vector<Handle<T>> entries;
};

}  // namespace engine
