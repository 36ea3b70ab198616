#pragma once
// File > Back Up Files and Restore Files of a season of 100 teams, from OK until the message that
// ends them, against a plain copy of the same folder made durable (cp -a, then sync).

#include "BenchData.h"
#include "PairTiming.h"

void RunBackupFigures(FigureReport& report, const BenchData& data, int pairs);
