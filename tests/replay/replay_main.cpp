// finpack_replay: records what every calculator paints through its
// representative sessions and through seeded random sessions, one hash a
// session, and checks a build against such a record, so that a change meant
// to change no figure can be shown to change none, operation by operation.
//
//   finpack_replay --record DIR   writes DIR/codeNN.txt for every calculator
//   finpack_replay --check DIR    replays DIR's plans; exit 1 naming the first
//                                 session of each calculator that differs
//   finpack_replay --dump CODE SESSION
//                                 prints one session's whole stream (diff two
//                                 builds' dumps to find the first difference)
//
// Options: --sessions N, --steps N, --seed N (record and dump; a check takes
// them from the record, and with --sessions N replays only the benchmark's
// sessions and the record's first N random ones), --code C (only that
// calculator; repeatable), --jobs N
// (calculators run in that many processes at once; default: every core).

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/all_calculators.h"
#include "replay/baseline_file.h"
#include "window/screen_table.h"

namespace {

struct Options {
  std::string mode;  // --record, --check or --dump
  std::string folder;
  Int64 dumpCode = 0;
  std::string dumpSession;
  ReplayPlan plan;
  bool sessionsGiven = false;
  std::vector<Int64> codes;
  int jobs = 0;
};

int usage(const std::string& why) {
  std::cerr << "finpack_replay: " << why << "\n"
            << "usage: finpack_replay --record DIR | --check DIR | --dump CODE SESSION\n"
            << "       [--sessions N] [--steps N] [--seed N] [--code C]... [--jobs N]\n";
  return 2;
}

bool number(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *text >= '0' && *text <= '9' && *end == '\0';
}

// Reads the command line; "" or the reason it is wrong.
std::string parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&](std::uint64_t& value) {
      return i + 1 < argc && number(argv[++i], value);
    };
    std::uint64_t v = 0;
    if (arg == "--record" || arg == "--check") {
      if (i + 1 >= argc) return arg + " needs a folder";
      o.mode = arg;
      o.folder = argv[++i];
    } else if (arg == "--dump") {
      if (i + 2 >= argc || !number(argv[i + 1], v)) return "--dump needs a calculator code and a session";
      o.mode = arg;
      o.dumpCode = static_cast<Int64>(v);
      o.dumpSession = argv[i + 2];
      i += 2;
    } else if (arg == "--sessions" && next(v)) {
      o.plan.sessions = v;
      o.sessionsGiven = true;
    } else if (arg == "--steps" && next(v) && v <= 100000) {
      o.plan.steps = static_cast<int>(v);
    } else if (arg == "--seed" && next(v)) {
      o.plan.seed = v;
    } else if (arg == "--code" && next(v)) {
      o.codes.push_back(static_cast<Int64>(v));
    } else if (arg == "--jobs" && next(v) && v <= 1024) {
      o.jobs = static_cast<int>(v);
    } else {
      return "cannot read " + arg;
    }
  }
  return o.mode.empty() ? "no mode given" : "";
}

// Runs work(code) for every code, `jobs` calculators at a time, each in a
// process of its own: the program keeps some state in statics, so
// calculators do not run side by side in threads. The codes whose work
// failed, threw or ended its process early.
std::vector<Int64> runEach(const std::vector<Int64>& codes, int jobs, const std::function<bool(Int64)>& work) {
  auto attempt = [&](Int64 code) {
    try {
      return work(code);
    } catch (const std::exception& e) {
      std::cerr << "finpack_replay: calculator " << code << ": " << e.what() << "\n";
      return false;
    }
  };
  std::vector<Int64> failed;
  if (jobs <= 1) {
    for (const Int64 code : codes)
      if (!attempt(code)) failed.push_back(code);
    return failed;
  }
  std::cout.flush();
  std::cerr.flush();
  std::map<pid_t, Int64> running;
  std::size_t started = 0;
  while (started < codes.size() || !running.empty()) {
    if (started < codes.size() && static_cast<int>(running.size()) < jobs) {
      const Int64 code = codes[started++];
      const pid_t child = fork();
      if (child == 0) {
        const bool done = attempt(code);
        std::cout.flush();
        std::cerr.flush();
        _exit(done ? 0 : 1);
      }
      if (child < 0) {
        std::perror("finpack_replay: fork");
        failed.push_back(code);
      } else {
        running.emplace(child, code);
      }
      continue;
    }
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0) break;
    const auto it = running.find(child);
    if (it == running.end()) continue;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(it->second);
    running.erase(it);
  }
  std::sort(failed.begin(), failed.end());
  return failed;
}

