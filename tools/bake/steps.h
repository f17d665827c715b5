#pragma once

#include "bake/job.h"

// The steps of the bake, each in a file of its own. The table in bake.cpp says what each reads and writes.
namespace bake {

void BakeAtlases(Job& job);
void BakeFonts(Job& job);
void BakeSounds(Job& job);
void BakeStages(Job& job);
void BakeTexts(Job& job);
void CopyFiles(Job& job);

}  // namespace bake
