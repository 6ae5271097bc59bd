/*
 * Drives the application from a desktop window: run() takes waiting events first and runs a frame
 * once none is left and the next is due. Keys are translated and passed to the key object, while
 * mouse and fingers share one path that turns them into numbered touches. Focus, minimising and
 * the achievements view that can cover the picture together decide whether the application is in
 * the foreground. Each frame updates the application before it is composed and shown.
 */
#include "platform/engine/window_host.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/activity/achievements_view.h"
#include "platform/activity/activity.h"
#include "platform/engine/compositor.h"
#include "platform/engine/events.h"
#include "platform/engine/font.h"
#include "platform/engine/frame_pacer.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/window.h"

namespace engine {
namespace {

// The mouse shares a map with SDL's finger ids and needs a key of its own.
constexpr int64_t kMousePointer = std::numeric_limits<int64_t>::min();

struct KeyBinding {
  SDL_Keycode symbol;
  SDL_Scancode place;
  DesktopKey key;
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_LEFT, SDL_SCANCODE_LEFT, DesktopKey::kLeft},
    {SDLK_RIGHT, SDL_SCANCODE_RIGHT, DesktopKey::kRight},
    {SDLK_UP, SDL_SCANCODE_UP, DesktopKey::kUp},
    {SDLK_DOWN, SDL_SCANCODE_DOWN, DesktopKey::kDown},
    {SDLK_z, SDL_SCANCODE_Z, DesktopKey::kZ},
    {SDLK_x, SDL_SCANCODE_X, DesktopKey::kX},
    {SDLK_c, SDL_SCANCODE_C, DesktopKey::kC},
    {SDLK_SPACE, SDL_SCANCODE_SPACE, DesktopKey::kSpace},
    {SDLK_RETURN, SDL_SCANCODE_RETURN, DesktopKey::kEnter},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, DesktopKey::kEnter},
    {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, DesktopKey::kEscape},
};

// By what is printed on the key or else, for other alphabets and layouts, by where it is.
std::optional<DesktopKey> translate(const SDL_Keysym& pressed) {
  std::optional<DesktopKey> byPlace;
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.symbol == pressed.sym) return binding.key;
    // Only remembered, since a later binding may still match the symbol. On a German keyboard the
    // key labelled Y sits in the place of Z and gives kZ by place, while the one labelled Z gives
    // kZ by symbol.
    if (binding.place == pressed.scancode) byPlace = binding.key;
  }
  return byPlace;
}

// Sleeps until an event comes or the next frame is due; false in the latter case.
bool waitForEvent(SDL_Event& event, const FramePacer& pacer) {
  // No frame falls due while stopped, so the wait has no time limit.
  if (runLoop().isStopped()) return SDL_WaitEvent(&event) != 0;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(pacer.due() - FramePacer::Clock::now()).count();
  return (left > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(left)) : SDL_PollEvent(&event));
}

}  // namespace

WindowHost::WindowHost(const HostOptions& options, const char* title, DesktopKeys& keys)
    : Host(options, CkOutput::kDevice), keys_(keys) {
  // Checked before the window is made, so that a missing font opens none.
  if (systemFontPath().empty()) {
    throw std::runtime_error("the font Liberation Sans is not installed (fonts-liberation)");
  }
  window_ = std::make_unique<Window>(title, options.deviceSize);
  runLoop().createView(title);
}

// The sound device has to close before the window takes SDL down with it.
WindowHost::~WindowHost() { CkShutdown(); }

void WindowHost::run() {
  FramePacer pacer;
  RunLoop& loop = runLoop();
  while (!loop.hasEnded()) {
    if (SDL_Event event; waitForEvent(event, pacer)) {
      handle(event);
    } else if (!loop.isStopped()) {
      runFrame();
      pacer.frameFinished(FramePacer::Clock::now(),
                          std::chrono::duration<double>(loop.frameInterval()));
    }
  }
}

void WindowHost::runFrame() {
  keys_.beforeFrame();
  runLoop().runFrame();
  // These touches end only after the update, so the application has had a frame with the finger
  // down. The list is emptied first, so whatever touchEnded() sets off cannot disturb the loop.
  for (const Touch& click : std::exchange(briefClicks_, {})) touchEnded(click.id, click.location);
  ++frame_;
  if (activity::takeViewRequest()) {
    cover_ = activity::makeAchievementsView(runLoop().visibleSize());
    updateLifecycle();
  }
  present();
}

void WindowHost::handle(const SDL_Event& event) {
  const auto touch = [&](Phase phase) {
    // A laptop's touch pad also reports fingers, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    handlePointer(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_QUIT:
      return runLoop().end();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
      // The card's texture may be lost, and a stale window makes a new one.
      return window_->invalidate();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return handleMouse(event.button.state == SDL_PRESSED ? Phase::kDown : Phase::kUp,
                         event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return handleMouse(Phase::kMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Phase::kDown);
    case SDL_FINGERMOTION:
      return touch(Phase::kMove);
    case SDL_FINGERUP:
      return touch(Phase::kUp);
    default:
      return;
  }
}

void WindowHost::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      return updateLifecycle();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      minimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
      return updateLifecycle();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_->invalidate();
      // Shown at once, because no frame would do it while the loop is stopped.
      return present();
    default:
      return;
  }
}

void WindowHost::handleKey(const SDL_Event& event) {
  if (event.key.repeat) return;
  const bool down = event.type == SDL_KEYDOWN;
  // The press that closes the cover goes no further.
  if (down && dismissCover()) return;
  if (const auto key = translate(event.key.keysym)) down ? keys_.keyDown(*key) : keys_.keyUp(*key);
}

void WindowHost::handleMouse(Phase phase, int x, int y) {
  const Size size = window_->size();
  handlePointer(phase, kMousePointer,
                {static_cast<float>(x) / size.width, static_cast<float>(y) / size.height});
}

void WindowHost::handlePointer(Phase phase, int64_t pointer, Vec2 share) {
  const Vec2 location = window_->toCanvas(share);
  const auto known = pointers_.find(pointer);
  if (known == pointers_.end()) {
    // An unknown pointer counts only when it goes down, so a mouse moving without its button is
    // ignored. The order matters: dismissCover() acts as well as answers, and must run for presses
    // alone.
    if (phase != Phase::kDown || dismissCover() || runLoop().isStopped()) return;
    const int finger = freeFinger();
    pointers_[pointer] = {finger, frame_};
    touchBegan(finger, location);
    return;
  }
  // Copied out, because the entry is erased before the values are used.
  const auto [finger, firstFrame] = known->second;
  if (phase != Phase::kUp) return touchMoved(finger, location);
  pointers_.erase(known);
  // Down and up both came before the next update, say both at frame 7, so the end waits for
  // runFrame().
  if (firstFrame == frame_) {
    briefClicks_.push_back({finger, location});
  } else {
    touchEnded(finger, location);
  }
}

bool WindowHost::dismissCover() {
  if (!cover_) return false;
  cover_.reset();
  updateLifecycle();
  return true;
}

void WindowHost::updateLifecycle() {
  // This can run twice in a row with the same outcome, as when a focused window is maximised.
  if (focused_ && !minimised_ && !cover_) return enterForeground();
  // Pointers still held are forgotten, so their later moves and releases are ignored until they
  // press anew.
  pointers_.clear();
  briefClicks_.clear();
  enterBackground();
  keys_.releaseAll();
}

void WindowHost::present() {
  const Compositor& compositor = compose(cover_.get());
  window_->show(compositor.canvas(), compositor.damage());
}

}  // namespace engine
