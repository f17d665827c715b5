#pragma once

#include <list>

#include "bake/art/sprite.h"
#include "bake/art/svg_document.h"

namespace bake {

// Cuts the sheets of an art folder into sprites.
class SheetReader {
  public:
    explicit SheetReader(const Path& artFolder);

    // The sprites of the sheet: none for a template or a shared file.
    std::vector<Sprite> Read(const Path& file);

  private:
    std::string MarkupPath(const Path& file) const;

    Path folder;
    engine::MarkupReader reader;
    std::list<engine::Element> sharedSheets;
    Definitions shared;
};

}  // namespace bake
