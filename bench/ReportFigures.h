#pragma once
// The report computations against the plain read of the files each one reads, and the heap
// memory of one player statistics computation.

#include "BenchData.h"
#include "PairTiming.h"

// Every player category and the three team reports at 100 x 16 and 100 x 64 teams x games.
void RunReportFigures(FigureReport& report, const BenchData& data, int pairs);

// The highest heap use of one computation for 50 and 100 teams and 16 and 64 games.
void ReportComputationMemory(const BenchData& data);
