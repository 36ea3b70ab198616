#pragma once
// The two edits a user waits for most: inserting a game in front of a season of 64 games (the
// games and results files renumbered and replaced together), and saving a game's player results
// (the results file replaced). Times, not ratios: they are compared before and after a change.

#include "BenchData.h"
#include "PairTiming.h"

void RunEditFigures(FigureReport& report, const BenchData& data, int pairs);
