#include "game/foundation/components/small_components.h"

#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/progress_bar.h"

namespace frizo {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

REGISTER_COMPONENT(DontDestroyOnLoadObject);
REGISTER_COMPONENT(EditorOnlyObject);
REGISTER_COMPONENT(Rotate);

void DontDestroyOnLoadObject::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

void Rotate::Update() {
    angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.0f);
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

}  // namespace frizo
