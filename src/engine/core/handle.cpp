/*
 * Gives each Object a slot and that slot's current generation, and raises the generation when the
 * object ends, so that copied lifetimes stop matching. Vacant slots are reused before the table
 * grows.
 */
#include "engine/core/handle.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};  // Slot 0 stands for no object.
    std::vector<uint32_t> vacant;
};

// Never destroyed, because static objects may end after it would.
Slots& TheSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing may move the array, so the pointer that IsAlive reads is set again.
        Lifetime::generations = slots.generations.data();
    }
    lifetime = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Object::~Object() {
    Slots& slots = TheSlots();
    // Derived destructors have already run, and handles still read as alive during them.
    ++slots.generations[lifetime.slot];
    slots.vacant.push_back(lifetime.slot);
}

std::string Object::Description() const {
    return TypeName(typeid(*this));
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw EmptyHandleError("Used an empty handle to " + TypeName(pointerType));
}

}  // namespace engine
