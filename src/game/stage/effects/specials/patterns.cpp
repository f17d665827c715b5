/*
 * Holds the hit patterns that the drivers spawn by template name. Each Init passes the cell to the
 * default effect, picks the slot for the record of hit cells, and adds the lines or the square to
 * strike. Rockets strike along lines tied to moving nodes, bombs within a square. The default
 * effect does the striking; the big bomb alone overrides Update, to hold the strike back until its
 * fuse has burnt.
 */
#include "game/stage/effects/specials/check_slots.h"
#include "game/stage/effects/specials/special_effect_default.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
// The hit patterns of rockets, bombs and their combinations. Only templates name these classes.
namespace {

constexpr int kSoundRocket = 67;
constexpr int kSoundCross = 154;
constexpr int kCrossSoundKey = 5;
constexpr int kBombRadius = 1;
constexpr int kBigBombRadius = 3;

}  // namespace

// Rockets that leave the cell in some of the four directions.
class FrizoRocketPattern : public FrizoBlockSpecialEffectDefault {
  public:
    static void Describe(Schema<FrizoRocketPattern>& schema) { FIELDS(objLeft, objRight, objUp, objDown); }

    void Init(Handle<FrizoCell> cell) override {
        FrizoBlockSpecialEffectDefault::Init(cell);
        // A direction whose node the template leaves unset gets no line, so one class serves the
        // horizontal, vertical and crossed rockets.
        for (const auto& [line, rocket] : {std::pair(eSpecialLine_LEFT1, objLeft),
                                           {eSpecialLine_RIGHT1, objRight},
                                           {eSpecialLine_TOP1, objUp},
                                           {eSpecialLine_BOTTOM1, objDown}}) {
            if (rocket) {
                AddLine(line, rocket);
            }
        }
        animator->Play(clip);
    }

  protected:
    // The clip is only a view, so its text must outlive the object, as the string literals below
    // do.
    FrizoRocketPattern(CheckSlot slot, std::string_view clip) : clip(clip) { nCheckType = slot; }

  private:
    std::string_view clip;
    Handle<Node> objLeft, objRight, objUp, objDown;
};

class FrizoBlockSpecialEffect_Horizontal : public FrizoRocketPattern {
  public:
    FrizoBlockSpecialEffect_Horizontal() : FrizoRocketPattern(kSlotHorizontal, "FireWorkH") {}
};

class FrizoBlockSpecialEffect_Vertical : public FrizoRocketPattern {
  public:
    FrizoBlockSpecialEffect_Vertical() : FrizoRocketPattern(kSlotVertical, "FireWorkV") {}
};

class FrizoBlockSpecialEffect_Cross : public FrizoRocketPattern {
  public:
    FrizoBlockSpecialEffect_Cross() : FrizoRocketPattern(kSlotCross, "FireWorkC") {}

    void Init(Handle<FrizoCell> cell) override {
        // The base call adds the lines and starts the clip; the two sounds are extra to the cross.
        // The shake comes from its driver.
        FrizoRocketPattern::Init(cell);
        PlayEffectSound(kSoundCross);
        FrizoCell::PlayFX(kFxSpecial, kCrossSoundKey, kSoundRocket, false);
    }
};

// Three rockets abreast in each direction.
class FrizoBlockSpecialEffect_CrossBomb : public FrizoBlockSpecialEffectDefault {
  public:
    static void Describe(Schema<FrizoBlockSpecialEffect_CrossBomb>& schema) {
        FIELDS(objLeft, objRight, objUp, objDown, objFire);
        HANDLERS(PlaySoundFirework);
    }

    void Init(Handle<FrizoCell> cell) override {
        FrizoBlockSpecialEffectDefault::Init(cell);
        nCheckType = kSlotCrossBomb;
        // The node may still be showing from an earlier use of this object.
        objFire->SetActive(false);
        AddBand(eSpecialLine_LEFT1, objLeft);
        AddBand(eSpecialLine_RIGHT1, objRight);
        AddBand(eSpecialLine_TOP1, objUp);
        AddBand(eSpecialLine_BOTTOM1, objDown);
        animator->Play("CrossBomb");
    }

  private:
    using Rockets = std::vector<Handle<Node>>;

    // The index gives both the line and its offset from the middle. For three rockets to the left,
    // the lines are LEFT1, LEFT1 + 1 and LEFT1 + 2 with offsets -1, 0 and 1. So the lines of one
    // direction must follow one another in eSpecialLine, and the fields must list the rockets in
    // that order.
    void AddBand(eSpecialLine first, const Rockets& rockets) {
        for (int index = 0; index < std::ssize(rockets); ++index) {
            AddLine(static_cast<eSpecialLine>(first + index), rockets[index], index - 1);
        }
    }

    // The driver of this combination plays a sound but no shake; the shake comes from this
    // handler.
    void PlaySoundFirework() {
        PlayEffectSound(kSoundRocket);
        Shake(eRootShake_CROSSBOMB);
    }

    Rockets objLeft, objRight, objUp, objDown;
    Handle<Node> objFire;
};

class FrizoBlockSpecialEffect_Bomb : public FrizoBlockSpecialEffectDefault {
  public:
    void Init(Handle<FrizoCell> cell) override {
        FrizoBlockSpecialEffectDefault::Init(cell);
        nCheckType = kSlotBomb;
        AddSquare(kBombRadius);
        animator->Play("Bomb");
    }
};

class FrizoBlockSpecialEffect_BigBomb : public FrizoBlockSpecialEffectDefault {
  public:
    void Init(Handle<FrizoCell> cell) override {
        FrizoBlockSpecialEffectDefault::Init(cell);
        nCheckType = kSlotBigBomb;
        // Without the reset, an object used a second time would strike at once, its fuse already
        // burnt.
        fStepTime = 0;
        AddSquare(kBigBombRadius);
    }

    // Replaces the default Update. For the first 2.5 seconds it merely counts; after that it calls
    // CheckRemoveBlock each frame. The driver times its burst sound and shake by the same
    // constant, so a change to the fuse moves both.
    void Update() override {
        fStepTime += Time::Delta();
        if (fStepTime >= kBigBombFuse) {
            CheckRemoveBlock();
        }
    }

  private:
    float fStepTime = 0;
};

REGISTER_COMPONENT(FrizoBlockSpecialEffect_Horizontal);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_Vertical);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_Cross);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_CrossBomb);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_Bomb);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_BigBomb);

}  // namespace frizo
