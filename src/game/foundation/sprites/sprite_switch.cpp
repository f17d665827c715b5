/*
 * Maps authored ids to pictures and puts the chosen one on the target. Each SetSprite first calls
 * Init, so a list that has changed in length is indexed before the lookup. The derived classes
 * mainly bind the same fields under other template names.
 */
#include "game/foundation/sprites/sprite_switch.h"

#include "engine/draw/sprite.h"

namespace frizo {

void SpriteSwitch::SpriteData::Describe(Schema<SpriteData>& schema) {
    FIELDS(id, sprite);
    schema.Field<&SpriteData::id>("nId").Field<&SpriteData::id>("frame");
    for (const std::string_view alias : {"strSpriteName", "spSprite", "spriteName"}) {
        schema.Field<&SpriteData::sprite>(alias);
    }
}

void SpriteSwitch::Init() {
    // Only the lengths are compared, so an edit that keeps the length goes unnoticed. Ids 1, 2, 2
    // leave two entries for three, so the next call tries again and throws again.
    if (spriteDic.size() == spriteList.size()) {
        return;
    }
    spriteDic.clear();
    for (const SpriteData& entry : spriteList) {
        if (!spriteDic.emplace(entry.id, entry.sprite).second) {
            throw std::invalid_argument(fmt::format("the id {} is listed twice", entry.id));
        }
    }
}

void SpriteSwitch::SetSprite(int id) {
    Init();
    // Set before the lookup, so after a throw CurrentId gives the id that was not found.
    currentId = id;
    try {
        target->SetSprite(spriteDic.at(id));
    } catch (const std::exception& error) {
        LogDebug("Exception : {} {} - {}", id, GetNode().Name(), error.what());
        throw;
    }
}

COMPONENT(FrizoMultipleWidgetSprite) {
    schema.Field<&FrizoMultipleWidgetSprite::target>("uiSprite");
    schema.Field<&FrizoMultipleWidgetSprite::spriteList>("lSprite");
    schema.Field<&FrizoMultipleWidgetSprite::randomStart>("bRandomStart");
    HANDLERS(SetSprite);
}

void FrizoMultipleWidgetSprite::Start() {
    if (randomStart) {
        SetSprite(RandomId());
    }
}

COMPONENT(FrizoMultipleWidget2DSprite) {
    schema.Inherit<FrizoMultipleWidgetSprite>();
    schema.Field<&FrizoMultipleWidget2DSprite::target>("ui2DSprite");
}

COMPONENT(MultipleImage) {
    schema.Field<&MultipleImage::target>("image");
    FIELDS(spriteList, randomStart);
    HANDLERS(SetImage);
}

COMPONENT(MultipleSprite) {
    schema.Field<&MultipleSprite::target>("spriteRenderer");
    FIELDS(spriteList, randomStart);
    HANDLERS(SetSprite);
}

void MultipleSprite::SetSprite(int id) {
    Init();
    currentId = id;
    // An unlisted id is still recorded as current, so CurrentId can differ from the picture shown.
    if (spriteDic.contains(id)) {
        SpriteSwitch::SetSprite(id);
    }
}

}  // namespace frizo
