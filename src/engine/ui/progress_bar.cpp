/*
 * Shows a value from 0 to 1 as the length of a foreground sprite, with a thumb at its end. Unless
 * `fullLength` is given, the first Show measures it and the left end from the foreground, which
 * must then still have its full width.
 */
#include "engine/ui/progress_bar.h"

#include "engine/draw/sprite.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(ProgressBar) {
    FIELDS(foreground, thumb, value, fullLength, leftEnd);
    HANDLERS(SetValue);
}

void ProgressBar::Validate() const {
    if (!foreground) {
        throw std::invalid_argument("it needs a foreground");
    }
}

void ProgressBar::SetValue(float newValue) {
    // Written so that NaN also becomes 0.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    Show();
}

void ProgressBar::Show() {
    Node& bar = foreground->GetNode();
    if (fullLength == 0) {
        fullLength = foreground->Width();
        leftEnd = bar.position.x + foreground->LocalBounds().min.x;
    }
    float length = fullLength * value;
    if (const SpriteRef picture = foreground->sprite; picture && picture->HasBorders()) {
        // The width starts at that of both borders, so the ends are not squeezed: with borders of
        // 10 each and a full length of 100, a value of 0.5 gives 60.
        const float roundEnds = std::min(picture->borderMin.x + picture->borderMax.x, fullLength);
        length = Lerp(roundEnds, fullLength, value);
        foreground->SetWidth(length);
        // A new width can move the sprite's left edge, so the node shifts to hold it in place.
        bar.position.x = leftEnd - foreground->LocalBounds().min.x;
    } else {
        foreground->fillAmount = value;
    }
    foreground->SetEnabled(value > 0);
    if (thumb) {
        thumb->position.x = leftEnd + length;
    }
}

}  // namespace engine
