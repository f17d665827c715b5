#include "drive/label_audit.h"

#include "engine/draw/panel.h"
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

// A cell that a lesson lifts over its screen may not stay over a dialog that opens later: the dialog must show its
// title and take its taps. What the dialog lifts of its own, and what stays on its screen's layer, are no fault.
TEST_F(LabelAudit, SeesALessonsLiftedPartOverALaterDialogsTitleAndButtons) {
    engine::Node& screen = Spawn(R"(<node name="Screen">
               <Panel name="Cell" layer="UI"><Sprite name="Plate" sprite="white" size="600 500" pos="0 100"/></Panel>
               <Panel name="Popups" layer="Popup">
                 <node name="Dialog">
                   <Sprite name="Backdrop" sprite="white" size="4000" color="#00000080"/>
                   <Sprite name="Ribbon" sprite="white" size="300 80" pos="0 300"/>
                   <Button name="Yes" pos="0 -100"><Sprite sprite="white" size="200 80"/></Button>
                   <Button name="No" pos="0 -400"><Sprite sprite="white" size="200 80"/></Button>
                   <Panel name="Own" layer="Tutorial"><Sprite sprite="white" size="100" pos="0 300"/></Panel>
                 </node>
               </Panel>
             </node>)");
    EXPECT_THAT(drive::AuditLabels(), IsEmpty());

    screen.Find("Cell")->GetComponent<engine::Panel>()->SetLayer("Tutorial");
    EXPECT_THAT(drive::AuditLabels(),
                ElementsAre(HasSubstr("Dialog/Ribbon lies under Unnamed/Screen/Cell/Plate, which a lesson lifted"),
                            HasSubstr("Dialog/Yes lies under Unnamed/Screen/Cell/Plate")));
}

}  // namespace
}  // namespace frizo
