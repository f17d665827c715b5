#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/motion/animator.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/point.h"

namespace frizo {

class FrizoCell;

// A hit pattern: up to thirteen lines, each with an object that the template's clip moves and the cells that it strikes
// as it passes them. It ends when the clip has played and no cell is left.
class FrizoBlockSpecialEffectDefault : public Component {
  public:
    // clang-format off
    enum eSpecialLine {
        eSpecialLine_NONE,  // Strikes at once.
        eSpecialLine_LEFT1, eSpecialLine_LEFT2, eSpecialLine_LEFT3,
        eSpecialLine_RIGHT1, eSpecialLine_RIGHT2, eSpecialLine_RIGHT3,
        eSpecialLine_TOP1, eSpecialLine_TOP2, eSpecialLine_TOP3,
        eSpecialLine_BOTTOM1, eSpecialLine_BOTTOM2, eSpecialLine_BOTTOM3,
        eSpecialLine_SIZE
    };
    // clang-format on

    Handle<Animator> animator;

    // Activates the object, with every line empty.
    virtual void Init(Handle<FrizoCell> benchmark_cell);
    bool CheckEndEffect() const;

    void Update() override { CheckRemoveBlock(); }
    void OnDisable() override;

  protected:
    // How many cells a line reaches.
    static constexpr int kReach = 8;

    // Lists the cell at that offset from the benchmark cell, if it is a real one. Rows count downwards.
    void AddCell(eSpecialLine line, int dx, int dy);
    // Lists the cells within reach in the line's direction, `lane` rows or columns to the side.
    void AddLine(eSpecialLine line, Handle<Node> mover, int lane = 0);
    void AddSquare(int radius);
    void CheckRemoveBlock();
    bool RemoveObject(Handle<FrizoCell> cell_, int nType);

    Handle<FrizoCell> benchmarkCell;
    std::array<Handle<Node>, eSpecialLine_SIZE> objEffect;
    std::array<std::vector<Handle<FrizoCell>>, eSpecialLine_SIZE> lRemove;
    int nCheckType = 0;

  private:
    void RemoveList(eSpecialLine nLine, Handle<FrizoCell> bCheckCell);

    // A large obstacle takes one hit from a pattern, however many of its cells are passed.
    std::set<int> dCantossIndex;
    CellSet dCheckPin;
};

}  // namespace frizo
