#pragma once

#include <array>
#include <cstdint>

#include "actors/core/general_task.h"

/// The actor pool: it owns every actor, steps them, lets them collide and draws them.
///
/// It holds nothing on the heap, and its records point only at each other. So a copy is a snapshot:
/// useless where it lies, but whole again once assigned back to the pool it was taken from.
class GT_MANAGER {
 public:
  static constexpr int kPoolSize = 128;

  // gt_manager.cpp: making and freeing. Entry answers null when it refuses.
  int Initialize(int poolSize, int groups, int spare);
  /// Frees every actor, and refuses new ones until the next Initialize.
  void Finalize();
  GENERAL_TASK* Entry(int group, GENERAL_TASK* parent);
  GENERAL_TASK* Entry(int group, GENERAL_TASK* parent, StateFunc stateFunc, DrawProc drawProc);
  /// x and y are world pixels.
  GENERAL_TASK* Entry(int group, int chara, int x, int y, int imageSet, int anim, int kind,
                      int stateBits);
  int Delete(GENERAL_TASK* task);
  void AllDelete(int group);
  /// Empties the pool and lets everything placed in the stage appear again.
  void AllDelete();
  /// Marks for removal every actor without `keep`.
  void AllDeleteExcept();

  // gt_manager.cpp: flags
  int Kill(GENERAL_TASK* task);
  int UnActive(GENERAL_TASK* task);
  int Active(GENERAL_TASK* task);
  void AllKill(int group);
  void AllKill();
  void AllFuncKill(StateFunc stateFunc);
  void AllUnActive(GENERAL_TASK* task);
  void AllActive(GENERAL_TASK* task);
  void StateChange(int bits, bool set, int group);
  void StateChange(int bits, bool set);
  void StateChange(int bits, bool set, int first, int last);

  // gt_manager.cpp: one frame
  void ClearLists();
  int Caller();
  /// Only these groups, and the actors keep their old positions and hit marks.
  int Caller(int first, int last);
  void AttackRequest(GENERAL_TASK* task);
  void BeingRequest(GENERAL_TASK* task);
  /// Queues a change of state for ActChange, which follows the collision pass.
  void ActRequest(GENERAL_TASK* task, StateFunc stateFunc, int anim);
  void ActChange();
  void DrawCaller();
  void DrawCaller(int group);
  void DrawCaller(int first, int last);

  // collision.cpp
  void HitCheck();
  void HitCheckHARI();

  // bosses/boss.cpp
  void BossKnockDown();

  /// The oldest actor of a group; the rest follow through `next`.
  GENERAL_TASK* first(int group) const { return groups_[group].head; }
  int liveCount() const { return live_; }
  int liveCount(int group) const { return groups_[group].size; }
  /// Calls `visit` with every live actor, in stepping order.
  template <typename Visitor>
  void forEach(Visitor visit) const {
    for (const GroupList& list : groups_) {
      for (GENERAL_TASK* task = list.head; task; task = task->next) visit(*task);
    }
  }
  /// A blank block that stands in for an actor who is not there.
  GT_PARAM& standIn() { return standIn_ = {}; }

 private:
  struct GroupList {
    GENERAL_TASK* head = nullptr;
    GENERAL_TASK* tail = nullptr;
    int16_t size = 0;
  };

  struct StateRequest {
    ActorRef task;
    StateFunc stateFunc;
    int32_t anim;
  };

  /// A list that lasts one frame. It drops what does not fit.
  template <typename T>
  struct FrameList {
    std::array<T, kPoolSize> items{};
    int16_t count = 0;
    int16_t capacity = 0;

    void add(const T& item) {
      if (count < capacity) items[count++] = item;
    }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
  };

  void CreateStrageArea();
  void ReleaseStrageArea();
  GENERAL_TASK* step(GENERAL_TASK& task, bool newFrame);
  void DrawRequest(int group);
  void DrawSort();

  APPLET* applet_ = nullptr;
  std::array<GENERAL_TASK, kPoolSize> records_{};
  std::array<GT_PARAM, kPoolSize> params_{};
  GT_PARAM standIn_;
  std::array<GroupList, Group::kCount> groups_{};
  GENERAL_TASK* freeHead_ = nullptr;
  int16_t groupCount_ = 0;
  int16_t poolSize_ = 0;
  int16_t live_ = 0;
  FrameList<ActorRef> attackers_, beings_;
  FrameList<GENERAL_TASK*> drawList_;
  FrameList<StateRequest> requests_;
};
