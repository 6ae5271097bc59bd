/*
 * Keeps a fixed pool of actors and runs them through a frame. Entry takes a record from the free
 * list and appends it to its group's list; Delete moves it back. Kill only raises flags, and the
 * actor's next step does the deleting, so the lists stay whole while they are walked. In a frame
 * Caller steps the groups in order, the request methods gather attackers, targets and state
 * changes, ActChange applies those changes, and DrawCaller sorts and draws. ClearLists must run
 * before the next gathering, since ActChange leaves its requests queued.
 */
#include "actors/core/gt_manager.h"

#include <algorithm>

#include "applet/core/applet.h"

namespace {

bool isLive(const GENERAL_TASK* task) { return task && (task->flags & TaskFlag::kLive); }

int changeFlags(GENERAL_TASK* task, int bits, bool set) {
  if (!isLive(task)) return 0;
  task->flags = set ? task->flags | bits : task->flags & ~bits;
  return 1;
}

// The others show nothing until their own first step has put them in place.
bool showsAtOnce(int group, int chara) {
  return group != Group::kCompanion && chara < Chara::kCount && chara != Chara::kLaserLeft &&
         chara != Chara::kLaserRight && chara != Chara::kItem1 && chara != Chara::kItem2;
}

void clearSpawnMarks(MAP_DATA& map) {
  for (auto* lists : {&map.enemyList, &map.itemList}) {
    for (auto& list : *lists) {
      for (MAP_ENTRY& entry : list.entries) entry.flag = 0;
    }
  }
  for (auto& list : map.exList) {
    for (MAP_EX_ENTRY& entry : list.entries) entry.state = 0;
  }
}

}  // namespace

// ---- Making and freeing -------------------------------------------------------------------------

int GT_MANAGER::Initialize(int poolSize, int groups, int /*spare*/) {
  applet_ = APPLET::GetAPP();
  // Emptying comes before the size check, so a refused call leaves groupCount_ at 0 and Entry then
  // answers null.
  Finalize();
  if (poolSize > kPoolSize || groups > Group::kCount) return 0;

  poolSize_ = poolSize;
  groupCount_ = groups;
  // Pushing from the last record down makes the lowest come out first: a pool of 3 pushes 2, 1, 0
  // and leaves the chain 0, 1, 2, null.
  for (int i = poolSize - 1; i >= 0; --i) {
    records_[i].next = freeHead_;
    freeHead_ = &records_[i];
  }
  // Needs poolSize_ already set; with 0 the frame lists would drop whatever is added.
  CreateStrageArea();
  return 1;
}

void GT_MANAGER::Finalize() {
  ReleaseStrageArea();
  for (GENERAL_TASK& record : records_) record.ReleaseParam();
  groups_ = {};
  freeHead_ = nullptr;
  live_ = poolSize_ = groupCount_ = 0;
}

// Each of the frame's lists gets room for the whole pool.
void GT_MANAGER::CreateStrageArea() {
  ClearLists();
  attackers_.capacity = beings_.capacity = drawList_.capacity = requests_.capacity = poolSize_;
}

void GT_MANAGER::ReleaseStrageArea() {
  attackers_ = beings_ = {};
  drawList_ = {};
  requests_ = {};
}

GENERAL_TASK* GT_MANAGER::Entry(int group, GENERAL_TASK* parent) {
  // The pool stops one short of full: with 128 records, the 127th actor is accepted and the next
  // refused. One record therefore stays free, and freeHead_ needs no null check below.
  if (group < 0 || group >= groupCount_ || live_ >= poolSize_ - 1) return nullptr;

  GENERAL_TASK* task = freeHead_;
  freeHead_ = task->next;

  GroupList& list = groups_[group];
  task->prev = list.tail;
  task->next = nullptr;
  (list.tail ? list.tail->next : list.head) = task;
  list.tail = task;
  ++list.size;
  ++live_;

  // Record and parameter block are paired by index, so records_[5] uses params_[5]. The other
  // overloads write through task->param and rely on this.
  task->CreateParam(params_[task - records_.data()]);
  task->flags = TaskFlag::kLive;
  task->group = group;
  task->applet = applet_;
  task->parent = parent;
  return task;
}

GENERAL_TASK* GT_MANAGER::Entry(int group, GENERAL_TASK* parent, StateFunc stateFunc,
                                DrawProc drawProc) {
  GENERAL_TASK* task = Entry(group, parent);
  if (!task) return nullptr;
  task->changeState(stateFunc);
  task->drawProc = drawProc;
  return task;
}

