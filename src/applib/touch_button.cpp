/*
 * Turns the fingers of the input table into the state and the look of one on-screen button. A poll
 * first finishes any waiting animation, then either claims a finger that lies inside the shape or
 * follows the one it has, and last reports whether the button is held or was lifted. Each button
 * should be polled once a frame through one of the three polls, since these share the finger, the
 * pressed flag and the hold count. The look changes only when shownFrame differs from the frame
 * wanted, so repeated polls do not restart an animation.
 */
#include "applib/touch_button.h"

#include <algorithm>
#include <cmath>

namespace {

using Input = tamo_lib::Lib_MultiInput;

constexpr int kPlayFingers = 3;

bool withinCircle(engine::Vec2 point, int cx, int cy, int radius) {
  const float dx = point.x - static_cast<float>(cx);
  const float dy = point.y - static_cast<float>(cy);
  // The squared distance loses its fraction before the comparison, so the edge is slightly
  // generous: with radius 10 a point 10.04 away gives 100.8, cut to 100, and is inside.
  return std::trunc(dx * dx + dy * dy) <= static_cast<float>(radius * radius);
}

bool withinSpan(float value, int start, int length) {
  // Both ends count as inside: start 5 and length 10 accept 5 to 15.
  return static_cast<float>(start) <= value && value <= static_cast<float>(start + length);
}

}  // namespace

// Shape

void Lib_TouchButton::setTouchCircle(int cx, int cy, int r) {
  shapeKind = kCircle;
  posX = cx;
  posY = cy;
  radius = r;
}

void Lib_TouchButton::setTouchRect(int x, int y, int w, int h) {
  shapeKind = kRectangle;
  posX = x;
  posY = y;
  width = w;
  height = h;
}

// Cuts a dead circle out of a round button. It also makes the shape a circle, so it belongs with
// setTouchCircle() and not with a rectangle. A radius of 0 means no dead circle.
void Lib_TouchButton::setNonTouchCircle(int cx, int cy, int r) {
  shapeKind = kCircle;
  deadX = cx;
  deadY = cy;
  deadRadius = r;
}

bool Lib_TouchButton::isTouch(engine::Vec2 point) const {
  const bool dead =
      shapeKind == kCircle && deadRadius != 0 && withinCircle(point, deadX, deadY, deadRadius);
  return !dead && isTouchFlick(point);
}

// Tests the outer shape alone, so a point in the dead circle still counts here.
bool Lib_TouchButton::isTouchFlick(engine::Vec2 point) const {
  if (shapeKind == kCircle) return withinCircle(point, posX, posY, radius);
  return withinSpan(point.x, posX, width) && withinSpan(point.y, posY, height);
}

// Look

void Lib_TouchButton::attach(engine::Node* parent, const std::string& project, int z,
                             const std::string& pack, const std::string& anime, int startFrame,
                             int endFrame) {
  studio = std::make_unique<tamo_lib::Lib_SpriteStudio>();
  studio->LoadFromFile(parent, project, z);
  visible = animEnabled = true;
  pressPack = idlePack = pack;
  pressAnime = idleAnime = anime;
  idleIsPress = true;
  // A negative idle frame means that none was given; showRelease() then uses the press start
  // frame.
  idleFrame = -1;
  pressStartFrame = startFrame;
  pressEndFrame = endFrame;
  shownFrame = 0;
}

void Lib_TouchButton::setTouchAnimation(engine::Node* parent, const std::string& project, int z,
                                        const std::string& pack, const std::string& anime,
                                        const std::string& restPack, const std::string& restAnime,
                                        int restFrame, int startFrame, int endFrame) {
  attach(parent, project, z, pack, anime, startFrame, endFrame);
  idleFrame = std::max(restFrame, 0);
  // A rest animation needs both its pack and its name. With either missing, the button rests on a
  // frame of the press animation.
  if (!restPack.empty() && !restAnime.empty()) {
    idlePack = restPack;
    idleAnime = restAnime;
    idleIsPress = false;
  }
  studio->showFrame(idlePack, idleAnime, idleFrame);
}

void Lib_TouchButton::setTouchAnimation(engine::Node* parent, const std::string& project, int z,
                                        const std::string& pack, const std::string& anime,
                                        int startFrame, int endFrame) {
  attach(parent, project, z, pack, anime, startFrame, endFrame);
  pressOnSlide = true;
  showPressFrame(startFrame);
}

void Lib_TouchButton::setTouchAnimationVerloop(engine::Node* parent, const std::string& project,
                                               int z, const std::string& pack,
                                               const std::string& anime,
                                               const std::string& restPack,
                                               const std::string& restAnime, bool restIsPress) {
  attach(parent, project, z, pack, anime, 0, kPlayThrough);
  if (!restPack.empty() && !restAnime.empty()) {
    idlePack = restPack;
    idleAnime = restAnime;
  }
  // Decides how a release looks: true plays the press backwards and then loops the rest animation,
  // false shows a still frame of the rest animation.
  idleIsPress = restIsPress;
  pressOnSlide = false;
  reverseRelease = true;
}

