#include "statsengine/PlayerRowSort.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "statsengine/ColumnCodes.h"

void SortPlayerRows(PlayerStatsTables& t, const ReportQuery& query) {
    const SortSetting sort = query.Sort;
    const bool descending = sort.Dir == 'D';
    const int count = t.SlotCount;
    auto& order = t.RowOrder;
    auto& key = t.SortKey;
    auto& tie = t.SortTieKey;

    // The rows being ordered, each with its keys side by side (the tables are written back at
    // the end).
    struct Row {
        float Key;
        float Tie;
        int Slot;
    };
    std::vector<Row> rows(static_cast<std::size_t>(std::max(count, 1)) + 1);
    for (int p = 2; p <= count; ++p) {
        const int s = order[static_cast<std::size_t>(p)];
        rows[static_cast<std::size_t>(p)] = {t.SortValue(sort.Col, s),
                                             static_cast<float>(t.Whole(kGamesCol, s)), s};
    }

    // True when the row at position p must come after the row at position q.
    const auto after = [descending](const Row& p, const Row& q) {
        if (p.Key == q.Key) return p.Tie < q.Tie;
        return descending ? p.Key < q.Key : p.Key > q.Key;
    };

    // For each gap, halving down to 1, the rows `gap` positions apart are exchanged until no such
    // pair is out of order. Exchanging neighbours of one chain of positions `gap` apart (2,
    // 2 + gap, ...; 3, 3 + gap, ...) until none is out of order sorts the chain and keeps rows of
    // equal keys in the order they had: each chain ends as a stable sort leaves it, which is how
    // it is sorted here.
    const auto before = [&after](const Row& p, const Row& q) { return after(q, p); };
    std::vector<Row> chain;
    for (int gap = (count - 1) / 2; gap > 0; gap /= 2) {
        for (int start = 2; start < 2 + gap; ++start) {
            chain.clear();
            for (int p = start; p <= count; p += gap)
                chain.push_back(rows[static_cast<std::size_t>(p)]);
            // By insertion, which is stable: after the wider gaps a chain is nearly in order.
            for (std::size_t i = 1; i < chain.size(); ++i) {
                const Row row = chain[i];
                std::size_t j = i;
                for (; j > 0 && before(row, chain[j - 1]); --j)
                    chain[j] = chain[j - 1];
                chain[j] = row;
            }
            std::size_t i = 0;
            for (int p = start; p <= count; p += gap)
                rows[static_cast<std::size_t>(p)] = chain[i++];
        }
    }

    for (int p = 2; p <= count; ++p) {
        const Row& row = rows[static_cast<std::size_t>(p)];
        order[static_cast<std::size_t>(p)] = row.Slot;
        key[static_cast<std::size_t>(p)] = row.Key;
        tie[static_cast<std::size_t>(p)] = row.Tie;
    }
    for (int p = 1; p <= count; ++p)
        t.SortedRowOrder[static_cast<std::size_t>(p)] = order[static_cast<std::size_t>(p)];
}
