#pragma once
// What a user waits for in the windows, with the offscreen platform: start-up to the team
// selection, the game list of a full games file, the reload of the team selection, and every
// report window from its menu command, each until its list or grid has been painted.

#include "BenchData.h"
#include "PairTiming.h"

void RunWindowFigures(FigureReport& report, const BenchData& data, int pairs);
