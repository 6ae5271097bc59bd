/*
 * Turns handset drawing calls into engine nodes and hands them to the render queue, which draws
 * them later. On the way, coordinates change from y down to y up, and those for the overlay are
 * enlarged too. Two values last from call to call: the current colour, copied into a label or the
 * clear colour when that is set up, and the flag for a bound back buffer, which sends picture
 * blits straight into the buffer. Colour and destination therefore have to be set before the calls
 * they are meant for.
 */
#include "handset/display_wrapper.h"

#include "applib/graphics.h"
#include "applib/sprite_2d.h"
#include "handset/dib_wrapper.h"
#include "handset/render_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/render_target.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/shape.h"
#include "platform/engine/sprite.h"

using engine::isDrawing;
using engine::kAnchorTopLeft;
using engine::Vec2;
using tamo_lib::Lib_2DSprite;
using Queue = tamo_lib::Lib_Render_Manager;

namespace {

constexpr int kOpaque = 255;

COLOR_WORD push_rgb = kColorBlack;
/// A back buffer is bound.
bool render_mode = false;

// Red sits at bit 8, green at 16 and blue at 24, and the low byte is ignored: 0x0000ff00 gives
// pure red.
engine::Color toColor(COLOR_WORD word, int alpha = kOpaque) {
  const auto channel = [word](int shift) { return static_cast<float>(word >> shift & 0xff) / 255; };
  return {channel(8), channel(16), channel(24), static_cast<float>(alpha) / kOpaque};
}

Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The top edge, y 0, becomes 240 and the bottom edge becomes 0.
Vec2 screenPoint(int x, int y) { return point(x, kScreenSize - y); }

// The same flip at three times the size: (10, 20) becomes (30, 660).
Vec2 overlayPoint(int x, int y) {
  return point(x * Queue::kZoom, (kScreenSize - y) * Queue::kZoom);
}

engine::Rect area(Vec2 corner, int w, int h) {
  return {corner.x, corner.y, static_cast<float>(w), static_cast<float>(h)};
}

void enqueue(std::shared_ptr<engine::Node> object, Queue::Kind kind) {
  Queue::getInstance()->setObject(std::move(object), kind);
}

/// `source` is a texture or the bytes of a PNG.
void queueBlit(const auto& source, int x, int y, engine::Rect from, bool flipX, bool flipY) {
  Lib_2DSprite wrapper;
  wrapper.SetTexture2D(source, screenPoint(x, y), kAnchorTopLeft, from, flipX, flipY, false);
  enqueue(std::move(wrapper.sprite), Queue::kSprite);
}

void blit(const auto& source, int x, int y, engine::Rect from, bool flipX, bool flipY) {
  if (render_mode) {
    // Here y is not turned over: 10 stays 10, where a queued blit would get 230.
    Lib_2DSprite().RenderTexture2D(source, point(x, y), kAnchorTopLeft, from, false);
  } else {
    queueBlit(source, x, y, from, flipX, flipY);
  }
}

/// Back buffers are wider than the screen, so only queued blits can be beside it.
bool isBesideScreen(int x, int w) { return !render_mode && (x >= kScreenSize || x + w <= 0); }

std::shared_ptr<engine::Shape> makeFill(_AEERect rect, engine::Color color) {
  return tamo_lib::Lib_Graphics::setFillRectRender(
      area(screenPoint(rect.x, rect.y), rect.dx, rect.dy), color);
}

// A box 16 high gives a font size of 48. The colour is fixed here, so a later change does not
// touch a label already made.
std::shared_ptr<engine::Label> makeLabel(std::string_view text, int x, int y, int h, Vec2 anchor) {
  auto label = std::make_shared<engine::Label>(std::string(text), "arial",
                                               static_cast<float>(h * Queue::kZoom));
  label->setColor(toColor(push_rgb));
  label->setAnchor(anchor);
  label->setPosition(overlayPoint(x, y));
  return label;
}

}  // namespace

void IDISPLAY_WRapper::_IDISPLAY_SetColor(_IDisplay*, int /*mode*/, COLOR_WORD color) {
  push_rgb = color;
}

void IDISPLAY_WRapper::_IDISPLAY_ClearScreen(_IDisplay*) {
  Queue::getInstance()->clearColor = toColor(push_rgb);
}

