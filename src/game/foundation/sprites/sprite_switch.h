#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/atlas.h"
#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace frizo {

// Shows one of an authored list of pictures, chosen by number. The classes built on it differ in what their templates
// call the fields and in how they take an unknown number.
class SpriteSwitch : public Component {
  public:
    struct SpriteData {
        static void Describe(Schema<SpriteData>& schema);

        int id = 0;
        SpriteRef sprite;
    };

    // Reads the list anew when its length has changed. A repeated id throws.
    void Init();
    // Throws for an id that is not listed.
    virtual void SetSprite(int id);
    int CurrentId() const { return currentId; }

    void Awake() override { Init(); }

  protected:
    int RandomId() const { return Random::Pick(spriteList).id; }

    Handle<Sprite> target;
    std::vector<SpriteData> spriteList;
    std::map<int, SpriteRef> spriteDic;
    int currentId = 0;
    bool randomStart = false;
};

class FrizoMultipleWidgetSprite : public SpriteSwitch {
  public:
    static void Describe(Schema<FrizoMultipleWidgetSprite>& schema);

    void Start() override;
};

class FrizoMultipleWidget2DSprite : public FrizoMultipleWidgetSprite {
  public:
    static void Describe(Schema<FrizoMultipleWidget2DSprite>& schema);
};

class MultipleImage : public FrizoMultipleWidgetSprite {
  public:
    static void Describe(Schema<MultipleImage>& schema);

    void SetImage(int id) { SetSprite(id); }
};

// Keeps its picture when the id is not listed.
class MultipleSprite : public FrizoMultipleWidgetSprite {
  public:
    static void Describe(Schema<MultipleSprite>& schema);

    void SetSprite(int id) override;
};

}  // namespace frizo
