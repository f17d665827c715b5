#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/parse.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

struct Element;

// What a field is read from: an attribute's text, or a child element that has the field's name.
struct FieldSource {
    std::string_view text;
    Node& node;                        // The node of the component being read.
    const Element* element = nullptr;  // Null for an attribute.

    // Throws; the loader adds file and line.
    [[noreturn]] void Reject(std::string_view expected) const;
    // The node at the path in `text`, looked for below `node` and then below each of its ancestors in turn.
    Node& FindNode() const;

    template <class T>
    T Require(std::optional<T> parsed, std::string_view expected) const {
        if (!parsed) {
            Reject(expected);
        }
        return *parsed;
    }
};

// While a tree is being copied: the copy of an object inside it, or the object itself when it lies outside.
Node* TwinOf(Node* node);
Component* TwinOf(Component* component);

// How a type of field is read. Specialise it for a new type with
//     static void Read(T& value, const FieldSource& source);
//     static void Remap(T& value);  // Only if it holds handles: point them at their twins.
template <class T>
struct FieldTraits;

template <class T>
void RemapField(T& value) {
    if constexpr (requires { FieldTraits<T>::Remap(value); }) {
        FieldTraits<T>::Remap(value);
    }
}

#define ENGINE_DECLARE_FIELD_TYPE(T)                           \
    template <>                                                \
    struct FieldTraits<T> {                                    \
        static void Read(T& value, const FieldSource& source); \
    }

ENGINE_DECLARE_FIELD_TYPE(bool);
ENGINE_DECLARE_FIELD_TYPE(int);
ENGINE_DECLARE_FIELD_TYPE(int64_t);
ENGINE_DECLARE_FIELD_TYPE(float);
ENGINE_DECLARE_FIELD_TYPE(std::string);
ENGINE_DECLARE_FIELD_TYPE(Vec2);
ENGINE_DECLARE_FIELD_TYPE(Color);

template <>
struct FieldTraits<Action> {
    static void Read(Action& value, const FieldSource& source);
    static void Remap(Action& value);
};

template <NamedEnum E>
struct FieldTraits<E> {
    static void Read(E& value, const FieldSource& source) {
        value = source.Require(ParseEnum<E>(source.text), "a member of its enum");
    }
};

// A path to a node, or to the node that has the component (or holds it further down). "" and "-" mean none.
template <class T>
struct FieldTraits<Handle<T>> {
    static void Read(Handle<T>& value, const FieldSource& source) {
        if (source.text.empty() || source.text == "-") {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            value = source.FindNode();
        } else if (!(value = source.FindNode().GetComponentInChildren<T>(Inactive::Include))) {
            source.Reject("a node with the field's kind of component");
        }
    }

    static void Remap(Handle<T>& value) { value = static_cast<T*>(TwinOf(value.Get())); }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldSource& source) {
        FieldTraits<T>::Read(value.emplace(), source);
    }

    static void Remap(std::optional<T>& value) {
        if (value) {
            RemapField(*value);
        }
    }
};

// An attribute lists the items, split at semicolons or else at spaces; each child element adds one.
template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& values, const FieldSource& source) {
        if (source.element) {
            FieldTraits<T>::Read(values.emplace_back(), source);
            return;
        }
        values.clear();
        for (const std::string_view item : SplitList(source.text)) {
            FieldTraits<T>::Read(values.emplace_back(), {item, source.node});
        }
    }

    static void Remap(std::vector<T>& values) {
        for (T& value : values) {
            RemapField(value);
        }
    }
};

}  // namespace engine
