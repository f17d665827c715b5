#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in the order in which its keys were first added. Look-ups are linear, which suits the small
// maps it is meant for. As with a vector, adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
  public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) {
            emplace(key, value);
        }
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }

    // These throw std::out_of_range for a key that is absent.
    Value& at(const Key& key) { return entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return entries.at(IndexOf(key)).second; }

    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    // Keeps the old value when the key is already there.
    std::pair<iterator, bool> emplace(Key key, Value value) {
        if (const iterator found = find(key); found != end()) {
            return {found, false};
        }
        entries.emplace_back(std::move(key), std::move(value));
        return {end() - 1, true};
    }

    iterator erase(const_iterator position) { return entries.erase(position); }
    size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) {
            return 0;
        }
        entries.erase(found);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

  private:
    size_t IndexOf(const Key& key) const {
        size_t index = 0;
        while (index < entries.size() && !(entries[index].first == key)) {
            ++index;
        }
        return index;
    }

    std::vector<value_type> entries;
};

}  // namespace engine