// Only notes whether a target is bound; beginning and ending it is not done here. Until null is
// passed, picture blits keep bypassing the queue.
void IDISPLAY_WRapper::_IDISPLAY_SetDestination(_IDisplay*, const engine::RenderTarget* target) {
  render_mode = target != nullptr;
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt_TexCache(_IDisplay*, int x, int y, int w, int h,
                                                 const _IDIB* picture, int sx, int sy, int) {
  // A blit 16 wide is dropped at x -16 but kept at -15, where one column still shows. Only the
  // sides are tested, not the top and bottom.
  if (!isDrawing() || isBesideScreen(x, w)) return;
  blit(picture->texture, x, y, area(point(sx, sy), w, h), picture->flipX, picture->flipY);
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt(_IDisplay*, int x, int y, int w, int h,
                                        const _IDIB* picture, int sx, int sy, int) {
  if (!isDrawing() || isBesideScreen(x, w)) return;
  blit(picture->pngData, x, y, area(point(sx, sy), w, h), picture->flipX, picture->flipY);
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt2(_IDisplay*, int x, int y, int w, int h,
                                         const TexturePtr& buffer, int sx, int sy, int) {
  if (isDrawing()) blit(buffer, x, y, area(point(sx, sy), w, h), false, false);
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt3(_IDisplay*, int x, int y, int w, int h,
                                         const TexturePtr& buffer, int sx, int sy, int) {
  // Fills put into a buffer went through screenPoint, which turns y over, while blits into it did
  // not. The vertical flip here makes up for the former.
  if (isDrawing()) queueBlit(buffer, x, y, area(point(sx, sy), w, h), false, true);
}

void IDISPLAY_WRapper::_IDISPLAY_BitBlt_High(const std::string& path, int x, int y) {
  if (!isDrawing()) return;
  auto sprite = engine::Sprite::fromFile(path);
  // A file that does not load queues nothing.
  if (!sprite) return;
  sprite->setAnchor(kAnchorTopLeft);
  sprite->setPosition(overlayPoint(x, y));
  enqueue(std::move(sprite), Queue::kOverlaySprite);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawRect(_IDisplay* display, _AEERect rect, COLOR_WORD frame,
                                          COLOR_WORD fill, uint32_t mode) {
  // Any mode but kRectFill takes the frame colour.
  _IDISPLAY_DrawRectAlpha(display, rect, 0, mode == kRectFill ? fill : frame, kOpaque);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawRectAlpha(_IDisplay*, _AEERect rect, COLOR_WORD,
                                               COLOR_WORD color, int alpha, uint32_t) {
  if (isDrawing()) enqueue(makeFill(rect, toColor(color, alpha)), Queue::kFill);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawRectTest(_IDisplay*, _AEERect rect, COLOR_WORD frame,
                                              COLOR_WORD fill, uint32_t mode) {
  // Drawn now and not queued, so the target must have been begun and not yet ended.
  if (isDrawing()) makeFill(rect, toColor(mode == kRectFill ? fill : frame))->draw();
}

void IDISPLAY_WRapper::_IDISPLAY_DrawText(std::string_view text, int x, int y, int /*w*/, int h,
                                          Vec2 anchor) {
  // The width never reaches the label, so it does not limit a long text.
  if (isDrawing()) enqueue(makeLabel(text, x, y, h, anchor), Queue::kLabel);
}

void IDISPLAY_WRapper::_IDISPLAY_DrawClipText(std::string_view text, int x, int y, int /*w*/, int h,
                                              Vec2 anchor, int clipX, int /*clipY*/, int clipW,
                                              int clipH) {
  if (!isDrawing() || clipW <= 0 || clipH <= 0) return;
  auto box = std::make_shared<engine::RenderTarget>(clipW * Queue::kZoom, clipH * Queue::kZoom);
  box->setAnchor(kAnchorTopLeft);
  // This y puts the box's top edge `clipH` above the bottom of the screen: for 20 it is (240 -
  // 220) * 3 = 60, the box's own height. With the bottom at 0, heights inside the box equal those
  // on the overlay, so makeLabel's usual position fits. Moving the box up would shift the text
  // with it.
  box->setPosition(overlayPoint(clipX, kScreenSize - clipH));
  // The text is drawn into the box at once, and what reaches past the edges is cut off. The queue
  // then gets only the finished box.
  box->begin();
  makeLabel(text, x, y, h, anchor)->draw();
  box->end();
  enqueue(std::move(box), Queue::kClippedLabel);
}
