// Plays the animation scripts, and draws the pattern they choose.
#include "applet/core/applet.h"
#include "data/actor_data.h"

namespace {

using namespace actor_data;

// Reads the script an actor asks for. Anything that is not there reads as the end code.
class ScriptReader {
 public:
  ScriptReader(const GENERAL_TASK& task, int position) : position_(position) {
    const GT_PARAM& p = *task.param;
    if (p.chara < 0 || p.chara >= kCharaCount) return;
    const std::span<const Script> scripts = task.applet->actionSet[p.chara];
    if (p.reqAnim >= 0 && p.reqAnim < std::ssize(scripts)) script_ = scripts[p.reqAnim];
  }

  int position() const { return position_; }
  bool atFrame() const { return peek() >= 0; }

  // The codes that may stand before a frame, each at most once and in this order.
  void applyPrefix(GT_PARAM& p) {
    if (skip(kJumpCode)) position_ = peek();
    if (skip(kRectCode)) {
      p.rectNo = take();
      p.hitSide = take();
      if (p.has(StateBit::kEnemySide)) p.hitSide = HitSide::kEnemy;
    }
    if (skip(kOffsetCode)) {
      p.rectOffX = take();
      p.rectOffY = take();
    }
  }

  void applyFrameOrEnd(GT_PARAM& p) {
    if (atFrame()) {
      p.frameTimer = take();
      p.eventBits |= take();
      p.pattern = take();
    } else if (skip(kEndCode)) {
      p.eventBits |= EventBit::kEnded;
    }
  }

 private:
  int peek() const {
    return position_ >= 0 && position_ < std::ssize(script_) ? script_[position_] : kEndCode;
  }
  int take() {
    const int word = peek();
    ++position_;
    return word;
  }
  bool skip(int code) {
    if (peek() != code) return false;
    ++position_;
    return true;
  }

  Script script_;
  int position_;
};

void blink(GT_PARAM& p, bool timerHeld) {
  if (p.invTimer <= 0) {
    p.invBits &= ~(InvBit::kInvincible | InvBit::kBlinkedOff);
    if (p.chara == Chara::kPlayer) p.clear(StateBit::kHurt);
    return;
  }
  p.invBits = (p.invBits ^ InvBit::kBlinkedOff) | InvBit::kInvincible;
  if (!timerHeld) --p.invTimer;
  if (p.invTimer <= 0) p.hitThrough = 0;
}

}  // namespace

void GENERAL_TASK::ActionSub() {
  GT_PARAM& p = *param;
  blink(p, applet->udScrollFlag != Flip::kNone);

  if (p.reqAnim != p.curAnim) {
    p.curAnim = p.reqAnim;
    p.scriptIndex = 0;
    p.eventBits &= EventBit::kSticky;
  } else if (p.animEnded() || --p.frameTimer >= 0) {
    return;
  }

  ScriptReader script(*this, p.scriptIndex);
  script.applyPrefix(p);
  script.applyFrameOrEnd(p);
  p.scriptIndex = script.position();
}

// Gives a new actor its first frame without using it up.
void GENERAL_TASK::ActionInitSub() {
  GT_PARAM& p = *param;
  ScriptReader script(*this, 0);
  script.applyPrefix(p);
  // The mortar shows nothing until its first step.
  if (p.chara != Chara::kMortar || !script.atFrame()) script.applyFrameOrEnd(p);
}

void GENERAL_TASK::DrawTask() {
  const GT_PARAM& p = *param;
  const int sheetNo = p.imageSet - kFirstSheet;
  if (p.pattern < 0 || sheetNo < 0 || sheetNo >= kSheetCount) return;
  if (p.pattern >= std::ssize(applet->patternSet[sheetNo])) return;
  const std::span<const int8_t> cuts(applet->patternSet[sheetNo][p.pattern],
                                     applet->patternSize[sheetNo][p.pattern]);

  const int x = p.pixelX() - applet->viewLeft() - kViewMargin;
  const int y = toPixels(p.y + p.drawOffY) - applet->viewTop();
  for (const int8_t cut : cuts) applet->Draw(applet->cutSet[sheetNo][cut], x, y, p.dir);
}

void GENERAL_TASK::DrawTask(GENERAL_TASK* task) { task->DrawTask(); }
