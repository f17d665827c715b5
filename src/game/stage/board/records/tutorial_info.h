#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "game/foundation/goods.h"
#include "game/stage/board/records/point.h"

namespace frizo {

NAMED_ENUM(eTutorialMsgType, eTutorialMsgType_NONE, eTutorialMsgType_MSGBOX, eTutorialMsgType_POPUP,
           eTutorialMsgType_MAX);

NAMED_ENUM(eTutorialTextBoxPos, eTutorialTextBoxPos_NONE, eTutorialTextBoxPos_TOP, eTutorialTextBoxPos_MIDDLE,
           eTutorialTextBoxPos_BOTTOM, eTutorialTextBoxPos_MAX);

// A cell that a tutorial step lights up.
struct FrizoTutorialHighlightInfo {
    int nPhase = -1;
    Point pPos;
    bool bIsTouch = false;  // The finger points at it.
    std::string strkey;

    JSON_FIELDS(nPhase, pPos, bIsTouch, strkey)
};

// One step of a stage's tutorial.
struct FrizoNewTutorialInfo {
    eTutorialMsgType eMsgType = eTutorialMsgType_NONE;
    eTutorialTextBoxPos eTextBoxPos = eTutorialTextBoxPos_NONE;
    engine::OrderedMap<std::string, FrizoTutorialHighlightInfo> dHighlightCellInfo;
    eGoodsType eItemType = eGoodsType_NONE;
    bool bIsHightUI = false;
    bool bIsHightCell = false;
    int nGroupIndex = -1;
    std::string strMSG;  // A text key.

    void Init() { *this = {}; }

    JSON_FIELDS(eMsgType, eTextBoxPos, dHighlightCellInfo, eItemType, bIsHightUI, bIsHightCell, nGroupIndex, strMSG)
};

}  // namespace frizo
