#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The place of a font in content/fonts.txt.
using FaceId = int;

// The baked fonts, each opened on first use, and the choice among them.
class Fonts : public Service {
  public:
    Fonts();
    ~Fonts() override;

    FaceId Named(std::string_view name) const;
    // A face for each character: the wanted one where it can, else the first fall-back that has the character.
    std::vector<FaceId> Choose(std::u32string_view text, FaceId wanted);
    // The height of a capital, in ems.
    float CapHeight(FaceId face);

    // The face, set to that many pixels an em. A face of colour pictures keeps the only size it has.
    FT_FaceRec_* Sized(FaceId face, int pixels);
    FT_LibraryRec_* Library() const { return library; }

  private:
    struct Entry {
        std::string name;
        std::filesystem::path file;
        FT_FaceRec_* face = nullptr;
        int pixels = 0;
        std::vector<char32_t> drawnWrongly;  // Taken from the fall-backs as if the font lacked them.
    };

    FT_FaceRec_* Open(FaceId face);
    bool Has(FaceId face, char32_t character);
    FaceId FirstWith(char32_t character, FaceId preferred);

    FT_LibraryRec_* library = nullptr;  // Owns the faces.
    std::vector<Entry> entries;
};

}  // namespace engine