void Lib_TouchButton::cancleTouchAnimation() {
  pressPack.clear();
  pressAnime.clear();
  pressStartFrame = shownFrame = 0;
  pressEndFrame = kPlayThrough;
  animEnabled = false;
}

void Lib_TouchButton::setDisp(bool show) {
  if (studio) studio->setVisible(show);
  visible = show;
}

void Lib_TouchButton::release() {
  if (studio) studio->release();
  studio.reset();
  // Both flags go off with the studio, because the functions that show a press use it without a
  // check.
  visible = animEnabled = false;
}

void Lib_TouchButton::showPressFrame(int frame) { studio->showFrame(pressPack, pressAnime, frame); }

void Lib_TouchButton::playPressBackwards() { studio->playBackwards(pressPack, pressAnime); }

/// Whether showing `frame` changes the look: the button animates, and shows another frame now.
bool Lib_TouchButton::changesLook(bool anim, int frame) const {
  // Equal start and end frames mean that the press has no look of its own. With start 0 and end 5,
  // a press moves shownFrame from 0 to 5, and further calls for 5 do nothing.
  return animates(anim) && pressEndFrame != pressStartFrame && shownFrame != frame;
}

void Lib_TouchButton::showPress(bool anim) {
  if (!changesLook(anim, pressEndFrame)) return;
  shownFrame = pressEndFrame;
  if (pressEndFrame == kPlayThrough) {
    studio->setAnimation(pressPack, pressAnime, true, true);
  } else {
    showPressFrame(pressEndFrame);
  }
}

void Lib_TouchButton::showSlideOff(bool anim) {
  if (!changesLook(anim, pressStartFrame)) return;
  shownFrame = pressStartFrame;
  if (!pressOnSlide && reverseRelease) {
    playPressBackwards();
    // The rest animation must wait until the backward run stops; settleAnimation() starts it in a
    // later poll.
    returnToIdle = true;
  } else if (!pressOnSlide) {
    studio->setAnimation(idlePack, idleAnime, true, false);
  } else if (pressEndFrame != kPlayThrough) {
    showPressFrame(pressStartFrame);
  } else if (idleIsPress) {
    playPressBackwards();
  } else {
    showPressFrame(0);
  }
}

void Lib_TouchButton::showRelease(bool anim) {
  if (!changesLook(anim, pressStartFrame)) return;
  shownFrame = pressStartFrame;
  if (!idleIsPress) {
    studio->showFrame(idlePack, idleAnime, idleFrame < 0 ? pressStartFrame : idleFrame);
  } else if (pressEndFrame != kPlayThrough) {
    showPressFrame(pressStartFrame);
  } else {
    playPressBackwards();
    returnToIdle = reverseRelease;
  }
}

/// Finishes what waited for the animation to stop.
void Lib_TouchButton::settleAnimation() {
  // Does nothing while the animation still runs, so the backward run is seen to its end before the
  // rest animation replaces it.
  if (!(released || returnToIdle) || !studio || studio->isPlaying()) return;
  if (pressEndFrame == kPlayThrough) released = false;
  if (returnToIdle) {
    returnToIdle = false;
    studio->setAnimation(idlePack, idleAnime, true, false);
  }
}

// Polls

bool Lib_TouchButton::isTouchMove(Input* input, bool anim, int) {
  if (!beginPoll(input, anim)) return false;
  if (finger == Input::kNoFinger) {
    int candidate = input->checkFingerNo(Input::TOUCH_BEGAN);
    // A finger already on the move is tried only after new touches, which lets it slide onto the
    // button and press it.
    if (candidate == Input::kNoFinger) candidate = input->checkFingerNo(Input::TOUCH_MOVED);
    claimIfInside(input, candidate, anim);
  } else if (const Track track = trackFinger(input, anim); track != Track::kGoesOn) {
    return track == Track::kSlidOff;  // The frame of the slide still counts as held.
  }
  return finishPoll(input, anim);
}

bool Lib_TouchButton::isTouchMulitMove(Input* input, bool anim, int) {
  // There is no beginPoll() here, as this poll also takes fingers that are already claimed and so
  // need not ask for a free one.
  settleAnimation();
  Track track = Track::kGoesOn;
  if (finger != Input::kNoFinger) {
    track = trackFinger(input, anim);
  } else if (!holdSuppress) {
    claimForPlay(input, anim);
  } else if (restsOnButton(input)) {
    // The finger that closed a menu here is not a new press, however long it stays.
    return false;
  }
  const bool held = track == Track::kGoesOn ? finishPoll(input, anim) : track == Track::kSlidOff;
  // Suppression ends at the first poll in which the button is not held and no finger rests on it;
  // the next press then counts.
  if (!held) holdSuppress = false;
  return held && !holdSuppress;
}

