/*
 * The first Init on a part records its pose and picture as the template has them, and every later
 * Init writes that record back.
 */
#include "game/stage/board/block/block_resource_info.h"

namespace frizo {

COMPONENT(FrizoBlockResourceInfo) {
    FIELDS(nSpriteDepth);
}

void FrizoBlockResourceInfo::Init() {
    Node& part = GetNode();
    if (!templatePose) {
        sprite = part.GetComponent<Sprite>();
        templatePose = {part.IsActive(), part.position, part.scale, part.rotation, {}, {}};
        if (sprite) {
            // The depth is written on the first call only and is not in the record, so later calls
            // leave it alone.
            sprite->depth = nSpriteDepth;
            templatePose->picture = sprite->sprite;
            templatePose->color = sprite->color;
        }
        return;
    }
    part.SetActive(templatePose->active);
    part.position = templatePose->position;
    part.scale = templatePose->scale;
    part.rotation = templatePose->rotation;
    if (sprite) {
        sprite->sprite = templatePose->picture;
        sprite->color = templatePose->color;
    }
}

}  // namespace frizo
