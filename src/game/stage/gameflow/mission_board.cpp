/*
 * Builds the HUD's goal rows from the stage's mission data and looks them up by block type or cell
 * kind. SetMissionBoard drops the old rows and adds the new ones through AddRow, which ties each
 * to the icons at its index. FindRow returns a pointer into the list, which holds only until the
 * rows are rebuilt.
 */
#include "game/stage/gameflow/mission_board.h"

#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"

namespace frizo {

using namespace flow;

COMPONENT(FrizoMissionBoard) {}

void FrizoMissionBoard::SetMissionBoard(const FrizoMissionInfo& missionInfo) {
    Ui().SetMissionIcon();
    lMissionBoardInfo.clear();
    for (const FrizoMissionInfo::BlockData& goal : missionInfo.lBlockData) {
        AddRow({.BlockInfo = goal.Info, .snRemainCount = goal.snCount});
    }
    for (const FrizoMissionInfo::CellData& goal : missionInfo.lCellData) {
        AddRow({.CellInfo = goal.Info, .snRemainCount = goal.snCount});
    }
}

void FrizoMissionBoard::AddRow(MissionBoardInfo row) {
    // The size before the row is added becomes its index, so both kinds of goal share one
    // numbering: after two block goals, the first cell goal gets 2. Both icon lists need an entry
    // there.
    const int index = static_cast<int>(lMissionBoardInfo.size());
    row.nIndex = index;
    row.missionIcon = Ui().lMissionIcon.at(index);
    row.objMissionIcon = row.missionIcon->GetNode();
    lMissionBoardInfo.push_back(row);
    for (const Handle<FrizoMissionIcon> icon : {row.missionIcon, Ui().lEffectMissionIcon.at(index)}) {
        icon->frizoMissionBoard = this;
        icon->Init(index);
    }
}

FrizoMissionBoard::MissionBoardInfo* FrizoMissionBoard::FindRow(eBlockType type) {
    const auto row = std::ranges::find_if(
        lMissionBoardInfo, [type](const auto& each) { return each.BlockInfo && each.BlockInfo->type == type; });
    return row != lMissionBoardInfo.end() ? &*row : nullptr;
}

FrizoMissionBoard::MissionBoardInfo* FrizoMissionBoard::FindRow(eSubCellType subType) {
    const auto row = std::ranges::find_if(
        lMissionBoardInfo, [subType](const auto& each) { return each.CellInfo && each.CellInfo->subType == subType; });
    return row != lMissionBoardInfo.end() ? &*row : nullptr;
}

}  // namespace frizo
