#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. A byte that is not counts as one character, U+FFFD.
namespace engine {

// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Fit to stand as one step of an address's path, or as one value of a form.
std::string UrlEscape(std::string_view text);

// Without the white space, of any script, at both ends.
std::string Trim(std::string_view text);
// Nothing a reader would see: no characters, or only white space, control characters and characters that draw nothing
// (zero-width spaces and joiners, the word joiner, the byte order mark, soft hyphens, variation selectors, the Hangul
// fillers).
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
size_t CharacterCount(std::string_view text);
// The characters that a reader sees, the length that a name must reach: what lies between the blank ends of the text,
// by the rule of IsBlank, less the characters that draw nothing. A space between two words counts.
size_t VisibleCharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace engine
