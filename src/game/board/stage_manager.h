#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/bundle.h"
#include "game/board/board_info.h"

namespace frizo {

class FrizoWall;

// Owns the board of the game scene: reads a stage, builds its cells, blocks and walls, and answers the rules that look
// at the board as a whole.
class FrizoGameStageManager : public Component {
  public:
    static constexpr int kSpecialKindCount = 9;

    static void Describe(Schema<FrizoGameStageManager>& schema);
    // Empty outside the game scene.
    static Handle<FrizoGameStageManager> I();

    Handle<Node> trCellRoot;
    Handle<Node> trBlockRoot;  // Of blocks, walls and hit particles.
    FrizoBoardInfo bDefault;
    FrizoBlockState BlockState;
    // The stage that was asked for has no file, so stage 1 is played. That says nothing about the player's level.
    bool bIsFallBackStage = false;

    // What has been hit already: by the present wave, by each kind of special, and the blinds with damage pending.
    CellSet dCheckCell;
    std::array<CellSet, kSpecialKindCount> dCheckCellSpecialFrizo;
    CellSet dCheckWall;
    // The kinds whose sound has played in this move: for plain hits, for specials and for front layers.
    std::set<int> dCheckOverlapSound;
    std::set<int> dCheckOverlapSoundSpecail;
    std::set<int> dCheckOverlapSoundFront;

    // Each reads a stage and the drop timings. They throw StageFileError (stage_file.h) for a file that is refused.
    void Open(int stage_index);
    void OpenBoss(int stage_index);
    void OpenCheckMate(int stage_index);

    // Builds the board from the stage that was read, and starts the board's class-wide flags afresh.
    void Init();
    // Fills the free cells with random colours, until the board has a move.
    void CreateBlock();
    void RemoveAllCell();
    // From the first to the last column and row that hold a real cell.
    Rect GetCellRect() const;

    // Takes a template from a group of the pools and shows it at that place below the block root.
    Handle<Node> Spawn(std::string_view group, std::string_view name, Vec2 position) const;

  private:
    void OpenFile(std::string_view prefix, int stage_index, const std::optional<Bundle>& bundle);
    void ReadBlockState();

    Vec2 TopLeftCellPosition() const;
    void CreateCells();
    void FormLargeGroups();
    void SetStoneWallGroupIndexFix(FrizoBlockInfo blockInfo);
    void SetButtonGroupIndexFix(FrizoBlockInfo blockInfo);
    void NumberBillboards(Point at, int nGroupIndex);
    void PlaceStageBlocks();
    void LinkGaps();
    void LinkPortals();
    void LinkCakes();
    void CreateWalls();
    void Fill();

    int nReCheckGroupIndex = -1;
};

// The board of the game scene.
inline FrizoBoardInfo& Board() {
    return FrizoGameStageManager::I()->bDefault;
}

}  // namespace frizo
