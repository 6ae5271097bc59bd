// Music and effects by number (data/sounds.h).
#pragma once

#include <cstdint>

#include "data/sounds.h"

class FILE_MANAGER;

// Loop flags of music: any value but 0 repeats it without end.
inline constexpr int kPlayOnce = 0;
inline constexpr int kPlayLooping = 1;
// The loop count of an effect that repeats until it is stopped.
inline constexpr int kLoopForever = -1;

class MEDIA_INFO {
 public:
  // Whether any music is playing.
  bool GetPlay() const;
};

class MEDIA_MANAGER {
 public:
  static constexpr int kMaxVolumeLevel = 5;

  // Opens the effect bank. A missing bank only makes the effects silent, so this answers 1.
  int Initialize(FILE_MANAGER* files = nullptr);
  // The upkeep of each frame.
  void PlayControl();
  // Applies to the sounds started from now on.
  void SetPlayVolume(unsigned char level);

  // Plays an effect; given a music number, plays that once and leaves `currentBgm` alone.
  void se_play(int n, int loops = 0);
  void bgm_play(int n, int loop);
  // Starts music `n` unless it is `currentBgm`, even if that has been stopped since.
  void Request(short n, signed char loop);
  void SetStockBgm(int n, int loop);

  // Stops effect `n`, or the music when `n` is any music number but the silence.
  void StopRequest(short n);
  // Likewise, but stops every effect other than `n`.
  void StopNRequest(short n);
  void AllStop();
  void AllSeStop();
  void AllBgmStop();
  // Stops the music, and keeps `currentBgm`.
  void AllBgmStop2();

  // Never finds the sound, so whatever is "started unless it plays" restarts every frame.
  int SearchMusic(int) const { return -1; }
  // Sounds start and stop at once: there is no queue for these to work on.
  void ClearRequest() {}
  void StopControl() {}
  void Finalize() {}

  // Steps that many scenes share.
  void requestStock();
  void playAsStock(int n, int loop);
  // Stops everything and makes the silence current, so that the next request always starts.
  void silence();

  MEDIA_INFO mediaInfo;
  int16_t currentBgm = Music::kNone;  // The last request, whether or not it still plays.
  int stockBgm = Music::kNone;        // What the screen plays when its music has to start again.
  int stockLoop = kPlayOnce;
};
