/*
 * Keeps the list of fonts from fonts.txt, opens their FreeType faces on demand, and picks a face
 * for the characters of a text. A FaceId is an index into the entries, so the order of lines in
 * fonts.txt gives both the ids and the order in which fall-backs are tried. Choose asks Has about
 * characters through FirstWith, and Has may open a face to answer. The faces are shared, with
 * their current size remembered in the entry, so one that Sized returned keeps its size until the
 * next call with another size.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include <utf8proc.h>
#include FT_FREETYPE_H

#include <fstream>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

// The fonts before this one are the game's own; from it on they are the fall-backs.
constexpr std::string_view kFirstFallBack = "sans";
constexpr std::string_view kEmoji = "emoji";
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr int kHex = 16;

bool IsLetter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

}  // namespace

Fonts::Fonts() {
    const std::filesystem::path folder = Runtime::Current().ContentDir() / "fonts";
    std::ifstream list(folder / "fonts.txt");
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string name;
        std::string file;
        // A blank line, or one with a name but no file, takes no id.
        if (!(words >> name >> file)) {
            continue;
        }
        Entry& entry = entries.emplace_back(Entry{name, folder / file});
        for (std::string character; words >> character;) {
            // The first two characters are a prefix and the rest is read as hexadecimal, so
            // "U+2026" gives 0x2026.
            entry.drawnWrongly.push_back(static_cast<char32_t>(std::stoul(character.substr(2), nullptr, kHex)));
        }
    }
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType did not start");
    }
}

Fonts::~Fonts() {
    // This also frees the faces opened from the library, so the entries release nothing
    // themselves.
    FT_Done_FreeType(library);
}

FaceId Fonts::Named(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        throw std::runtime_error(fmt::format("there is no font called {}", name));
    }
    return static_cast<FaceId>(found - entries.begin());
}

std::vector<FaceId> Fonts::Choose(std::u32string_view text, FaceId wanted) {
    // Words in a mixture of two designs look broken, so one missing letter takes all letters to the fall-backs.
    const bool lacksLetter = std::ranges::any_of(text, [&](char32_t c) { return IsLetter(c) && !Has(wanted, c); });
    // If the wanted face has "a" but lacks one other letter of the text, "a" too is looked for
    // from the first fall-back on.
    const FaceId forLetters = lacksLetter ? Named(kFirstFallBack) : wanted;
    std::vector<FaceId> faces;
    for (size_t i = 0; i < text.size(); ++i) {
        // An accent or joiner must share the face of its base, even one that lacks it, because a
        // cluster split between faces cannot be shaped as a unit.
        if (i > 0 && ContinuesCharacter(text[i - 1], text[i])) {
            faces.push_back(faces.back());
        } else if (i + 1 < text.size() && text[i + 1] == kEmojiSelector) {
            // The selector after a character asks for its colour picture, so the emoji face is
            // tried before the wanted one.
            faces.push_back(FirstWith(text[i], Named(kEmoji)));
        } else {
            // Digits and punctuation still try the wanted face first when the letters have moved
            // to the fall-backs.
            faces.push_back(FirstWith(text[i], IsLetter(text[i]) ? forLetters : wanted));
        }
    }
    return faces;
}

// Without scaling the metrics are in font units, so the size last set on the face does not matter:
// 1400 units of 2000 an em give 0.7.
float Fonts::CapHeight(FaceId face) {
    const FT_Face opened = Open(face);
    FT_Load_Char(opened, 'H', FT_LOAD_NO_SCALE);
    return static_cast<float>(opened->glyph->metrics.horiBearingY) / opened->units_per_EM;
}

FT_Face Fonts::Sized(FaceId face, int pixels) {
    const FT_Face opened = Open(face);
    // The exchange records the new size and yields the old one, so FreeType is called just when
    // the size changes.
    if (!FT_HAS_FIXED_SIZES(opened) && std::exchange(entries[face].pixels, pixels) != pixels) {
        FT_Set_Pixel_Sizes(opened, 0, pixels);
    }
    return opened;
}

FT_Face Fonts::Open(FaceId face) {
    Entry& entry = entries.at(face);
    if (entry.face) {
        return entry.face;
    }
    if (FT_New_Face(library, entry.file.c_str(), 0, &entry.face) != 0) {
        throw std::runtime_error(fmt::format("the font {} cannot be read", entry.file.string()));
    }
    // Sized leaves such a face alone, so its size has to be selected here, once.
    if (FT_HAS_FIXED_SIZES(entry.face)) {
        FT_Select_Size(entry.face, 0);
    }
    return entry.face;
}

bool Fonts::Has(FaceId face, char32_t character) {
    const std::vector<char32_t>& drawnWrongly = entries.at(face).drawnWrongly;
    if (std::ranges::find(drawnWrongly, character) != drawnWrongly.end()) {
        return false;
    }
    // Index 0 is FreeType's answer for a character that the font does not map.
    return FT_Get_Char_Index(Open(face), character) != 0;
}

FaceId Fonts::FirstWith(char32_t character, FaceId preferred) {
    if (Has(preferred, character)) {
        return preferred;
    }
    for (FaceId face = Named(kFirstFallBack); face < std::ssize(entries); ++face) {
        if (Has(face, character)) {
            return face;
        }
    }
    // No font has the character, so the preferred face will draw its missing-glyph sign.
    return preferred;
}

}  // namespace engine
