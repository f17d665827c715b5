#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/service.h"

namespace engine {

// The one random generator. One seed gives one sequence on every platform.
class Random : public Service {
  public:
    explicit Random(uint64_t seed) : state(seed) {}

    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 up to but not including 1.
    static float Value();
    static void Seed(uint64_t seed);

    // One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[Range(0, count)]);
        }
    }

  private:
    uint64_t Next();

    uint64_t state;
};

}  // namespace engine
