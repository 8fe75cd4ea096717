#pragma once
// What a table load achieved: a table that could not be read, or held a bad row, is listed here
// (and left empty) so start-up can say the game's data is incomplete instead of carrying on as
// if all were well.
#include <string>
#include <vector>

struct TableLoadResult {
    struct Failure {
        std::string table;
        std::string reason;
    };

    bool complete() const { return failures.empty(); }
    bool Failed(const std::string& table) const;
    void Fail(std::string table, std::string reason);
    // One line: "all N tables loaded" or the failed tables with their first reason.
    std::string Summary() const;

    int tablesLoaded = 0;
    std::vector<Failure> failures;
};
