/*
 * Adapts an authored layout to the screen's shape by changing scales, sizes, clips and margins in
 * place. FrizoUIRescaler multiplies the values it finds, so running it again compounds the change.
 * UIRescaler first keeps the authored margins and works out each refresh from them, which makes it
 * repeatable. SimpleSafeArea splits its work likewise: Awake keeps the offset and Start lowers it.
 */
#include "game/foundation/screen/rescalers.h"

#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/anchor.h"
#include "game/foundation/screen/screen_shape.h"

namespace frizo {
namespace {

constexpr float kLargestRatio = 1.180556f;

}  // namespace

void FrizoUIRescaler::RescaleOption::Describe(Schema<RescaleOption>& schema) {
    FIELDS(targetObject, isRescaleWide, isRescaleNarrow, fixedScaleWide, fixedScaleNarrow, bIsMaxScale, fMaxSclae);
}

void FrizoUIRescaler::RescaleOption::Apply(float relativeWidth) const {
    Vec2& scale = targetObject->scale;
    if (relativeWidth > 1 && isRescaleWide) {
        // A fixed factor replaces the screen's own; at a relative width of exactly 1 neither
        // branch applies.
        scale *= fixedScaleWide != 0 ? fixedScaleWide : relativeWidth;
    } else if (relativeWidth < 1 && isRescaleNarrow) {
        scale *= fixedScaleNarrow != 0 ? fixedScaleNarrow : relativeWidth;
    }
    // The cap holds for each axis by itself, and also when no scaling took place above.
    if (bIsMaxScale) {
        scale = {std::min(scale.x, fMaxSclae), std::min(scale.y, fMaxSclae)};
    }
}

COMPONENT(FrizoUIRescaler) {
    FIELDS(isAuto, listRescale, listSprite, isMainBackGround, isSpriteStretch, listPanel);
    HANDLERS(Rescale);
}

void FrizoUIRescaler::Awake() {
    if (isAuto) {
        Rescale();
    }
}

void FrizoUIRescaler::Rescale() {
    const float relativeWidth = RelativeScreenWidth();
    for (const RescaleOption& option : listRescale) {
        option.Apply(relativeWidth);
    }
    for (const Handle<Sprite>& sprite : listSprite) {
        const Vec2 size = sprite->Size() * SpriteFactor(relativeWidth);
        sprite->size = Vec2(std::trunc(size.x), std::trunc(size.y));
    }
    for (const Handle<Panel>& panel : listPanel) {
        Vec2& clip = panel->clip.value();
        (relativeWidth > 1 ? clip.x : clip.y) *= relativeWidth;
    }
}

// At a relative width of 0.8 a main background grows by 1.25 both ways, a stretched sprite gets
// 0.8 by 1.25, and others shrink to 0.8 both ways.
Vec2 FrizoUIRescaler::SpriteFactor(float relativeWidth) const {
    const bool wide = relativeWidth > 1;
    if (isMainBackGround) {
        return Vec2::Both(wide ? relativeWidth : 1 / relativeWidth);
    }
    return isSpriteStretch ? Vec2(relativeWidth, wide ? 1 : 1 / relativeWidth) : Vec2::Both(relativeWidth);
}

COMPONENT(UIRescaler) {
    FIELDS(applySafeArea, limit, widget, usedAnchor, leftAnchor, rightAnchor, bottomAnchor, topAnchor);
    HANDLERS(Refresh);
}

void UIRescaler::Start() {
    if (!Scenes::WorldRoot().Find("RootCanvas")) {
        return;
    }
    // Must run before Refresh, which overwrites the widget's margins. Right and top are kept with
    // their sign turned: a right of -20 is stored as 20, and at a ratio of 1.1 Refresh writes -22.
    if (widget && usedAnchor) {
        const auto orOwn = [](int authored, float own) { return authored != 0 ? authored : static_cast<int>(own); };
        leftAnchor = orOwn(leftAnchor, widget->left);
        rightAnchor = orOwn(rightAnchor, -widget->right);
        bottomAnchor = orOwn(bottomAnchor, widget->bottom);
        topAnchor = orOwn(topAnchor, -widget->top);
    }
    Refresh();
}

void UIRescaler::Refresh() {
    // The authored limit can lower the ceiling but not raise it. With the default of 1 the node
    // shrinks on a narrow layout and does not grow on a wide one.
    limit = std::min(kLargestRatio, limit);
    const float ratio = std::min(limit, Screen::LayoutSize().x / Screen::kDesignSize.x);
    GetNode().scale = Vec2::Both(ratio);
    if (!widget || !usedAnchor) {
        return;
    }
    const float inset = applySafeArea ? std::trunc(SafeTopInset()) : 0;
    widget->left = std::trunc(ratio * leftAnchor);
    widget->right = -std::trunc(ratio * rightAnchor);
    widget->bottom = std::trunc(ratio * bottomAnchor) - inset;
    widget->top = inset - std::trunc(ratio * topAnchor);
    widget->Apply();
}

COMPONENT(SimpleSafeArea) {
    FIELDS(anchor);
}

void SimpleSafeArea::Awake() {
    if (anchor) {
        pixelOffset = anchor->offset;
    }
}

void SimpleSafeArea::Start() {
    if (anchor) {
        // Starts from the offset kept in Awake, so a change made to the anchor in between is
        // dropped.
        anchor->offset = pixelOffset - Vec2(0, SafeTopInset());
        anchor->Apply();
    }
}

}  // namespace frizo
