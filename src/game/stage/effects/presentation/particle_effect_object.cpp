/*
 * Plays a node's particles and, once none is alive, destroys the node or switches it off, as
 * bDestroy says. The tracing kind moves to its target first and then makes the same check.
 */
#include "game/stage/effects/presentation/particle_effect_object.h"

#include "engine/motion/particles.h"

namespace frizo {

COMPONENT(FrizoParticleEffectObject) {
    FIELDS(bDestroy);
}

void FrizoParticleEffectObject::Play() {
    GetNode().SetActive(true);
    Particles::PlayAll(GetNode());
}

void FrizoParticleEffectObject::Update() {
    if (Particles::AnyAlive(GetNode())) {
        return;
    }
    if (bDestroy) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
}

REGISTER_COMPONENT(FrizoEffectTrace);

void FrizoEffectTrace::Init(Handle<Node> trace) {
    objTrace = trace;
    GetNode().SetActive(true);
}

void FrizoEffectTrace::Update() {
    if (objTrace) {
        GetNode().SetWorldPosition(objTrace->WorldPosition());
    }
    // This runs without a target too, so the effect still ends.
    FrizoParticleEffectObject::Update();
}

}  // namespace frizo
