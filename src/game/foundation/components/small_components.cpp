/*
 * Small behaviours for single nodes: one keeps its node across scene loads, one imitates a turn by
 * changing the width, one passes a value to a progress bar, and one samples a curve through
 * control points.
 */
#include "game/foundation/components/small_components.h"

#include "engine/draw/sprite.h"
#include "engine/motion/path.h"
#include "engine/scene/scenes.h"
#include "engine/ui/progress_bar.h"

namespace frizo {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr size_t kControlPoints = 4;

}  // namespace

REGISTER_COMPONENT(DontDestroyOnLoadObject);
REGISTER_COMPONENT(EditorOnlyObject);
REGISTER_COMPONENT(Rotate);

void DontDestroyOnLoadObject::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

void Rotate::Update() {
    // Wrapping at 360 keeps the angle small, so that a float does not lose precision over a long
    // run.
    angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.0f);
    // At 0 degrees the node has its full width, at 90 none, and at 180 it is mirrored.
    GetNode().scale.x = fullWidth * std::cos(angle * kRadiansPerDegree);
}

COMPONENT(FrizoUIProgress) {
    FIELDS(objSprite, progressBar);
    HANDLERS(Init);
}

void FrizoUIProgress::Init(float value) {
    progressBar->SetValue(value);
}

COMPONENT(FrizoCommonButton) {
    FIELDS(tweenTarget_);
}

COMPONENT(SplineCurveTest) {
    FIELDS(splineCurvePointCount, splineCurveTest, curveScale);
}

std::vector<Vec2> SplineCurveTest::CurvePoints() const {
    std::vector<Vec2> points;
    // The curve takes exactly four control points; any other number gives an empty list.
    if (splineCurveTest.size() != kControlPoints) {
        return points;
    }
    const std::vector<Vec2>& controls = splineCurveTest;
    for (int i = 0; i < splineCurvePointCount; ++i) {
        // Both ends are included: five points give 0, 0.25, 0.5, 0.75 and 1. A single point
        // divides by 1 instead of 0 and gets share 0.
        const float share = static_cast<float>(i) / std::max(1, splineCurvePointCount - 1);
        const Vec2 point = GetNode().position + CatmullRom(controls[0], controls[1], controls[2], controls[3], share);
        points.push_back({point.x * curveScale.x, point.y * curveScale.y});
    }
    return points;
}

}  // namespace frizo