bool Lib_TouchButton::isTouchUp(Input* input, bool anim) {
  if (!beginPoll(input, anim)) return false;
  if (finger == Input::kNoFinger) {
    // Only a new touch is accepted, so a finger that slides in from elsewhere cannot trigger the
    // button by lifting.
    claimIfInside(input, input->checkFingerNo(Input::TOUCH_BEGAN), anim);
  } else {
    // This is read before trackFinger(), which drops the finger and clears pressed. A slide off is
    // reported as false, because that finger is still down.
    const bool lifted = pressed && input->getState(finger) == Input::TOUCH_ENDED;
    if (trackFinger(input, anim) != Track::kGoesOn) return lifted;
  }
  finishPoll(input, anim);
  return false;
}

/// False when the button has no finger and there is no free one to claim.
bool Lib_TouchButton::beginPoll(Input* input, bool anim) {
  settleAnimation();
  if (finger != Input::kNoFinger || !input->isTouchFinger()) return true;
  pressed = false;
  if (animates(anim) && shownFrame != pressStartFrame) {
    // A press that plays through has no single end frame to step back from, so it is put back to
    // frame 0 directly.
    showPressFrame(pressEndFrame == kPlayThrough ? 0 : pressStartFrame);
    shownFrame = pressStartFrame;
  }
  return false;
}

void Lib_TouchButton::claimIfInside(Input* input, int candidate, bool anim) {
  if (candidate == Input::kNoFinger) return;
  if (!isTouch(input->getTouchPos(candidate))) {
    // The candidate was marked as used when it was picked. Giving it back lets another button
    // claim it in the same frame.
    input->clearTouchUse(candidate);
    return;
  }
  finger = candidate;
  pressed = true;
  released = longPress = false;
  holdCount = 0;
  showPress(anim);
}

void Lib_TouchButton::claimForPlay(Input* input, bool anim) {
  for (int candidate = 0; candidate < kPlayFingers && finger == Input::kNoFinger; ++candidate) {
    // Fingers held by other buttons are not skipped, so one finger may press two overlapping
    // buttons. The loop ends with the first finger inside.
    if (!input->isDown(candidate)) continue;
    input->setTouchUse(candidate);
    claimIfInside(input, candidate, anim);
  }
}

bool Lib_TouchButton::restsOnButton(const Input* input) const {
  for (int candidate = 0; candidate < kPlayFingers; ++candidate) {
    if (input->isDown(candidate) && isTouch(input->getTouchPos(candidate))) return true;
  }
  return false;
}

/// Follows the claimed finger for one frame.
Lib_TouchButton::Track Lib_TouchButton::trackFinger(Input* input, bool anim) {
  // The slot was emptied before this button saw the lift, for example because it was not polled
  // for some frames. The finger is let go without a release.
  if (input->getState(finger) == Input::TOUCH_NONE) {
    dropFinger(input);
    return Track::kOver;
  }
  if (!pressed) return Track::kGoesOn;

  const bool inside = isTouch(input->getTouchPos(finger));
  const bool down = input->isDown(finger);
  if (down && inside) {
    // The count starts at 0 with the claim, so the flag is set in the poll numbered
    // kLongPressPolls + 1 after it.
    if (++holdCount > kLongPressPolls) longPress = true;
    return Track::kGoesOn;
  }
  // The finger has either slid off or lifted. It is freed in both cases, so a sliding finger can
  // press the next button.
  dropFinger(input);
  if (down) {
    pressed = released = false;
    showSlideOff(anim);
    return Track::kSlidOff;
  }
  // A lift outside the shape is no release. The poll goes on without a finger, and finishPoll()
  // then takes back the press.
  if (!inside) return Track::kGoesOn;
  pressed = longPress = false;
  released = true;
  holdCount = 0;
  showRelease(anim);
  return Track::kOver;
}

bool Lib_TouchButton::finishPoll(Input* input, bool anim) {
  // Without a finger both questions answer false, so a poll that claimed nothing ends as not held.
  if (input->isMultiTouchMove(finger) || input->isMultiTouch(finger)) return true;
  if (pressed && animates(anim)) {
    playPressBackwards();
    pressed = false;
  }
  return false;
}

void Lib_TouchButton::dropFinger(Input* input) {
  input->clearTouchUse(finger);
  finger = Input::kNoFinger;
}

void Lib_TouchButton::clean() {
  // Needs no input table, so it forgets the finger without clearing its used mark there;
  // resetTouchData() does clear it.
  if (pressed && animEnabled) playPressBackwards();
  pressed = false;
  finger = Input::kNoFinger;
}

void Lib_TouchButton::resetTouchData(Input* input, bool anim) {
  // Without a finger nothing is reset, not even the flags or the look.
  if (finger == Input::kNoFinger) return;
  if (animates(anim) && shownFrame != pressStartFrame) {
    if (pressEndFrame == kPlayThrough) {
      playPressBackwards();
    } else {
      showPressFrame(pressStartFrame);
    }
    shownFrame = pressStartFrame;
  }
  dropFinger(input);
  released = pressed = longPress = false;
  holdCount = 0;
}
