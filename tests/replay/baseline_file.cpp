/*
 * Makes, stores and compares per-calculator replay baselines. recordCalculator replays each
 * session that sessionsOf lists under a plan and keeps the hash of what HashSink received.
 * writeRecord saves the plan line and one name-and-hash line per session as codeNN.txt in a
 * folder. readRecord parses such a file back, refusing one that lacks a plan line or has a
 * malformed session line. firstDifference walks a stored and a fresh record in step and describes
 * the first disagreement, including a dump command with planFlags to reproduce it.
 */
#include "replay/baseline_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <sstream>

#include "window/screen_table.h"

namespace {

// Codes unknown to findCalculator get the number alone; known ones add their item text in
// brackets.
std::string calculatorName(Int64 code) {
  const CalculatorEntry* calc = findCalculator(code);
  return "calculator " + std::to_string(code) + (calc != nullptr ? " (" + calc->itemText + ")" : "");
}

// The exact word order readRecord checks: plan, then seed, sessions and steps, each followed by
// its number.
std::string planLine(const ReplayPlan& plan) {
  return "plan seed " + std::to_string(plan.seed) + " sessions " + std::to_string(plan.sessions) + " steps " +
         std::to_string(plan.steps);
}

}  // namespace

// Only fields differing from a default-constructed ReplayPlan become options, so the usual plan
// gives "". The session count is never emitted.
std::string planFlags(const ReplayPlan& plan) {
  const ReplayPlan usual;
  std::string flags;
  if (plan.seed != usual.seed) flags += " --seed " + std::to_string(plan.seed);
  if (plan.steps != usual.steps) flags += " --steps " + std::to_string(plan.steps);
  return flags;
}

// Sessions stay in the order sessionsOf yields, because firstDifference compares two records
// position by position.
CalculatorRecord recordCalculator(Int64 code, const ReplayPlan& plan) {
  CalculatorRecord record{code, plan, {}};
  for (const SessionId& id : sessionsOf(code, plan)) {
    HashSink sink;
    replaySession(code, id, plan, sink);
    record.sessions.emplace_back(id.name(), sink.hash());
  }
  return record;
}

std::string recordFileName(Int64 code) {
  char buf[32];
  // %02lld pads to at least two digits: code 7 gives code07.txt, and 123 gives code123.txt.
  std::snprintf(buf, sizeof buf, "code%02lld.txt", static_cast<long long>(code));
  return buf;
}

bool writeRecord(const std::string& folder, const CalculatorRecord& record) {
  std::ofstream out(folder + "/" + recordFileName(record.code));
  out << "# What " << calculatorName(record.code) << " paints through each replayed session:\n"
      << "# the session, then the FNV-1a hash of its stream. t1, t2...: the benchmark's sessions;\n"
      << "# 0, 1...: seeded random sessions. finpack_replay --dump " << record.code
      << " SESSION prints one stream.\n"
      << planLine(record.plan) << "\n";
  for (const auto& [name, hash] : record.sessions) out << name << ' ' << hexHash(hash) << '\n';
  out.close();
  // The stream state after close reflects any failure to open, write or flush the file.
  return static_cast<bool>(out);
}

std::optional<CalculatorRecord> readRecord(const std::string& folder, Int64 code, std::string& error) {
  const std::string path = folder + "/" + recordFileName(code);
  std::ifstream in(path);
  if (!in) {
    error = "no record " + path;
    return std::nullopt;
  }
  CalculatorRecord record{code, {}, {}};
  bool planned = false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Blank lines and # lines are skipped anywhere in the file, not only in the header.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "plan") {
      std::string seed, sessions, steps;
      words >> seed >> record.plan.seed >> sessions >> record.plan.sessions >> steps >> record.plan.steps;
      planned = static_cast<bool>(words) && seed == "seed" && sessions == "sessions" && steps == "steps";
      // A malformed plan line stops reading. The check after the loop then reports "no plan line",
      // since planned stays false.
      if (!planned) break;
      continue;
    }
    std::string hex;
    words >> hex;
    std::uint64_t hash = 0;
    const auto [end, failed] = std::from_chars(hex.data(), hex.data() + hex.size(), hash, 16);
    // A session line is accepted only after a valid plan line. Its name must pass parseSessionId,
    // and its hash must be exactly 16 characters that from_chars consumes entirely in base 16. "t1
    // 0123" or a session line before the plan is rejected with its line number.
    if (!planned || !parseSessionId(first) || hex.size() != 16 || failed != std::errc{} ||
        end != hex.data() + hex.size()) {
      error = path + ":" + std::to_string(number) + ": not a session and its hash";
      return std::nullopt;
    }
    record.sessions.emplace_back(first, hash);
  }
  // A file holding only comments or blank lines ends up here.
  if (!planned) {
    error = path + ": no plan line";
    return std::nullopt;
  }
  return record;
}

std::string firstDifference(const CalculatorRecord& baseline, const CalculatorRecord& now) {
  const std::string who = calculatorName(baseline.code);
  // Only the shared prefix is walked first, so a changed name or hash is reported before a plain
  // difference in session count.
  const std::size_t n = std::min(baseline.sessions.size(), now.sessions.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& [name, hash] = baseline.sessions[i];
    if (name != now.sessions[i].first) {
      return who + ": the baseline has session " + name + " where this build runs " + now.sessions[i].first;
    }
    if (hash != now.sessions[i].second) {
      return who + ", session " + name + ": the painted output differs (baseline " + hexHash(hash) + ", now " +
             hexHash(now.sessions[i].second) + "); compare `finpack_replay --dump " + std::to_string(baseline.code) +
             " " + name + planFlags(baseline.plan) + "` on both builds";
    }
  }
  if (baseline.sessions.size() != now.sessions.size()) {
    return who + ": the baseline has " + std::to_string(baseline.sessions.size()) + " sessions, this build runs " +
           std::to_string(now.sessions.size());
  }
  // The empty text means both records hold the same sessions with the same hashes.
  return "";
}
