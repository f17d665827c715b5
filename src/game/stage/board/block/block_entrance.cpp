#include "game/stage/board/block/block_entrance.h"

#include "engine/scene/schema.h"
#include "game/foundation/const_value.h"

namespace frizo {
namespace {

constexpr float kHalfCell = VALUE::CELL_SIZE / 2.0f;
// The side of the square below the edge in which the block shows.
constexpr float kWindow = VALUE::CELL_SIZE * 2.0f;
constexpr float kSlack = 0.01f;

}  // namespace

REGISTER_COMPONENT(BlockEntrance);

void BlockEntrance::Begin(Handle<FrizoCell> cell) {
    spawnCell = cell;
    panel = GetNode().GetComponent<Panel>();
    SetEnabled(true);
    LateUpdate();
}

void BlockEntrance::LateUpdate() {
    const Vec2 offset = GetNode().position - spawnCell->Position();
    // A portal or a shuffle may take it to another column first.
    if (offset.y <= kSlack || std::abs(offset.x) > kHalfCell) {
        SetEnabled(false);
        return;
    }
    panel->clip = Vec2::Both(kWindow);
    panel->clipCentre = {0, kHalfCell - offset.y - kWindow / 2};
}

// Also when the block returns to the pool on its way down.
void BlockEntrance::OnDisable() {
    panel->clip.reset();
    SetEnabled(false);
}

}  // namespace frizo
