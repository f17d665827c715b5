#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace frizo {

// A map with its values also in a list, in the order in which their keys were first added.
template <class TKey, class TValue>
struct ListEx {
    std::map<TKey, TValue> dic;
    std::vector<TValue> list;

    // A key that is already there keeps its first value.
    void Add(const TKey& key, const TValue& value) {
        if (dic.emplace(key, value).second) {
            list.push_back(value);
        }
    }

    void Remove(const TKey& key) {
        if (const auto entry = dic.find(key); entry != dic.end()) {
            list.erase(std::find(list.begin(), list.end(), entry->second));
            dic.erase(entry);
        }
    }

    void Clear() {
        dic.clear();
        list.clear();
    }
};

// A map of maps. Indexing it with a new key adds an empty inner map.
template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace frizo
