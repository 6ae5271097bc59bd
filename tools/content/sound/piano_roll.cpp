/*
 * Draws a tune as a picture, with time running to the right and wrapping into rows, and pitch
 * running upwards within a row. Ticks and pitches become pixels in one place, which grid, notes
 * and clash frames share, so they stay aligned. Later drawing covers earlier drawing, so the order
 * of the passes matters.
 */
#include "sound/piano_roll.h"

#include <algorithm>

namespace content::sound {
namespace {

constexpr int kBarsPerRow = 8;
constexpr int kLowestPitch = 28;
constexpr int kHighestPitch = 100;
constexpr int kBarWidth = 64;  // Like the heights, before the zoom.
constexpr int kHeadingHeight = 8;
constexpr int kDrumHeight = 4;
constexpr int kRowHeight = kHeadingHeight + kHighestPitch - kLowestPitch + kDrumHeight;

constexpr Color kPaper{16, 18, 28, 255};
constexpr Color kFaintLine{30, 34, 48, 255};
constexpr Color kBarLine{70, 76, 98, 255};
constexpr Color kInk{220, 224, 235, 255};
constexpr Color kClash{255, 40, 40, 255};
constexpr std::array<Color, kVoiceCount> kVoiceColors{{
    {255, 196, 60, 255},
    {90, 210, 255, 255},
    {120, 96, 170, 255},
    {100, 220, 120, 255},
    {170, 170, 170, 255},
}};

class PianoRoll {
 public:
  PianoRoll(const Tune& tune, int zoom)
      : tune_(tune),
        zoom_(zoom),
        rowTicks_(kBarsPerRow * tune.barTicks),
        image_(kBarsPerRow * kBarWidth * zoom,
               (tune.length + rowTicks_ - 1) / rowTicks_ * kRowHeight * zoom, kPaper) {}

  // Callable on a temporary alone, because it moves the image out and leaves the object spent.
  Image draw() && {
    drawGrid();
    for (const ChordChange& change : tune_.chords) {
      image_.text(cornerAt(change.start) + Point{zoom_, zoom_}, change.name, kInk, zoom_);
    }
    // Backwards, so that where voices overlap the first voice ends up on top.
    for (int voice = kVoiceCount - 1; voice >= 0; --voice) {
      for (const Note& note : tune_.voices[voice]) drawNote(note, kVoiceColors[voice]);
    }
    for (const Clash& clash : findClashes(tune_)) {
      // The frame sits at the note's first pitch, so a clash must point to a note that has one.
      image_.frame(boxOf(clash.note->start, clash.note->length, clash.note->pitches[0]).grown(2),
                   kClash);
    }
    return std::move(image_);
  }

 private:
  // Multiplies before dividing to keep precision: a quarter of a bar at zoom 3 is 48 pixels.
  int widthOf(int ticks) const { return ticks * kBarWidth * zoom_ / tune_.barTicks; }

  Point cornerAt(int tick) const {
    return {widthOf(tick % rowTicks_), tick / rowTicks_ * kRowHeight * zoom_};
  }

  Box boxOf(int start, int length, int pitch) const {
    const Point corner = cornerAt(start);
    // Pitch 100 lies right below the heading and pitch 60 lies 40 units lower. The width loses a
    // pixel so that neighbouring notes stay apart, but never drops below 1.
    const int y = corner.y + (kHeadingHeight + kHighestPitch - pitch) * zoom_;
    return {corner.x, y, std::max(1, widthOf(length) - 1), zoom_};
  }

  void drawGrid() {
    for (int tick = 0; tick < tune_.length; tick += tune_.beatTicks) {
      for (int c = 3 * kOctave; c < kHighestPitch; c += kOctave) {
        image_.fill(boxOf(tick, tune_.beatTicks, c), kFaintLine);
      }
      const Point corner = cornerAt(tick);
      image_.fill({corner.x, corner.y, 1, kRowHeight * zoom_},
                  tick % tune_.barTicks == 0 ? kBarLine : kFaintLine);
    }
  }

  void drawNote(const Note& note, Color color) {
    // Drums have no pitch, so they go one unit below the lowest pitch, inside the strip kept for
    // them.
    if (note.drum) image_.fill(boxOf(note.start, note.length / 2, kLowestPitch - 1), color);
    for (const int pitch : note.pitches) image_.fill(boxOf(note.start, note.length, pitch), color);
  }

  const Tune& tune_;
  const int zoom_;
  // Must stay declared before the image, whose height is computed from it.
  const int rowTicks_;
  Image image_;
};

}  // namespace

Image drawPianoRoll(const Tune& tune, int zoom) { return PianoRoll(tune, zoom).draw(); }

}  // namespace content::sound
