#include "drive/label_audit.h"

#include "support/engine_test.h"

namespace frizo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LabelAudit = engine::EngineTest;

// The walk over every language is only worth what the audit can see.
TEST_F(LabelAudit, SeesCutShrunkOverlappingAndMissingTexts) {
    Spawn(R"(<node name="Fine">
               <Label name="A" text="Play" size="300 60" pos="0 200"/>
               <Label name="B" text="Pick your boosters" size="300 60" pos="0 100"/>
             </node>)");
    EXPECT_THAT(drive::AuditLabels(), IsEmpty());

    Spawn(R"(<node name="Faulty">
               <Label name="Cut" text="Pick your boosters" size="100 40" shrink="false" wrap="false" pos="0 -100"/>
               <Label name="Tiny" text="Congratulations on every level" size="80 30" pos="0 -200"/>
               <Label name="Over" text="Stay here" pos="0 -300"/>
               <Label name="Under" text="Stay there" pos="10 -300"/>
               <Label name="Box" text="&#xE000;" pos="0 -400"/>
             </node>)");
    EXPECT_THAT(drive::AuditLabels(), ElementsAre(HasSubstr("Cut \"Pick your boosters\" is cut"),
                                                  HasSubstr("Tiny \"Congratulations on every level\" breaks a word"),
                                                  HasSubstr("Tiny \"Congratulations on every level\" is shrunk to 12"),
                                                  HasSubstr("Over \"Stay here\" overlaps Unnamed/Faulty/Under"),
                                                  HasSubstr("has a missing glyph")));
}

}  // namespace
}  // namespace frizo
