#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/bundle.h"
#include "game/stage/board/board_info.h"
#include "game/stage/gameflow/match_types.h"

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

    // The rules from here on are the game flow's, in gameflow/rules.

    // Marks the group that a tap there would remove, in the start's `lMatchCell`, and answers its size.
    int CheckFrizoAll(Handle<FrizoCell> start);
    // The size of the cell's group, without marks; 0 for a lone block.
    int CheckMatchingStateBlockRecursive(Handle<FrizoCell> cell) const;
    // Whether the cell offers no move.
    bool CheckFrizoByShuffle(Handle<FrizoCell> cell) const;
    // Notes in one block's record, or in every one's, the special that its group would make.
    void CheckMatchingStateBlock(Handle<FrizoCell> cell);
    void CheckMatchingStateBlock();
    // Whether the board has no move, and a shuffle is the way on.
    bool CheckShuffleBlock() const;
    // Whether it has no move, and no shuffle could give it one.
    bool IsDeadBoard() const;
    bool IsAllObjectStop() const;

    // Whether a tap there would fire a special.
    bool IsSpecialBlock(Handle<FrizoCell> cell) const;
    bool CheckNearSpecialCel(Handle<FrizoCell> cell) const;
    // The cell, then the specials that hang together with it, the nearest first.
    CellList GetNearSpecialCell(Handle<FrizoCell> cell) const;
    static eSpecialMatchType GetMatchTypeWithSpecial(eSpecial special);
    static eSpecialMatchType CheckSpecialMatchType(eSpecialMatchType t1, eSpecialMatchType t2);
    eSpecialMatchType GetSpecialMatchType(Handle<FrizoCell> cell) const;
    static std::optional<FrizoSpecialEffetInfo> CheckFrizoSpecialEffetInfo(Handle<FrizoCell> cell,
                                                                           Handle<FrizoCell> nearCell);
    static eSpeicalCombineEffectDirection GetSpeicalCombineEffectDirection(const FrizoSpecialEffetInfo& info);
    std::vector<FrizoSpecialEffetInfo> GetNearSpecialCellEffectInfo(Handle<FrizoCell> cell) const;
    // The two of those specials that make up their combination.
    std::vector<FrizoSpecialEffetInfo> GetCombineInfo(const std::vector<FrizoSpecialEffetInfo>& specials) const;

    // The obstacles' turns after a move.
    void CheckSewage();
    void CheckBubbleGum();
    void CheckMetamorphosisBlock();
    void CheckVimp();
    // Switches off the spawners whose goal needs nothing more.
    void CheckFish();
    void CheckBerryBush();
    void CheckPeaMissionCount();

  private:
    int CheckFrizoRecursive(Handle<FrizoCell> start, Handle<FrizoCell> check);

    void OpenFile(std::string_view prefix, int stage_index, const std::optional<Bundle>& bundle);
    void ReadBlockState();

    Vec2 TopLeftCellPosition() const;
    void CreateCells();
    void FormLargeGroups();
    void SetStoneWallGroupIndexFix(const FrizoBlockInfo& blockInfo);
    void SetButtonGroupIndexFix(const FrizoBlockInfo& blockInfo);
    void NumberBillboards();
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
