// The whole board, for code that plays on it: cells, blocks, walls and their owner.
#pragma once

#include "game/board/cell/cell.h"
#include "game/board/stage_manager.h"
#include "game/board/wall/wall.h"
