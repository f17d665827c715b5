#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/for_each.h"
#include "engine/scene/field_traits.h"

// How a component tells templates about itself. The class declares
//
//     static void Describe(Schema<Counter>& schema);
//
// and its source file says, inside the class's namespace:
//
//     COMPONENT(Counter) {
//         schema.Inherit<Widget>();
//         FIELDS(label, step);
//         HANDLERS(OnClickPlus, SetValue);
//     }
//
// A class that adds no field or handler to its base just says REGISTER_COMPONENT(Name);. A plain record that is used
// as a field has a Describe too, without registration; a template writes it as a child element named like the field.
#define COMPONENT(Type)       \
    REGISTER_COMPONENT(Type); \
    void Type::Describe([[maybe_unused]] ::engine::Schema<Type>& schema)
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::RegisterComponent<Type>(#Type)
#define FIELDS(...) schema ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__)
#define HANDLERS(...) schema ENGINE_FOR_EACH(ENGINE_HANDLER, __VA_ARGS__)

#define ENGINE_SCHEMA_OWNER std::remove_reference_t<decltype(schema)>::Owner
#define ENGINE_FIELD(name) .template Field<&ENGINE_SCHEMA_OWNER::name>(#name)
#define ENGINE_HANDLER(name) .Handler(#name, &ENGINE_SCHEMA_OWNER::name)

namespace engine {

// An owner is a Component* for a component, and a pointer to the record for a record.
struct FieldInfo {
    std::string_view name;
    void* (*locate)(void* owner);
    void (*read)(void* value, const FieldSource& source);
    void (*copy)(void* to, const void* from);
};

// The fields and handlers of one class, its base classes' included.
struct SchemaData {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    // Reads every attribute and child of the element as a field.
    void ReadRecord(void* owner, const FieldSource& source) const;
    void CopyFields(void* to, void* from) const;
};

template <class T>
struct FieldAccess {
    static void Read(void* value, const FieldSource& source) { FieldTraits<T>::Read(*static_cast<T*>(value), source); }
    static void Copy(void* to, const void* from) { RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from)); }
};

template <class T>
class Schema {
  public:
    using Owner = T;

    explicit Schema(SchemaData& data) : data(data) {}

    template <class Base>
    void Inherit() {
        DescribeInto(data, &Base::Describe);
    }

    // What FIELDS calls; call it directly to give a field another name.
    template <auto member>
    Schema& Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        const auto locate = [](void* owner) -> void* { return &(From(owner).*member); };
        data.fields.push_back({name, locate, &FieldAccess<Value>::Read, &FieldAccess<Value>::Copy});
        return *this;
    }

    // What HANDLERS calls. A handler takes nothing, or one argument of a type that a field can have.
    template <class Result, class Class, class... Argument>
    Schema& Handler(std::string_view name, Result (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        const auto call = [method](Component& target, [[maybe_unused]] const std::string& text) {
            (static_cast<T&>(target).*method)(ReadArgument<std::remove_cvref_t<Argument>>(target, text)...);
        };
        data.handlers.push_back({std::string(name), call});
        return *this;
    }

    template <class Result, class Class, class... Argument>
    Schema& Handler(std::string_view name, Result (Class::*method)(Argument...) const) {
        const auto call = [method](Component& target, [[maybe_unused]] const std::string& text) {
            (static_cast<T&>(target).*method)(ReadArgument<std::remove_cvref_t<Argument>>(target, text)...);
        };
        data.handlers.push_back({std::string(name), call});
        return *this;
    }

    // The schema of T, from its own Describe or the one it inherits.
    static SchemaData Build() {
        SchemaData built;
        DescribeInto(built, &T::Describe);
        return built;
    }

  private:
    template <class Described>
    static void DescribeInto(SchemaData& target, void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(target);
        describe(schema);
    }

    static T& From(void* owner) {
        using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return static_cast<T&>(*static_cast<Root*>(owner));
    }

    template <class Value>
    static Value ReadArgument(const Component& target, std::string_view text) {
        Value value{};
        FieldTraits<Value>::Read(value, {text, target.GetNode()});
        return value;
    }

    SchemaData& data;
};

template <class T>
    requires requires { &T::Describe; }
struct FieldTraits<T> {
    static void Read(T& value, const FieldSource& source) { Fields().ReadRecord(&value, source); }
    static void Remap(T& value) { Fields().CopyFields(&value, &value); }

  private:
    static const SchemaData& Fields() {
        static const SchemaData fields = Schema<T>::Build();
        return fields;
    }
};

// A class of component that templates can name.
struct ComponentType {
    std::string_view name;
    Component& (*addTo)(Node& node);
    SchemaData schema;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType& Register(ComponentType type);
};

// An abstract class has fields to hand down, but no template can name it.
template <class T>
bool RegisterComponent(std::string_view name) {
    if constexpr (std::is_default_constructible_v<T>) {
        const auto addTo = [](Node& node) -> Component& { return node.AddComponent<T>(); };
        registeredType<T> = &ComponentType::Register({name, addTo, Schema<T>::Build()});
    }
    return true;
}

}  // namespace engine
