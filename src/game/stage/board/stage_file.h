#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/stage/board/records/stage_info.h"

namespace frizo {

// Names the file and says what is wrong with it.
class StageFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a stage file holds. Its three lines are a header, the settings and the start grid; the last two are enciphered.
struct StageFile {
    FrizoStageInfo stageInfo;
    StartGrid stageDisposeInfos;

    // Throws StageFileError for a text that does not decipher or parse, and for a stage that cannot be built.
    static StageFile Read(std::string_view name, std::string_view text);
};

}  // namespace frizo