GENERAL_TASK* GT_MANAGER::Entry(int group, int chara, int x, int y, int imageSet, int anim,
                                int kind, int stateBits) {
  GENERAL_TASK* task = Entry(group, nullptr);
  if (!task) return nullptr;
  task->SetFunc(kind);

  GT_PARAM& p = *task->param;
  p.chara = chara;
  p.imageSet = imageSet;
  p.x = p.oldX = px(x);
  p.y = p.oldY = px(y);
  p.restartAnim(anim);
  p.stateBits = stateBits;
  p.spawnLink = kNoLink;
  p.hitWeapon = Weapon::kNone;
  p.pattern = -1;
  // Comes last because it needs the chara, position and animation set above.
  if (showsAtOnce(group, chara)) task->ActionInitSub();
  return task;
}

int GT_MANAGER::Delete(GENERAL_TASK* task) {
  if (!isLive(task)) return 0;

  GroupList& list = groups_[task->group];
  (task->prev ? task->prev->next : list.head) = task->next;
  (task->next ? task->next->prev : list.tail) = task->prev;
  --list.size;
  --live_;

  task->ReleaseParam();
  task->prev = nullptr;
  // Freed records go to the front, so the next Entry reuses this one, and a plain pointer kept to
  // the old actor would then point at the new one.
  task->next = freeHead_;
  freeHead_ = task;
  return 1;
}

void GT_MANAGER::AllDelete(int group) {
  if (group < 0 || group >= groupCount_) return;
  // Each Delete moves the head on; an empty group passes null, which answers 0 and ends the loop.
  while (Delete(groups_[group].head)) {
  }
}

void GT_MANAGER::AllDelete() {
  if (applet_) clearSpawnMarks(*applet_);
  for (int group = 0; group < groupCount_; ++group) AllDelete(group);
}

void GT_MANAGER::AllDeleteExcept() {
  // A forEach visitor may set flags but must not call Delete: the walk reads next after the visit,
  // and by then Delete has pointed it into the free list.
  forEach([](GENERAL_TASK& task) {
    if (task.param->keep != 1) task.markForRemoval();
  });
}

// ---- Flags --------------------------------------------------------------------------------------

int GT_MANAGER::Kill(GENERAL_TASK* task) {
  // The record stays linked and counted in live_ until its next step, but DrawRequest skips it at
  // once. Killing twice is harmless and answers 1 both times.
  return changeFlags(task, TaskFlag::kDelete | TaskFlag::kKilled, true);
}

int GT_MANAGER::UnActive(GENERAL_TASK* task) {
  return changeFlags(task, TaskFlag::kInactive, true);
}

int GT_MANAGER::Active(GENERAL_TASK* task) { return changeFlags(task, TaskFlag::kInactive, false); }

void GT_MANAGER::AllKill(int group) {
  forEach([&](GENERAL_TASK& task) {
    if (task.group == group) Kill(&task);
  });
}

void GT_MANAGER::AllKill() {
  forEach([&](GENERAL_TASK& task) { Kill(&task); });
}

void GT_MANAGER::AllFuncKill(StateFunc stateFunc) {
  forEach([&](GENERAL_TASK& task) {
    if (task.stateFunc == stateFunc) Kill(&task);
  });
}

// Reaches the actor and its direct children, not the children's children.
void GT_MANAGER::AllUnActive(GENERAL_TASK* task) {
  if (!UnActive(task)) return;
  forEach([&](GENERAL_TASK& other) {
    if (other.parent == task) UnActive(&other);
  });
}

void GT_MANAGER::AllActive(GENERAL_TASK* task) {
  if (!Active(task)) return;
  forEach([&](GENERAL_TASK& other) {
    if (other.parent == task) Active(&other);
  });
}

void GT_MANAGER::StateChange(int bits, bool set, int group) {
  StateChange(bits, set, group, group);
}

void GT_MANAGER::StateChange(int bits, bool set) { StateChange(bits, set, 0, Group::kCount - 1); }

void GT_MANAGER::StateChange(int bits, bool set, int first, int last) {
  forEach([&](GENERAL_TASK& task) {
    const bool chosen = task.group >= first && task.group <= last;
    if (chosen && !(task.flags & TaskFlag::kProtected)) changeFlags(&task, bits, set);
  });
}

