/*
 * Spoils a resting board in three ways, with a block shared by two cells, a cell without its block
 * and a block away from its cell, and expects the audit to throw each time.
 */
#include "drive/board_audit.h"

#include "support/stage_test.h"

namespace frizo {
namespace {

using BoardAudit = StageTest;

// The soak is only worth what its audit can see.
TEST_F(BoardAudit, SeesABlockThatIsSharedAstrayOrForgotten) {
    LayFullBoard();
    Play();
    const Handle<FrizoBlockBase> block = Cell({1, 1}).linkBlock;
    for (const Handle<FrizoBlockBase> intruder : {Cell({2, 1}).linkBlock, Handle<FrizoBlockBase>()}) {
        Cell({1, 1}).linkBlock = intruder;
        EXPECT_THROW(drive::AuditRestingBoard(), std::runtime_error);
    }
    // The right block goes back first, so that the last throw can come only from the moved node.
    Cell({1, 1}).linkBlock = block;
    EXPECT_NO_THROW(drive::AuditRestingBoard());
    block->GetNode().position = Cell({1, 2}).Position();
    EXPECT_THROW(drive::AuditRestingBoard(), std::runtime_error);
}

}  // namespace
}  // namespace frizo
