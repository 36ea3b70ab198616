#include "statsengine/PlayerRowSort.h"

#include <utility>

#include "store/Shared.h"

void SortPlayerRows(PlayerStatsTables& t) {
    const Shared& v = Vars();
    const int category = CategoryIndex(v.ReportCategory);
    const SortSetting sort =
        category >= 0 ? v.CategorySort[static_cast<std::size_t>(category)] : SortSetting{};
    const bool descending = sort.Dir == 'D';
    const int count = t.SlotCount;
    auto& order = t.RowOrder;
    auto& key = t.SortKey;
    auto& tie = t.SortTieKey;

    for (int p = 2; p <= count; ++p) {
        const int s = order[static_cast<std::size_t>(p)];
        key[static_cast<std::size_t>(p)] = t.SortValue(sort.Col, s);
        tie[static_cast<std::size_t>(p)] = static_cast<float>(t.Whole(1, s));
    }

    // True when the row at position p must come after the row at position q.
    const auto after = [&](std::size_t p, std::size_t q) {
        if (key[p] == key[q]) return tie[p] < tie[q];
        return descending ? key[p] < key[q] : key[p] > key[q];
    };

    for (int gap = (count - 1) / 2; gap > 0; gap /= 2) {
        int limit = count - gap;
        int last = 0;
        do {
            last = 0;
            for (int p = 2; p <= limit; ++p) {
                const auto a = static_cast<std::size_t>(p);
                const auto b = static_cast<std::size_t>(p + gap);
                if (!after(a, b)) continue;
                std::swap(order[a], order[b]);
                std::swap(key[a], key[b]);
                std::swap(tie[a], tie[b]);
                last = p;
            }
            limit = last - gap;
        } while (last != 0);
    }

    for (int p = 1; p <= count; ++p)
        t.SortedRowOrder[static_cast<std::size_t>(p)] = order[static_cast<std::size_t>(p)];
}
