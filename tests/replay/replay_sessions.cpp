/*
 * Replays one session of one calculator into a sink. A fresh SessionDriver is built, and a
 * SessionRecorder hooks the program's painted callback so that every paint reaches the stream as
 * it happens. For each step the stream gets the step's name, then what the driver's checks found,
 * one full repaint, any printed page and the controls. Typical sessions run the benchmark table's
 * actions for the calculator in table order. Random sessions draw their steps from a generator
 * seeded by the plan's seed, the code and the session number. replaySession writes the header line
 * and then picks the kind.
 */
#include "replay/replay_sessions.h"

#include <cstdlib>

#include "flow/okay_button.h"
#include "support/session_driver.h"
#include "typical_inputs.h"

namespace {

// The representative sessions of one calculator, in the table's order.
std::vector<const TypicalInput*> typicalsOf(Int64 code) {
  std::vector<const TypicalInput*> found;
  for (const TypicalInput& t : typicalInputs())
    if (t.code == code) found.push_back(&t);
  return found;
}

// The text names each step inside the stream, so changing any wording changes every recorded hash.
std::string describe(const TypicalAction& a) {
  switch (a.kind) {
    case TypicalAction::Box: return "box " + std::to_string(a.index) + " \"" + a.text + "\"";
    case TypicalAction::Field: return "field \"" + a.text + "\"";
    case TypicalAction::Radio: return "radio " + std::to_string(a.index);
    case TypicalAction::Press: return "main button";
    case TypicalAction::Scroll: return "scroll to row " + std::to_string(a.index);
  }
  // Reached only when kind holds none of the listed values.
  return "?";
}

void doTypical(MainWindow& w, const TypicalAction& a) {
  if (a.kind == TypicalAction::Press) {
    OkayButton_Action(w);
  } else if (a.kind == TypicalAction::Scroll) {
    scrollTypical(w, a);
  } else {
    enterTypical(w, a);
  }
}

// Writes every paint of the driver's program into the stream, and what the
// user sees after each step.
class SessionRecorder {
 public:
  SessionRecorder(SessionDriver& d, StreamSink& sink) : d_(d), sink_(sink) {
    // Paints land in the stream while a step runs, so they follow its step line. The destructor
    // clears the hook because the lambda captures this, and the recorder is destroyed before the
    // driver.
    d_.program().painted = [this](const RecordingContext& g) { writePaint(sink_, "screen", g.ops); };
  }
  ~SessionRecorder() { d_.program().painted = nullptr; }
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // The step's name; the paints it makes follow.
  void step(const std::string& what) {
    sink_.line("step " + what);
    // Remembers the print-dialog count so that after() can tell whether this step printed.
    pages_ = d_.program().host.printDialogs;
  }
  // What the step's checks found, a full repaint, the page it printed and the
  // controls.
  void after(const std::string& broken) {
    if (!broken.empty()) sink_.line("broken: " + broken);
    // This repaint goes through the painted hook too, so it is written as one more "screen" paint.
    d_.program().paint();
    FakeHost& host = d_.program().host;
    // A cancelled print still counts a dialog, so it writes a "page 0 operations" header and no
    // operations.
    if (host.printDialogs != pages_) writePaint(sink_, "page", host.cancelPrint ? std::vector<DrawOp>{} : host.page.ops);
    writeControls(sink_, d_.w().controls);
  }

 private:
  SessionDriver& d_;
  StreamSink& sink_;
  int pages_ = 0;
};

void replayRandom(Int64 code, std::uint64_t n, const ReplayPlan& plan, StreamSink& sink) {
  std::mt19937_64 random = sessionRandom(plan.seed, code, n);
  // The steps are drawn before the host seed, from the same generator; swapping the two draws
  // would change every random session's stream.
  const std::vector<SessionStep> steps = randomSession(random, plan.steps);
  SessionDriver d(code);
  // The price series of Technical Analysis come from the host's random
  // numbers: seeded from the session, so they differ between sessions and
  // never between runs.
  d.program().host.seedRnd(random());
  SessionRecorder record(d, sink);
  record.step("0 entry");
  record.after(d.check());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    record.step(std::to_string(i + 1) + " " + describe(steps[i]));
    record.after(d.run(steps[i]));
  }
}

void replayTypical(const TypicalInput& t, std::uint64_t n, const ReplayPlan& plan, StreamSink& sink) {
  SessionDriver d(t.code);
  // Seeds the host from the first draw of the generator for this seed, code and number.
  d.program().host.seedRnd(sessionRandom(plan.seed, t.code, n)());
  SessionRecorder record(d, sink);
  // Only typical streams carry this line, between the header and the entry step.
  sink.line("session \"" + t.name + "\"");
  record.step("0 entry");
  record.after(d.check());
  for (std::size_t i = 0; i < t.actions.size(); ++i) {
    record.step(std::to_string(i + 1) + " " + describe(t.actions[i]));
    doTypical(d.w(), t.actions[i]);
    record.after(d.check());
  }
}

}  // namespace

std::string SessionId::name() const {
  std::string name = typical ? "t" : "";
  name += std::to_string(number);
  return name;
}

std::optional<SessionId> parseSessionId(const std::string& text) {
  SessionId id;
  std::string digits = text;
  if (!digits.empty() && digits[0] == 't') {
    id.typical = true;
    digits.erase(0, 1);
  }
  // At most 18 digits, so the value fits in 64 bits. "t3" gives typical 3, and "017" gives random
  // 17, whose name() is "17".
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18)
    return std::nullopt;
  id.number = std::strtoull(digits.c_str(), nullptr, 10);
  // "t0" is refused because typical sessions count from 1.
  if (id.typical && id.number == 0) return std::nullopt;
  return id;
}

std::vector<SessionId> sessionsOf(Int64 code, const ReplayPlan& plan) {
  std::vector<SessionId> ids;
  const std::size_t typicals = typicalsOf(code).size();
  // With 2 typicals and plan.sessions 3, this gives t1, t2, 0, 1, 2.
  for (std::size_t i = 1; i <= typicals; ++i) ids.push_back({true, i});
  for (std::uint64_t s = 0; s < plan.sessions; ++s) ids.push_back({false, s});
  return ids;
}

bool replaySession(Int64 code, const SessionId& id, const ReplayPlan& plan, StreamSink& sink) {
  // The seed, and the step count for random sessions, go into the header, so a different plan
  // changes the hash even when the screens do not.
  std::string head = "calculator " + std::to_string(code) + " session " + id.name() + " seed " + std::to_string(plan.seed);
  if (!id.typical) head += " steps " + std::to_string(plan.steps);
  sink.line(head);
  if (id.typical) {
    const std::vector<const TypicalInput*> typicals = typicalsOf(code);
    // Also catches number 0 from callers that build a SessionId without parseSessionId.
    if (id.number < 1 || id.number > typicals.size()) return false;
    replayTypical(*typicals[id.number - 1], id.number, plan, sink);
    return true;
  }
  replayRandom(code, id.number, plan, sink);
  return true;
}
