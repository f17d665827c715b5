#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Reads, in the lobby's quiet frames, what every stage needs on its first opening: the folders of its pools and the
// templates of the board. Opening the first stage of a run then costs the player no more than opening any other.
class FrizoStagePreparer : public Component {
  public:
    static void Describe(Schema<FrizoStagePreparer>& schema);

    void OnEnable() override;

  private:
    Routine Prepare();

    std::vector<std::string> folders;
    std::vector<std::string> templates;
};

}  // namespace frizo
