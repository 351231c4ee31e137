#include "table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace bench {

std::string milliseconds(double ns)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    return text;
}

std::string mebibytes(double kib)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024.0);
    return text;
}

void printTable(const std::string &title, const std::vector<Row> &rows)
{
    const Row heading{"measure", "Orvalen", "floor", "Orvalen/floor", "target", "holds"};
    std::array<size_t, 6> width{};
    auto widen = [&](const Row &row) {
        const std::array<const std::string *, 6> cells{&row.measure, &row.orvalen, &row.floor,
                                                       &row.comparison, &row.target, &row.holds};
        for (size_t i = 0; i < cells.size(); ++i)
            width[i] = std::max(width[i], cells[i]->size());
    };
    widen(heading);
    for (const Row &row : rows)
        widen(row);

    auto print = [&](const Row &row) {
        std::printf("%-*s  %*s  %*s  %*s  %-*s  %s\n", int(width[0]), row.measure.c_str(),
                    int(width[1]), row.orvalen.c_str(), int(width[2]), row.floor.c_str(),
                    int(width[3]), row.comparison.c_str(), int(width[4]), row.target.c_str(),
                    row.holds.c_str());
    };
    std::printf("%s\n\n", title.c_str());
    print(heading);
    size_t total = 0;
    for (size_t w : width)
        total += w + 2;
    std::printf("%s\n", std::string(total, '-').c_str());
    for (const Row &row : rows)
        print(row);
}

} // namespace bench