// ---- One frame ----------------------------------------------------------------------------------

void GT_MANAGER::ClearLists() {
  attackers_.count = beings_.count = drawList_.count = requests_.count = 0;
}

int GT_MANAGER::Caller() {
  for (const GroupList& list : groups_) {
    for (GENERAL_TASK* task = list.head; task;) task = step(*task, true);
  }
  return 1;
}

int GT_MANAGER::Caller(int first, int last) {
  for (int group = first; group <= last; ++group) {
    for (GENERAL_TASK* task = groups_[group].head; task;) task = step(*task, false);
  }
  return 1;
}

// Answers the actor to step next. That may be one that this actor has only just made.
GENERAL_TASK* GT_MANAGER::step(GENERAL_TASK& task, bool newFrame) {
  const ActorRef self = &task;
  // Read before anything can free the actor, because Delete turns task.next into a free-list link.
  // Both are held as ActorRef since Ctrl may free this actor or its neighbour.
  const ActorRef successor = task.next;
  if (task.flags & TaskFlag::kDelete) {
    Delete(&task);
    return successor;
  }
  if (task.flags & TaskFlag::kInactive) return successor;

  GT_PARAM& p = *task.param;
  if (newFrame) {
    p.oldX = p.x;
    p.oldY = p.y;
  }
  const uint16_t result = task.Ctrl();
  // The actor was freed during its own Ctrl, so its flags, counter and next must not be touched.
  if (!self) return successor;

  task.flags |= result;
  // Cleared after Ctrl, so the state function gets one step in which to see the hit.
  if (newFrame) p.hitWeapon = Weapon::kNone;
  --task.counter;
  return task.next;
}

void GT_MANAGER::AttackRequest(GENERAL_TASK* task) {
  if (isLive(task) && (task->param->eventBits & EventBit::kHurts)) attackers_.add(task);
}

void GT_MANAGER::BeingRequest(GENERAL_TASK* task) {
  if (!isLive(task) || !(task->param->eventBits & EventBit::kHittable)) return;
  if (!task->ScreenOutHitCheck()) beings_.add(task);
}

void GT_MANAGER::ActRequest(GENERAL_TASK* task, StateFunc stateFunc, int anim) {
  requests_.add({task, stateFunc, anim});
}

// Requests run in the order queued, so the last one for an actor decides its state. Actors that
// have gone since are skipped.
void GT_MANAGER::ActChange() {
  for (const auto& [task, stateFunc, anim] : requests_) {
    if (!task) continue;
    task->changeState(stateFunc);
    task->param->restartAnim(anim);
    task->ActionSub();
  }
}

void GT_MANAGER::DrawCaller() { DrawCaller(0, Group::kCount - 1); }

void GT_MANAGER::DrawCaller(int group) { DrawCaller(group, group); }

void GT_MANAGER::DrawCaller(int first, int last) {
  for (int group = first; group <= last; ++group) DrawRequest(group);
  DrawSort();
  for (GENERAL_TASK* task : drawList_) {
    if (task->drawProc) task->drawProc(task);
  }
  // Emptied here so that a second DrawCaller in the same frame does not draw the first one's
  // actors again.
  drawList_.count = 0;
}

void GT_MANAGER::DrawRequest(int group) {
  for (GENERAL_TASK* task = groups_[group].head; task; task = task->next) {
    // kInactive is not tested: a paused actor stops stepping but is still drawn.
    const bool hidden = (task->flags & (TaskFlag::kDelete | TaskFlag::kHidden)) ||
                        (task->param->invBits & InvBit::kBlinkedOff);
    if (!hidden && task->drawPri >= 0) drawList_.add(task);
  }
}

// An insertion sort: it keeps equal priorities in stepping order, and needs no buffer.
void GT_MANAGER::DrawSort() {
  for (auto task = drawList_.begin(); task != drawList_.end(); ++task) {
    // Finds the spot after the last equal or lower priority. For 2, 1, 2 the 1 rotates to the
    // front, and the final 2 finds its place is where it stands, so it stays behind the first 2.
    // Higher priorities are drawn later.
    const auto place = std::ranges::upper_bound(drawList_.begin(), task, (*task)->drawPri, {},
                                                &GENERAL_TASK::drawPri);
    std::rotate(place, task, task + 1);
  }
}
