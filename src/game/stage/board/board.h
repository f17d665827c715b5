// The whole board, for code that plays on it: cells, blocks, walls and their owner.
#pragma once

#include "game/stage/board/cell/cell.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/board/wall/wall.h"
