/*
 * Copies the widget's depth to its emitter in the late update, after the frame's ordinary updates
 * have had their chance to change it.
 */
#include "game/stage/ingame_ui/messages/particle_widget.h"

#include "engine/motion/particles.h"

namespace frizo {

COMPONENT(FrizoUIParticleWidget) {
    schema.Inherit<Widget>();
    FIELDS(m_Renderer);
}

void FrizoUIParticleWidget::Init() {
    if (!m_Renderer) {
        m_Renderer = GetNode().GetComponent<Particles>();
    }
}

void FrizoUIParticleWidget::LateUpdate() {
    if (m_Renderer) {
        m_Renderer->depth = depth;
    }
}

}  // namespace frizo
