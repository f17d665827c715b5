#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Anchor;
class Panel;
class Sprite;
}  // namespace engine

namespace frizo {

// Adapts nodes, sprites and clips that were laid out for 9:16 to a wider or narrower screen.
class FrizoUIRescaler : public Component {
  public:
    struct RescaleOption {
        static void Describe(Schema<RescaleOption>& schema);

        Handle<Node> targetObject;
        bool isRescaleWide = false;
        bool isRescaleNarrow = false;
        float fixedScaleWide = 0;  // 0 follows the screen.
        float fixedScaleNarrow = 0;
        bool bIsMaxScale = false;
        float fMaxSclae = 0;

        void Apply(float relativeWidth) const;
    };

    static void Describe(Schema<FrizoUIRescaler>& schema);

    void Rescale();

    void Awake() override;

  private:
    Vec2 SpriteFactor(float relativeWidth) const;

    bool isAuto = true;
    std::vector<RescaleOption> listRescale;
    std::vector<Handle<Sprite>> listSprite;
    bool isMainBackGround = false;
    bool isSpriteStretch = false;
    std::vector<Handle<Panel>> listPanel;
};

// Scales its node with the width of the screen, up to a limit, and a stretched widget's margins with it.
// It acts only in a scene that has a node called "RootCanvas".
class UIRescaler : public Component {
  public:
    static void Describe(Schema<UIRescaler>& schema);

    void Refresh();

    void Start() override;

  private:
    bool applySafeArea = false;
    float limit = 1;
    Handle<Anchor> widget;
    bool usedAnchor = false;
    // From each edge of the screen, rightwards or upwards; 0 takes the widget's own.
    int leftAnchor = 0;
    int rightAnchor = 0;
    int bottomAnchor = 0;
    int topAnchor = 0;
};

// Moves an anchor down, out from under a notch.
class SimpleSafeArea : public Component {
  public:
    static void Describe(Schema<SimpleSafeArea>& schema);

    void Awake() override;
    void Start() override;

  private:
    Handle<Anchor> anchor;
    Vec2 pixelOffset;
};

}  // namespace frizo
