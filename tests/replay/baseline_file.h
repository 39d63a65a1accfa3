#pragma once
// One calculator's record: the plan it was made under and the hash of every
// session's stream, kept as a small text file (codeNN.txt) in a baseline
// folder:
//
//   # comment lines
//   plan seed 20261212 sessions 1000 steps 40
//   t1 0123456789abcdef
//   0 fedcba9876543210
//   ...

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/int64.h"
#include "replay/replay_sessions.h"

struct CalculatorRecord {
  Int64 code = 0;
  ReplayPlan plan;
  std::vector<std::pair<std::string, std::uint64_t>> sessions;  // name and hash, in the order run
};

// Runs every session of `code` under `plan`.
CalculatorRecord recordCalculator(Int64 code, const ReplayPlan& plan);

// "code07.txt"
std::string recordFileName(Int64 code);
// Writes the record into `folder`; false when the file cannot be written.
bool writeRecord(const std::string& folder, const CalculatorRecord& record);
// The record of `code` kept in `folder`, or the reason there is none.
std::optional<CalculatorRecord> readRecord(const std::string& folder, Int64 code, std::string& error);

// The options a dump needs to replay a session of `plan` (none for the
// usual seed and steps).
std::string planFlags(const ReplayPlan& plan);

// The first session whose hash differs, or that one record has and the
// other lacks, said for a person; "" when both hold the same.
std::string firstDifference(const CalculatorRecord& baseline, const CalculatorRecord& now);