bool record(const std::string& folder, Int64 code, const ReplayPlan& plan) {
  const CalculatorRecord r = recordCalculator(code, plan);
  if (writeRecord(folder, r)) return true;
  std::cerr << "finpack_replay: cannot write " << folder << "/" << recordFileName(code) << "\n";
  return false;
}

int recordAll(const Options& o, const std::vector<Int64>& codes) {
  std::filesystem::create_directories(o.folder);
  if (!runEach(codes, o.jobs, [&](Int64 code) { return record(o.folder, code, o.plan); }).empty()) return 2;
  std::cout << "recorded " << codes.size() << " calculators into " << o.folder << "\n";
  return 0;
}

// The record as if it had been made with `sessions` random sessions: the
// benchmark's sessions (named t1, t2, ...) and random sessions 0 to
// sessions - 1, each of which replays alike whatever the count.
void keepFirstRandomSessions(CalculatorRecord& r, std::uint64_t sessions) {
  r.plan.sessions = sessions;
  std::erase_if(r.sessions, [&](const auto& session) {
    const std::optional<SessionId> id = parseSessionId(session.first);
    return id && !id->typical && id->number >= sessions;
  });
}

int checkAll(const Options& o, const std::vector<Int64>& codes) {
  std::map<Int64, CalculatorRecord> baselines;
  for (const Int64 code : codes) {
    std::string error;
    std::optional<CalculatorRecord> r = readRecord(o.folder, code, error);
    if (!r) return usage(error);
    if (o.sessionsGiven && o.plan.sessions < r->plan.sessions) keepFirstRandomSessions(*r, o.plan.sessions);
    baselines.emplace(code, *r);
  }
  // A record of a calculator this build does not have is a difference too.
  if (o.codes.empty()) {
    for (const auto& file : std::filesystem::directory_iterator(o.folder)) {
      const std::string name = file.path().filename().string();
      const bool known = std::any_of(codes.begin(), codes.end(), [&](Int64 c) { return recordFileName(c) == name; });
      if (!known && name.rfind("code", 0) == 0) {
        std::cout << "DIFFERS: " << name << " records a calculator this build does not have\n";
        return 1;
      }
    }
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "finpack_replay_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return usage("cannot make a temporary folder");
  const std::string now = pattern;
  const std::vector<Int64> stopped =
      runEach(codes, o.jobs, [&](Int64 code) { return record(now, code, baselines.at(code).plan); });
  int result = 0;
  std::size_t sessions = 0;
  for (const Int64 code : codes) {
    if (std::find(stopped.begin(), stopped.end(), code) != stopped.end()) {
      std::cout << "DIFFERS: calculator " << code << ": the replay did not finish\n";
      result = 1;
      continue;
    }
    std::string error;
    const std::optional<CalculatorRecord> r = readRecord(now, code, error);
    if (!r) {
      std::cout << "DIFFERS: calculator " << code << ": " << error << "\n";
      result = 1;
      continue;
    }
    sessions += r->sessions.size();
    if (const std::string d = firstDifference(baselines.at(code), *r); !d.empty()) {
      std::cout << "DIFFERS: " << d << "\n";
      result = 1;
    }
  }
  std::filesystem::remove_all(now);
  if (result == 0) std::cout << "same: " << sessions << " sessions of " << codes.size() << " calculators\n";
  return result;
}

int dump(const Options& o) {
  const std::optional<SessionId> id = parseSessionId(o.dumpSession);
  if (!id) return usage("a session is a number (random) or t1, t2... (the benchmark's)");
  TextSink sink(std::cout);
  if (!replaySession(o.dumpCode, *id, o.plan, sink)) return usage("calculator " + std::to_string(o.dumpCode) + " has no session " + o.dumpSession);
  std::cout.flush();
  std::cerr << "hash " << hexHash(sink.hash()) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const std::string wrong = parse(argc, argv, o); !wrong.empty()) return usage(wrong);
  registerAllCalculators();
  const std::vector<Int64> all = registeredCodes();
  for (const Int64 code : o.codes)
    if (std::find(all.begin(), all.end(), code) == all.end()) return usage("no calculator " + std::to_string(code));
  if (o.mode == "--dump") {
    if (std::find(all.begin(), all.end(), o.dumpCode) == all.end()) return usage("no calculator " + std::to_string(o.dumpCode));
    return dump(o);
  }
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::vector<Int64> codes = o.codes.empty() ? all : o.codes;
  return o.mode == "--record" ? recordAll(o, codes) : checkAll(o, codes);
}
