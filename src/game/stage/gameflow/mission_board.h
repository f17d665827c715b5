#pragma once

#include <optional>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/stage/board/records/stage_info.h"

namespace frizo {

class FrizoMissionIcon;

// The goals of the stage as the HUD shows them: a row for each block goal, then one for each cell goal. A row's count
// drops when a collected item lands on its icon, which is later than the goal counts it.
class FrizoMissionBoard : public Component {
  public:
    static void Describe(Schema<FrizoMissionBoard>& schema);

    struct MissionBoardInfo {
        // Exactly one of these two is set.
        std::optional<FrizoBlockInfo> BlockInfo;
        std::optional<FrizoCellInfo> CellInfo;
        // Below zero when more front layers were cleared than the goal asks for.
        int snRemainCount = 0;
        Handle<FrizoMissionIcon> missionIcon;
        Handle<Node> objMissionIcon;  // Where this goal's items fly to.
        int nIndex = 0;
    };

    std::vector<MissionBoardInfo> lMissionBoardInfo;

    void SetMissionBoard(const FrizoMissionInfo& missionInfo);
    // The first row of that kind, or null.
    MissionBoardInfo* FindRow(eBlockType type);
    MissionBoardInfo* FindRow(eSubCellType subType);

  private:
    void AddRow(MissionBoardInfo row);
};

}  // namespace frizo
