#pragma once

#include <string>
#include <vector>

namespace bench {

// One line of the report: a measure, both sides, how they compare, and
// whether the target holds ("" where there is no target).
struct Row {
    std::string measure;
    std::string orvalen;
    std::string floor;
    std::string comparison;
    std::string target;
    std::string holds;
};

void printTable(const std::string &title, const std::vector<Row> &rows);

std::string milliseconds(double ns);
std::string mebibytes(double kib);

} // namespace bench
