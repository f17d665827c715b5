#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The untyped half of engine/data/json.h, which is the header to include.
namespace engine {

// Builds compact JSON text. It places the commas; the caller keeps the brackets balanced.
class JsonWriter {
  public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);

    void Write(bool value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);
    void Write(double value);
    // Bytes that are not UTF-8 become U+FFFD.
    void Write(std::string_view value);
    void WriteNull() { WriteRaw("null"); }
    void WriteRaw(std::string_view json);

    std::string Take() { return std::move(text); }

  private:
    std::string text;
    bool needsComma = false;
};

// One value of a parsed document. Asking for what it does not hold ends the reading with an error.
class JsonReader {
  public:
    // Parses the text and hands its root to `read`. False, with the reason in `error`, when either goes wrong.
    static bool Parse(std::string_view text, const std::function<void(JsonReader)>& read, std::string* error);
    // Whether some object in the text names one key twice, which the parse would quietly take as one. False for a
    // text that is no JSON.
    static bool NamesAKeyTwice(std::string_view text);

    bool IsNull() const;
    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    uint64_t Unsigned() const;
    double Number() const;
    const std::string& Text() const;
    std::string Raw() const;

    size_t ElementCount() const;
    JsonReader Element(size_t index) const;
    size_t MemberCount() const;
    JsonReader Member(size_t index) const;
    std::optional<JsonReader> Find(std::string_view name) const;

    // The key under which this value, or the array that holds it, was found.
    std::string_view Key() const { return key; }
    int64_t IntegerKey() const;

    // Runs `read`, and answers whether the value was of the kind it asked for.
    static bool Fits(const std::function<void()>& read);
    [[noreturn]] void Fail(std::string_view expected) const;

  private:
    JsonReader(const void* value, std::string_view key) : value(value), key(key) {}

    const void* value;  // The parser's own type, which is too heavy for a header.
    std::string_view key;
};

}  // namespace engine
