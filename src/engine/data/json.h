#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/for_each.h"
#include "engine/data/json_io.h"

// Names the fields of a record for ToJson and FromJson, in the order in which they are written:
//
//   struct Member : Player {
//       int64_t joinedDt = 0;
//       std::optional<std::string> note;
//       bool isPublic = false;
//       JSON_FIELDS(JSON_BASE(Player), joinedDt, note, JSON_KEY("public", isPublic))
//   };
//
// A field is a bool, a number, an enum (as its number), a string, another record, a RawJson, or a vector, deque, array,
// map (keyed by text, number or enum), variant, optional or shared_ptr of these. An absent key keeps the field's
// default and an unknown key is skipped. Null empties an optional or a pointer, and keeps the default of anything else.
#define JSON_FIELDS(...)                                  \
    template <class Visitor>                              \
    void VisitFields([[maybe_unused]] Visitor& visitor) { \
        ENGINE_FOR_EACH(ENGINE_JSON_FIELD, __VA_ARGS__)   \
    }
#define JSON_BASE(Base) ::engine::json::BaseFields<Base>(*this)
#define JSON_KEY(key, field) ::engine::json::KeyedField<decltype(field)>(key, field)
#define ENGINE_JSON_FIELD(field) visitor.Visit(#field, field);

namespace engine {

// A JSON value of any kind, kept as its text: a payload that is passed on, or read once its type is known.
struct RawJson {
    std::string text = "null";

    bool IsNull() const { return text == "null"; }
    bool operator==(const RawJson&) const = default;
};

namespace json {

template <class T>
void Write(JsonWriter& out, const T& value);
template <class T>
void Read(JsonReader in, T& value);

template <class Base>
struct BaseFields {
    explicit BaseFields(Base& base) : base(base) {}
    Base& base;
};

template <class T>
struct KeyedField {
    KeyedField(const char* key, T& field) : key(key), field(field) {}
    const char* key;
    T& field;
};

// Writes each field it is shown when it has a writer, and otherwise reads it from `in`, noting whether every field
// was there.
struct FieldVisitor {
    JsonWriter* out = nullptr;
    const JsonReader* in = nullptr;
    bool whole = true;

