/*
 * Gives effect tests a full board and a way to tell which starting blocks have gone. A test first
 * changes the plan, then calls Begin, which plays the stage and notes the key of the block at each
 * point. IsGone and ExpectGone compare those keys with the board as it stands later, so a plan
 * changed after Begin has no part in the check.
 */
#pragma once

#include <map>

#include "support/stage_test.h"

namespace frizo {

// A full board on which a test can see which of the blocks it started with have gone.
class EffectsTest : public StageTest {
  protected:
    EffectsTest() { LayFullBoard(); }

    void PlanLarge(Point anchor, eBlockType type, int hitPoints, eColorType colour = eColorType_NONE) {
        // The planned block is replaced as a whole first, so nothing of the block laid there
        // before survives under the new type.
        FrizoBlockInfo& block = PlannedBlock(anchor) = FrizoBlockInfo(type);
        block.colorType = colour;
        block.nHP = hitPoints;
        block.bIsLarge = true;
        block.bIsLargeStart = true;
        block.bIsGravity = false;
    }

    void PlanBlind(Point top, int length) {
        plan.stageInfo.lWallInfo.push_back(
            {.eType = eWallType_BLIND, .nHP = length, .pCoord = top, .bIsBlindTop = true});
    }

    void Begin() {
        Play();
        firstKeys.clear();
        for (const Point at : kAllPoints) {
            firstKeys[at] = Block(at).nCreateUniqueKey;
        }
    }

    // The key is looked for on the whole board, so a block that has merely fallen to another cell
    // is not gone. A point that started without a block has key 0 and never counts as gone. Before
    // Begin the map is empty and at() throws.
    bool IsGone(Point start) const {
        const int key = firstKeys.at(start);
        return key != 0 &&
               std::ranges::none_of(kAllPoints, [&](Point at) { return Block(at).nCreateUniqueKey == key; });
    }

    // Both sides are drawn as maps of x and dots, so a failure shows the shape of the difference.
    // Points that started empty are dots on both sides, which lets isExpected name a whole row or
    // column without leaving out holes.
    void ExpectGone(const std::function<bool(int x, int y)>& isExpected) const {
        std::string found;
        std::string expected;
        for (const Point at : kAllPoints) {
            const std::string end = at.x == xCellCount - 1 ? "\n" : "";
            found += (IsGone(at) ? "x" : ".") + end;
            expected += (firstKeys.at(at) != 0 && isExpected(at.x, at.y) ? "x" : ".") + end;
        }
        EXPECT_EQ(found, expected);
    }

    static int Collected(eBlockType type) {
        return static_cast<int>(std::ranges::count(Board().lFrizoBlock, type, &FrizoBlockInfo::type));
    }

  private:
    std::map<Point, int> firstKeys;
};

}  // namespace frizo
