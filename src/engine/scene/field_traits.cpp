/*
 * Reads the fields of components from text. A value that does not parse ends in Reject, which
 * throws std::invalid_argument with the text and what was expected. Nodes and handlers are
 * searched from the source's node upwards, so the nearest scope that has a match wins.
 */
#include "engine/scene/field_traits.h"

#include <fmt/core.h>

namespace engine {

void FieldSource::Reject(std::string_view expected) const {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

Node& FieldSource::FindNode() const {
    for (Handle<Node> scope = node; scope; scope = scope->Parent()) {
        if (const Handle<Node> found = scope->Find(text)) {
            return *found;
        }
        // A search by name covers only descendants, so this check lets a field name an ancestor.
        // It compares the whole text: "Shop" matches the ancestor Shop, while "Shop/Title" is
        // found one step later, from Shop's parent.
        if (scope->Name() == text) {
            return *scope;
        }
    }
    Reject("the path of a node");
}

void FieldTraits<bool>::Read(bool& value, const FieldSource& source) {
    value = source.Require(ParseBool(source.text), "true or false");
}

void FieldTraits<int>::Read(int& value, const FieldSource& source) {
    value = source.Require(ParseInt(source.text), "a whole number");
}

void FieldTraits<int64_t>::Read(int64_t& value, const FieldSource& source) {
    value = source.Require(ParseInt64(source.text), "a whole number");
}

void FieldTraits<float>::Read(float& value, const FieldSource& source) {
    value = source.Require(ParseFloat(source.text), "a number");
}

void FieldTraits<std::string>::Read(std::string& value, const FieldSource& source) {
    value = source.text;
}

void FieldTraits<Vec2>::Read(Vec2& value, const FieldSource& source) {
    value = source.Require(ParseVec2(source.text), "one or two numbers");
}

void FieldTraits<Color>::Read(Color& value, const FieldSource& source) {
    value = source.Require(ParseColor(source.text), "a colour such as #ff8800");
}

void FieldTraits<Action>::Read(Action& value, const FieldSource& source) {
    // Cleared first, so that an empty text removes an action the field had before.
    value = {};
    if (source.text.empty()) {
        return;
    }
    // "Shop:OnClickTab 2" splits at the first space into the name "Shop:OnClickTab" and the
    // argument "2"; the colon then gives the node "Shop" and the handler "OnClickTab". The colon
    // is looked for in the name alone, so an argument may hold colons and further spaces.
    const size_t space = source.text.find(' ');
    const std::string argument(space == std::string_view::npos ? "" : source.text.substr(space + 1));
    std::string_view name = source.text.substr(0, space);
    Handle<Node> scope = source.node;
    if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
        scope = FieldSource{name.substr(0, colon), source.node}.FindNode();
        name.remove_prefix(colon + 1);
    }
    for (; scope; scope = scope->Parent()) {
        for (const auto& component : scope->OwnedComponents()) {
            // Action::Of gives an empty action when the component lacks the handler, and the walk
            // goes on, above a node named before the colon too.
            if ((value = Action::Of(*component, name, argument))) {
                return;
            }
        }
    }
    source.Reject("a handler of a component on this node or above it");
}

void FieldTraits<Action>::Remap(Action& value) {
    // Only the target changes. The handler belongs to the schema of the type, so it also serves a
    // copy of that type.
    RemapField(value.target);
}

}  // namespace engine