    template <class T>
    void Visit(const char* key, T& field) {
        if (out) {
            out->Key(key);
            Write(*out, field);
        } else if (const std::optional<JsonReader> member = in->Find(key)) {
            Read(*member, field);
        } else {
            whole = false;
        }
    }
    template <class T>
    void Visit(const char*, KeyedField<T> keyed) {
        Visit(keyed.key, keyed.field);
    }
    template <class Base>
    void Visit(const char*, BaseFields<Base> fields) {
        fields.base.VisitFields(*this);
    }
};

template <class T>
concept Record = requires(T record, FieldVisitor visitor) { record.VisitFields(visitor); };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Variant = requires(T value) { value.valueless_by_exception(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Growable = requires(T list) { list.clear(); };

template <class T>
void WriteMap(JsonWriter& out, const T& map) {
    out.Open('{');
    for (const auto& [key, value] : map) {
        if constexpr (std::is_class_v<typename T::key_type>) {
            out.Key(key);
        } else {
            out.Key(std::to_string(static_cast<int64_t>(key)));
        }
        Write(out, value);
    }
    out.Close('}');
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        out.WriteNull();
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint64_t> || std::is_floating_point_v<T>) {
        out.Write(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Write(static_cast<int64_t>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        out.Write(std::string_view(value));
    } else if constexpr (std::is_same_v<T, RawJson>) {
        out.WriteRaw(value.text);
    } else if constexpr (Record<T>) {
        FieldVisitor visitor{.out = &out};
        out.Open('{');
        const_cast<T&>(value).VisitFields(visitor);  // One field list serves both ways; writing changes nothing.
        out.Close('}');
    } else if constexpr (Optional<T> || Pointer<T>) {
        value ? Write(out, *value) : out.WriteNull();
    } else if constexpr (Variant<T>) {
        std::visit([&out](const auto& held) { Write(out, held); }, value);
    } else if constexpr (Map<T>) {
        WriteMap(out, value);
    } else {
        out.Open('[');
        for (const auto& element : value) {
            Write(out, element);
        }
        out.Close(']');
    }
}

template <class T>
T ReadNew(JsonReader in) {
    T value{};
    Read(in, value);
    return value;
}

template <class T>
void ReadMap(JsonReader in, T& map) {
    using Key = typename T::key_type;
    map.clear();
    for (size_t i = 0; i < in.MemberCount(); ++i) {
        const JsonReader member = in.Member(i);
        if constexpr (std::is_class_v<Key>) {
            Read(member, map[Key(member.Key())]);
        } else {
            Read(member, map[static_cast<Key>(member.IntegerKey())]);
        }
    }
}

// Takes the first alternative that the value fits.
template <class... Alternatives>
void ReadVariant(JsonReader in, std::variant<Alternatives...>& value) {
    if (!(JsonReader::Fits([&] { value = ReadNew<Alternatives>(in); }) || ...)) {
        in.Fail("a value of another kind");
    }
}

template <class T>
void Read(JsonReader in, T& value) {
    if constexpr (std::is_same_v<T, RawJson>) {
        value.text = in.Raw();
    } else if (in.IsNull()) {
        if constexpr (Optional<T> || Pointer<T>) {
            value.reset();
        }
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        in.Fail("null");
    } else if constexpr (std::is_same_v<T, bool>) {
        value = in.Bool();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        value = in.Unsigned();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadNew<std::underlying_type_t<T>>(in));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(in.Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = in.Text();
    } else if constexpr (Record<T>) {
        in.MemberCount();  // Refuses anything but an object.
        FieldVisitor visitor{.in = &in};
        value.VisitFields(visitor);
    } else if constexpr (Optional<T>) {
        value = ReadNew<typename T::value_type>(in);
    } else if constexpr (Pointer<T>) {
        value = std::make_unique<typename T::element_type>();
        Read(in, *value);
    } else if constexpr (Variant<T>) {
        ReadVariant(in, value);
    } else if constexpr (Map<T>) {
        ReadMap(in, value);
    } else if constexpr (Growable<T>) {
        value.clear();
        for (size_t i = 0; i < in.ElementCount(); ++i) {
            value.insert(value.end(), ReadNew<typename T::value_type>(in.Element(i)));
        }
    } else {
        for (size_t i = 0; i < in.ElementCount() && i < value.size(); ++i) {
            Read(in.Element(i), value[i]);
        }
    }
}

}  // namespace json

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    json::Write(out, value);
    return out.Take();
}

template <class T>
RawJson ToRawJson(const T& value) {
    return {ToJson(value)};
}

// Reads the text over an existing value. On false, `error` has the reason and the value may be partly filled.
template <class T>
bool ReadJson(std::string_view text, T& value, std::string* error = nullptr) {
    return JsonReader::Parse(text, [&value](JsonReader root) { json::Read(root, value); }, error);
}

// Nothing when the text is no JSON or does not fit T. The text "null" gives a default T.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T value{};
    if (!ReadJson(text, value, error)) {
        return std::nullopt;
    }
    return value;
}

// Like FromJson, but only an object that names every field of the record, and no key twice, will do: for a file of
// records, where a record that lacks a field or holds two values for one is damage, not an older version. A key that
// the record does not know is passed over.
template <json::Record T>
std::optional<T> FromWholeJson(std::string_view text, std::string* error = nullptr) {
    if (JsonReader::NamesAKeyTwice(text)) {
        if (error) {
            *error = "a key named twice";
        }
        return std::nullopt;
    }
    T value{};
    bool whole = false;
    const bool read = JsonReader::Parse(
        text,
        [&](JsonReader root) {
            root.MemberCount();  // Refuses anything but an object.
            json::FieldVisitor visitor{.in = &root};
            value.VisitFields(visitor);
            whole = visitor.whole;
        },
        error);
    if (!read || !whole) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
