/*
 * Keeps the one current context, creates and destroys its services, and drives a frame through its
 * phases. Use finds a service by a slot number, and Keep records a new one both in that slot and
 * in a list by age, which the destructor empties from the back. Step raises the phase events and
 * polls the scheduler at fixed points between them.
 */
#include "engine/base/context.h"

#include "engine/base/error.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"

namespace hg {
namespace {

Context* current = nullptr;

}  // namespace

Context::Context(ContextOptions options) : _options(std::move(options)) {
  // Throwing here leaves the existing context current, since no destructor runs for an object
  // whose constructor failed.
  if (current) {
    Fail("Only one context can exist at a time.");
  }
  current = this;
  // Made first so that it is destroyed last.
  Use<Scheduler>();
}

Context::~Context() {
  _shuttingDown = true;
  Quitting.Raise();
  Use<Scheduler>().DropAll();
  TearingDown.Raise();
  while (!_services.empty()) {
    Use<Scheduler>().DropAll();
    // A service can still be found while its destructor runs.
    auto [slot, service] = std::move(_services.back());
    _services.pop_back();
    service.reset();
    _slots[slot] = nullptr;
  }
  current = nullptr;
}

Context& Context::Current() {
  if (!current) {
    Fail("There is no context.");
  }
  return *current;
}

bool Context::Exists() {
  return current != nullptr;
}

// A setting that is present but empty is returned empty; the fallback serves only for a missing
// key.
std::string Context::Setting(std::string_view key, std::string_view fallback) const {
  const auto found = _options.settings.find(key);
  return found == _options.settings.end() ? std::string(fallback) : found->second;
}

void Context::Step(float seconds) {
  Scheduler& scheduler = Use<Scheduler>();
  Time::BeginFrame(seconds);
  On(Phase::Input).Raise();
  On(Phase::Start).Raise();
  // A frame may run no fixed step at all, so later phases cannot count on one.
  while (Time::NextFixedStep()) {
    On(Phase::FixedUpdate).Raise();
    On(Phase::Physics).Raise();
    On(Phase::AfterFixedUpdate).Raise();
    scheduler.Poll(Scheduler::Moment::FixedStep);
  }
  On(Phase::Update).Raise();
  scheduler.Poll(Scheduler::Moment::Frame);
  for (const Phase phase : {Phase::Tasks, Phase::Tweens, Phase::Timelines, Phase::Animation, Phase::LateUpdate,
                            Phase::Cameras, Phase::Layout, Phase::Render, Phase::EndOfFrame}) {
    On(phase).Raise();
  }
  scheduler.Poll(Scheduler::Moment::EndOfFrame);
  On(Phase::Destruction).Raise();
  scheduler.DropAbandoned();
}

// Use keeps each type's number in a static, so the numbers outlive a context and the next one uses
// the same slots.
std::size_t Context::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void* Context::Keep(std::size_t slot, std::shared_ptr<void> service) {
  // Types first used in an earlier context may leave gaps here; they are filled with null, which
  // Find reports as not yet made.
  if (_slots.size() <= slot) {
    _slots.resize(slot + 1);
  }
  _slots[slot] = service.get();
  _services.emplace_back(slot, std::move(service));
  return _slots[slot];
}

}  // namespace hg
