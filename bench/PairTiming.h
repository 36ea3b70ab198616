#pragma once
// Timing of the benchmark's figures: two sides of a figure (what a user waits for, and its
// floor) run in alternated pairs, and the medians are kept; every figure becomes one line.

#include <functional>
#include <string>
#include <vector>

// Milliseconds that one run of f takes.
double TimeOnceMs(const std::function<void()>& f);

// How many runs of f make a sample of at least minMs (at least 1).
int RunsForSample(const std::function<void()>& f, double minMs);

// One side of a figure: what is timed, and what puts the program into the state it starts from
// (untimed; none when the timed step can simply run again).
struct Side {
    std::function<void()> Run;
    std::function<void()> Prepare;
};

// The medians of pairs: one sample of side A and one of side B per pair, A first in even pairs
// and B first in odd ones, after one untimed pair. A sample prepares its side and times `runs`
// runs of it (runs above 1 only for sides without preparation). A and B are the median times
// of one run (ms); Ratio is the median of the pairs' ratios A/B.
struct PairMedians {
    double A = 0;
    double B = 0;
    double Ratio = 0;
};
PairMedians TimePairs(const Side& a, const Side& b, int pairs, int runs = 1);

double Median(std::vector<double> values);

// Only figures whose name contains the filter run (all with an empty filter).
void SetFigureFilter(const std::string& filter);
bool FigureWanted(const std::string& name);

// The printed figures. A ratio figure prints "NAME ratio R" with its goal and the two medians
// beside it; a window figure "NAME window ms M"; a time figure "NAME ms M" (no goal: compared
// before and after a change). The last line names the ratio figure furthest from its goal.
class FigureReport {
  public:
    void Ratio(const std::string& name, const PairMedians& m, double goal, const char* aLabel,
               const char* bLabel);
    void Window(const std::string& name, double ms, double goal);
    void Time(const std::string& name, double ms);
    // "worst ratio R": the ratio of the figure with the highest ratio to its goal.
    void Worst() const;

  private:
    struct Entry {
        std::string Name;
        double Ratio;
        double Goal;
    };
    std::vector<Entry> ratios_;
};
