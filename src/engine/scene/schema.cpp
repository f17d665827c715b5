/*
 * Finds fields and handlers by name in a class's tables, reads and copies whole records through
 * them, and keeps the registry of component types. A record nested in a record comes back to
 * ReadRecord through ReadField and the field's own traits.
 */
#include "engine/scene/schema.h"

#include <map>

#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentType>& RegisteredTypes() {
    // Made on first call, because registrations run from static initialisers whose order across
    // source files is not fixed. Map entries keep their address, so pointers to a registered type
    // stay valid.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

// From the back, so that a class's own entry hides its base's.
template <class Info>
const Info* FindByName(const std::vector<Info>& entries, std::string_view name) {
    // If a base adds label and step and the class then adds its own label, the search meets index
    // 2 first.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [name](auto& each) { return each.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* SchemaData::FindField(std::string_view name) const {
    return FindByName(fields, name);
}

const HandlerInfo* SchemaData::FindHandler(std::string_view name) const {
    return FindByName(handlers, name);
}

void SchemaData::ReadRecord(void* owner, const FieldSource& source) const {
    // A source made from an attribute carries text but no element.
    if (!source.element) {
        source.Reject("a record, which is written as a child element");
    }
    for (const auto& [name, value] : source.element->attributes) {
        ReadField(*this, owner, name, {value, source.node}, *source.element);
    }
    for (const Element& child : source.element->children) {
        ReadField(*this, owner, child.tag, {child.text, source.node, &child}, child);
    }
}

// Both pointers may be the same record: FieldTraits does this to remap its fields in place.
void SchemaData::CopyFields(void* to, void* from) const {
    for (const FieldInfo& field : fields) {
        field.copy(field.locate(to), field.locate(from));
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Register(ComponentType type) {
    const std::string_view name = type.name;
    const auto [entry, isNew] = RegisteredTypes().try_emplace(name, std::move(type));
    if (!isNew) {
        throw std::logic_error("Two components are called " + std::string(name));
    }
    return entry->second;
}

}  // namespace engine
