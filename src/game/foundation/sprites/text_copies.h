#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace frizo {

// Draws shifted copies of the label on its node behind it, in one colour.
class TextCopies : public Component {
  public:
    Color outlineColor{0, 0, 0, 1};

  protected:
    void AddCopy(std::string name, Vec2 offset);
    void KeepInStep() const;

  private:
    std::vector<Handle<Label>> copies;
};

// Copies in a diamond around the text, with none on its axes.
class OutlineTextMesh : public TextCopies {
  public:
    static void Describe(Schema<OutlineTextMesh>& schema);

    void Start() override;
    void LateUpdate() override { KeepInStep(); }

  private:
    int weight = 1;
};

// Copies that fill the rectangle between the text and `weight`.
class ShadowTextMesh : public TextCopies {
  public:
    static void Describe(Schema<ShadowTextMesh>& schema);

    void Start() override;
    void Update() override { KeepInStep(); }

  private:
    std::vector<float> OffsetsTowards(float reach) const;

    Vec2 weight;
    float density = 0.5f;
};

}  // namespace frizo
