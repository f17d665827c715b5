#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Puts a lobby button's decorations back to how they are before its reward comes due.
class BadgeInit : public Component {
  public:
    static void Describe(Schema<BadgeInit>& schema);

    void Init();

  private:
    std::vector<Handle<Node>> initObjs;
    std::vector<Handle<Node>> disableObjs;
};

}  // namespace frizo
