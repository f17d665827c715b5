#pragma once

#include <array>
#include <span>

#include "game/stage/gameflow/board_queries.h"

namespace frizo::flow {

// The resting blocks of one type that hang together with a cell's. It marks and allocates nothing, as the hints ask
// for every group in every frame.
class ColourGroup {
  public:
    explicit ColourGroup(Handle<FrizoCell> start);

    // 0 for a lone block.
    int Size() const { return count > 1 ? count : 0; }
    // The special that a tap on the group would leave.
    eMathingState Hint() const;
    std::span<FrizoCell* const> Members() const { return {members.data(), static_cast<size_t>(count)}; }

  private:
    std::array<FrizoCell*, kCellCount> members;
    int count = 0;
};

}  // namespace frizo::flow
