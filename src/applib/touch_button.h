#pragma once

#include <memory>
#include <string>

#include "applib/multi_input.h"
#include "applib/sprite_studio.h"

/// One on-screen control: a hit shape in design pixels (y up), the finger it has claimed, and an
/// animation that shows it idle or pressed.
class Lib_TouchButton {
 public:
  using Input = tamo_lib::Lib_MultiInput;
  enum ShapeKind { kRectangle, kCircle };
  /// As pressEndFrame: a press plays the whole animation instead of showing one frame of it.
  static constexpr int kPlayThrough = -1;

  // touch_button.cpp: shape and look
  void setTouchCircle(int cx, int cy, int r);
  void setTouchRect(int x, int y, int w, int h);
  /// A circle inside which the button does not answer.
  void setNonTouchCircle(int cx, int cy, int r);
  void setTouchAnimation(engine::Node* parent, const std::string& project, int z,
                         const std::string& pack, const std::string& anime,
                         const std::string& restPack, const std::string& restAnime, int restFrame,
                         int startFrame, int endFrame);
  void setTouchAnimation(engine::Node* parent, const std::string& project, int z,
                         const std::string& pack, const std::string& anime, int startFrame,
                         int endFrame);
  /// A button that plays its press backwards and then returns to a looping idle animation.
  void setTouchAnimationVerloop(engine::Node* parent, const std::string& project, int z,
                                const std::string& pack, const std::string& anime,
                                const std::string& restPack, const std::string& restAnime,
                                bool restIsPress);
  void cancleTouchAnimation();
  void setDisp(bool show);
  void release();

  // touch_button.cpp: polls, each once a frame. `anim` lets the poll drive the animation.
  bool isTouch(engine::Vec2 point) const;
  /// The hit test without the dead zone.
  bool isTouchFlick(engine::Vec2 point) const;
  /// Is the button held? For menus: it looks at the first finger down, and only while one is free.
  bool isTouchMove(Input* input, bool anim, int);
  /// Is the button held? For play: it tries fingers 0 to 2, even those that hold other buttons.
  bool isTouchMulitMove(Input* input, bool anim, int);
  /// True once, when a finger that went down on the button is lifted on it.
  bool isTouchUp(Input* input, bool anim);
  /// Drops the press and forgets the finger.
  void clean();
  /// Lets a finger that rests on the button now go unheard in play until it is lifted or leaves.
  void suppressRestingFinger(const Input* input) { holdSuppress = restsOnButton(input); }
  void resetTouchData(Input* input, bool anim);

  // touch_gestures.cpp: polls without animation
  bool isTouch(Input* input);
  bool isTouchMove(Input* input);
  bool isLongTouch(Input* input);
  int isFlick(Input* input);
  int isFlickUp(Input* input, bool vertical);
  int isFlickComb(Input* input, bool vertical, bool fromNewFinger);
  int isFlickUpComb(Input* input, bool vertical, bool fromNewFinger);

  ShapeKind shapeKind = kRectangle;
  int posX = 0, posY = 0;  // a rectangle's lower-left corner or a circle's centre
  int radius = 0;
  int deadX = 0, deadY = 0, deadRadius = 0;
  int width = 0, height = 0;

  std::unique_ptr<tamo_lib::Lib_SpriteStudio> studio;
  bool visible = false;

  int finger = Input::kNoFinger;
  bool pressed = false;   // the finger went down inside and has not left
  bool released = false;  // it was lifted inside
  bool longPress = false;
  /// Keeps a finger that already rests on the button from acting in play, until it has been lifted
  /// or has left the button.
  bool holdSuppress = false;

 private:
  static constexpr int kLongPressPolls = 20;
  enum class Track { kGoesOn, kSlidOff, kOver };

  void attach(engine::Node* parent, const std::string& project, int z, const std::string& pack,
              const std::string& anime, int startFrame, int endFrame);

  bool beginPoll(Input* input, bool anim);
  void claimIfInside(Input* input, int candidate, bool anim);
  void claimForPlay(Input* input, bool anim);
  /// Is a finger that play may claim down inside the shape?
  bool restsOnButton(const Input* input) const;
  Track trackFinger(Input* input, bool anim);
  bool finishPoll(Input* input, bool anim);
  void dropFinger(Input* input);

  bool claimGesture(Input* input, tamo_lib::Lib_MultiInput::InputTouchState state, bool flick);
  bool armComb(Input* input, bool fromNewFinger);
  int combDistance(const Input* input, bool vertical) const;

  bool animates(bool anim) const { return animEnabled && anim; }
  bool changesLook(bool anim, int frame) const;
  void settleAnimation();
  void showPressFrame(int frame);
  void playPressBackwards();
  void showPress(bool anim);
  void showSlideOff(bool anim);
  void showRelease(bool anim);

  bool animEnabled = false;
  int pressStartFrame = 0, pressEndFrame = 0;
  int shownFrame = 0;
  std::string pressPack, pressAnime, idlePack, idleAnime;
  int idleFrame = -1;
  bool pressOnSlide = true;
  bool idleIsPress = true;
  bool reverseRelease = false;
  bool returnToIdle = false;

  int holdCount = 0;
  int flickStart = 0;
  bool flicking = false;
  int combStartX = 0, combStartY = 0;
  bool combArmed = false;
};
