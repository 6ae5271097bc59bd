// The game as one object. Its state is in game_state.h; its functions are listed here, under the
// file that defines them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "actors/core/loaded_tables.h"
#include "applet/core/game_state.h"
#include "applib/keys.h"
#include "applib/task_manager.h"
#include "data/resources.h"
#include "handset/dib_manager.h"
#include "handset/display.h"
#include "handset/file_manager.h"

class AchievementResync;
class VirtualPad;
namespace tamo_lib {
class Lib_2DSprite;
class Lib_Graphics;
}  // namespace tamo_lib

inline constexpr _AEERect kWholeScreen = makeRect(0, 0, kScreenSize, kScreenSize);
/// Frames a second on the menus and other screens outside play.
inline constexpr int kMenuFps = 12;

// Where a text in the bitmap font sits, relative to its x.
namespace FontAlign {
enum Number { kLeft, kCentre, kRight };
}  // namespace FontAlign

// A chip's cut, and where on the screen it goes.
struct _MAP_CONV {
  _C_CONV cut;
  int16_t x, y;
};

// Colours loaded once at start-up.
struct PaletteSet {
  Palette fontPalRed{};
  Palette fontPalBlue{};
  Palette fontPalGreen{};
  std::array<Palette, 9> heroWeaponPalSet{};
  std::array<Palette, 9> iconWeaponPalSet{};
};

class APPLET : public tamo_lib::Lib_TaskManager::TaskObject,
               private _AEEApplet,
               public GameState,
               public PaletteSet,
               public LoadedTables {
 public:
  std::unique_ptr<tamo_lib::Lib_2DSprite> padBackground;
  std::unique_ptr<VirtualPad> pad;
  std::unique_ptr<tamo_lib::Lib_2DSprite> titleSprite;
  std::shared_ptr<tamo_lib::Lib_Graphics> coverObject;  // fades the maker's logo out
  std::shared_ptr<AchievementResync> achievementResync;
  DISPLAY display;
  GRAPHICS graphics;
  FILE_MANAGER fileManager;
  DIB_MANAGER dibManager;
  int16_t screenX = 0;  // the origin that the drawing functions add
  int16_t screenY = 0;
  int32_t fpsRate = 0;
  bool stageErrorReported = false;

  // The hero's and the boss's parameters. While there is none, a blank block stands in.
  GT_PARAM& hero() { return playerTask ? *playerTask->param : gtManager.standIn(); }
  GT_PARAM& boss() { return bossTask ? *bossTask->param : gtManager.standIn(); }
  bool heroIn(StateFunc stateFunc) const {
    return playerTask && playerTask->stateFunc == stateFunc;
  }
  bool heroDying() const { return heroIn(state<&GENERAL_TASK::GTS_P_Die>); }
  void changeHeroState(StateFunc stateFunc) {
    if (playerTask) playerTask->changeState(stateFunc);
  }

  // ==== core/ ===================================================================================

  // applet.cpp
  APPLET();
  ~APPLET() override;
  static APPLET* GetAPP();
  void init() override;
  void update() override;
  void exit() override {}
  static int Initialize(APPLET* applet);
  int CreateInterface();
  static void AppMain(APPLET* applet);
  void KeyCheck(int index, unsigned mask);
  void KeyReset();
  void FuncInit();
  void SystemFree();
  static void ReturnTask(APPLET*) {}
  void SetFPSRate(int rate) { fpsRate = rate; }
  void applyGameSpeed();  // the frame rate of play, from the save record
  void playSound(int sound) { media.se_play(sound, 0); }
  void emptyActorPool();
  void stepActors();  // without collisions
  void WaitInit();
  void WaitCtrl();
  void WaitDraw();

  // soft_keys.cpp
  void disableSoftKeys();
  void enablePlaySoftKeys();
  void SLST_None();
  void SLST_Back();
  void SLST_Menu();
  void SLST_Exit();
  void SLST_V_Buster();
  void SLST_ExitYes();
  void SRST_None();
  void SRST_Back();
  void SRST_ExitNo();
  void SRST_Weapon();
  void SLDT_None();
  void SLDT_Exit();
  void SLDT_Back();
  void SLDT_Menu();
  void SLDT_V_Buster();
  void SLDT_ExitYes();
  void SRDT_None();
  void SRDT_ExitNo();
  void SRDT_Back();
  void SRDT_Weapon();
  void SoftKeyDraw(const char* text, _AEERect box);

  // save_record.cpp
  int LoadDataBase();
  int SaveDataBase();
  void SaveHiScore();
  void saveStageClear();  // marks stageNo cleared, and saves that with the tanks held

  // state_reset.cpp
  void GameInitSet();
  void InitVoltData();
  void InitVoltDataAll();
  void WeaponInit();
  void ObjectInit();
  void restoreTakenItems();

  // drawing.cpp
  void Draw(int x, int y, const _C_CONV& cut);
  void Draw(const _C_CONV& cut, int x, int y, int flags);
  void Draw(int x, int y, const _C_CONV& cut, int unused);  // without the origin
  void Draw(int x, int y, const _C_CONV& cut, int flags, const uint32_t* palette);
  void Draw(int x, int y, int flags, const _C_CONV& cut);  // mirrors it where it stands
  void Draw(int x, int y, int sx, int sy, int w, int h, int slot, int entry);
  void DrawHorizonCenter(int y, const _C_CONV& cut);
  void DrawScreenCenter(const _C_CONV& cut);
  void DrawBackBufUpdate(int from, int to);
  void DrawBackBuf(int x, int y, int buffer, _AEERect source);
  void DrawBackBuf2(int x, int y, int buffer, _AEERect source);
  void Fill(_AEERect rect, uint32_t colour);
  void Fill(int x, int y, int w, int h, uint32_t colour);
  void FillTest(int x, int y, int w, int h, uint32_t colour);  // into the bound back buffer
  void Frame(int x, int y, int w, int h, uint32_t colour);
  void Frame(_AEERect rect, uint32_t colour) { Frame(rect.x, rect.y, rect.dx, rect.dy, colour); }
  void FillAlpha(_AEERect rect, uint32_t colour, int alpha);
  void FillAlpha(int x, int y, int w, int h, uint32_t colour, int alpha);
  void fillScreen(uint32_t colour) { Fill(0, 0, kScreenSize, kScreenSize, colour); }
  void DrawScreenMask();
  void ChangePalette(int slot, const uint32_t* palette);

  // text.cpp
  void DrawText(const char* text, DISPLAY::FONT_KIND kind, uint32_t colour, _AEERect box,
                DISPLAY::ALIGN align);
  void DrawText(const char* text, int x, int y, int w, int h, DISPLAY::FONT_KIND kind,
                uint32_t colour, DISPLAY::ALIGN align);
  void DrawClipText(const char* text, int x, int y, int w, int h, DISPLAY::FONT_KIND kind,
                    uint32_t colour, DISPLAY::ALIGN align, int cx, int cy, int cw, int ch);
  void DrawImageFont(std::string_view text, int x, int y, int align,
                     const uint32_t* palette = nullptr);
  int DrawTextSP(const char* text, int x, int y, uint32_t colour, int count);
  int DrawTextSPString(std::string_view text, int x, int y, uint32_t colour, int count);

  // ==== stage/ ==================================================================================

  // stage_file.cpp
  int LoadStageData();
  void ReleaseMapData();

  // map_queries.cpp. A query that finds a cell leaves it in queryCol and queryRow.
  int GetStartYPos() const { return startRowY; }
  int GetBlockNo(int x, int y);
  int GetCeilingBlockNo(int x, int y);
  int GetOrderNo(int x, int y);
  void GetBlockPos(int x, int y) { GetBlockNo(x, y); }
  int OtoB(int order);
  int viewOrder() { return GetOrderNo(viewLeft() + 1, viewTop()); }
  int viewBlock() { return GetCeilingBlockNo(viewLeft() + 1, viewTop()); }
  int heroOrder();
  // Here dx and dy hold the right and bottom edges. Rectangles that only touch do not overlap.
  static bool CollisionCheck(_AEERect a, _AEERect b) {
    return b.x < a.dx && a.x < b.dx && b.y < a.dy && a.y < b.dy;
  }
  void Map_MS_LiftChange(int dir);
  void Map_G5_WaterChipClear();
  void Map_G3_WaterChipClear();

  // map_renderer.cpp
  void StageDrawInit();
  void DrawBlockInit();
  void DrawBlock(int keep);
  void DrawBlockP(int keep);
  void DrawBlock_H(int down, int keep);
  void DrawBlockP_H(int down, int keep);
  void updateMapLayers();  // both kinds of layer, without showing either
  void MapScrollMove_H();
  void UpDataBlockInit();
  void UpDataBlockInitC();
  void DrawImage_BackGround();
  void DrawImage_MainScreen();
  void DrawBlock_G6_PalAni(int type, int mode);

  // palettes.cpp
  void SetPalette(int slot, int palette);
  void SetPaletteEx(int slot, int palette);  // and the mirrored copy in slot + 1
  void SetPalette2(int slot, int palette);   // reloads a palette that is already held
  void SetPaletteEx2(int slot, int palette);
  void SetEnemyPalette();
  void LoadCursorFontPalette();
  void LoadWeaponPalette();
  void StagePalChange(int layer);
  void StagePalAni();
  void StagePalChangeBomBlock();
  void Map_CS_WarpScreenPalChange();
  void Map_CS_ScreenPalChange();

  // screen_effects.cpp
  void Map_QS_FadeCheck();
  void Map_QS_StageFade();
  void Map_G6_StageBlack();
  void SetFlash(uint32_t colour, int alpha);
  void DrawFlash();
  void Map_G6_ClearEvent();

  // star_field.cpp
  /// The band of stars behind a title, or those that fill the last boss's room; plain, or the
  /// secret look; laid out from the stage's corner, or from the block that the view is in.
  enum StarSet : int { kBandStars, kRoomStars };
  enum StarLook : int { kPlainStars, kSecretStars };
  enum StarPlace : int { kFromStageCorner, kFromViewBlock };
  void StarBackDrawInit(int set, int variant, int relative);

  // camera.cpp
  void MapScrollMove_W();
  int BackScrollLimitCorrection(bool apply);
  int BackScrollMiddleCorrection();
  bool BackScrollMiddleMoveSet(int column);
  bool BackScrollMiddleStopSet(int column);
  void WMiddleScroll();
  void Map_AutoScroll_C();
  void Map_G1_ScrollStop();
  bool Map_G2_ScrollStop();

  // screen_flip.cpp
  void SetScroolH();
  void MapUDScrollCheck();
  void MoveScroolH();
  bool ShotDie() const { return udScrollFlag != Flip::kNone || playerDead; }

  // spawner.cpp
  void MapObjCreate();
  void MapEnemyCreateR();
  void MapEnemyCreateL();
  void MapEnemyCreateS();
  void MapItemCreateR();
  void MapItemCreateL();
  void MapItemCreateS();
  void MapObjCreateEx();
  void EneExCreate(int list, int entry, int chara);

  // doors.cpp
  int DoorCheck();
  int Map_G_DoorCheck();
  void Door_Open();
  void DoorProcessingSet();
  void DoorProOpenSet();
  void DoorProOpen_All();
  void DoorProOpen_H();
  void DoorProOpenSet_End();
  void DoorProClauseSet();
  void DoorProClause_All();
  void DoorProClause_H();
  void DoorProClauseSet_End();
  void DoorProClauseEnd();
  void DoorChipCloseSet();

  // boss_rooms.cpp
  void BossFloorCheck();
  void Map_G1_BossStartCheck();
  void Map_G2_BossFloorCheck();
  void Map_G2_BossStartCheck();
  void Map_G3_BossStartCheck();
  void Map_G4_BossFloorCheck();
  void Map_G4_BossStartCheck();
  void Map_G6_BossStartCheck();
  void VsBossStart();
  void Map_G_VsBossStart();
  void Map_G5_VsBossStart();
  void Map_G6_VsBossStart();
  void LifeDrawCharge();
  void createBoss(int chara, int x, int y, int dir);  // with full life, as bossTask

  // teleporter_room.cpp
  void Map_G5_Warp_Cleate();
  void Map_G5_Warp_Check();
  void Map_G5_VsBossStartInit(int padsLeft);
  void Map_G5_Warp_BossDown();
  void Map_G5_Warp_End();
  void Map_G5_BossCleate();

  // ==== screens/ ================================================================================
  // A screen's xxxBack is what it does as the back key takes it to backTask (soft_keys.cpp).

  // play.cpp
  void GameMainInit();
  void GameMainCtrl();
  void GameMainDraw();
  void GameMainCkpt();

  // boss_intro.cpp
  void GameStartInit();
  void GameStartCtrl();
  void GameStartDraw();

  // ready.cpp
  void StartReadyInit();
  void ReadyInit();
  void StartReadyCtrl();
  void StartReadyDraw();
  void StartReadyCkpt();
  void StartReadyEnd();

  // gauges.cpp. Values are in ticks; row is a row of GageColor.
  void VoltboyLifeGuageCreate(int x, int y, int value, int row);
  void VoltboyLifeGuageDraw();
  void BossLifeGuageCreate(int x, int y, int value, int row);
  void BossLifeGuageDraw();
  void WeaponGuageCreate(int x, int y, int value, int row);
  void WeaponGuageDraw(int x, int y, int row);
  void GaugeDrawWS(int x, int y, int value, int row);

  // furniture.cpp
  void ClearScreen();
  void WindowDraw(int rows, int y, bool shadow, int palette);
  void BossPauseOBI(int x, int y, int w, int h);
  void WEPRect(int x, int y, int w, int h);
  void DrawBuilding(int height, int offset, int bottom);
  void DrawChip(const _MAP_CONV* chip) { Draw(chip->x, chip->y, chip->cut); }
  void DrawRoadLine(int x);

  // menu_cursor.cpp. Each answers whether a direction key counted.
  bool CursolCtrl();
  bool CursolCtrl2();
  bool CursolCtrlMulti();

  // loading.cpp, maker_logo.cpp, opening.cpp
  void Loading00();
  void Loading01();
  void Loading02();
  void showMakerLogo();
  // The boss gauge's fill, bossLifeBar, under another name: outside play no gauge is filling, so
  // the screens borrow it as a work word.
  int32_t& sceneHold() { return bossLifeBar; }
  void NorvexLogoInit();
  void NorvexLogoCtrl();
  void NorvexLogoDraw();
  void OpeningInit();
  void OpeningCtrl();
  void OpeningDraw();

  // menu_kit.cpp
  void SetCursor(int count, int index);  // an index of -1 is the first item

  // title.cpp, quit_menu.cpp
  void StartVoltboyCreate();
  void StartVoltboyRequest(SCENE_FUNC next);
  void MenuInit();
  void MenuCtrl();
  void MenuDraw();
  void BG_TitleInit();
  void BG_TitleCtrl();
  void BG_TitleDraw();
  void GameEndMenuInit();
  void GameEndMenuCtrl();
  void GameEndMenuDraw();
  void GameEndMenuEnd();

  // mode_select.cpp, speed_select.cpp, start_select.cpp
  void GameModeSelectInit();
  void GameModeSelectCtrl();
  void GameModeSelectDraw();
  void GameModeSelectEnd();
  void gameModeSelectBack();
  void FpsSpeedSelectInit();
  void FpsSpeedSelectCtrl();
  void FpsSpeedSelectDraw();
  void fpsSpeedSelectBack();
  void ContinueSelectInit();
  void ContinueSelectCtrl();
  void ContinueSelectDraw();
  void continueSelectBack();

  // option_menu.cpp, pad_layout.cpp, pause_menu.cpp
  void OptionInit();
  void OptionCtrl();
  void OptionDraw();
  void OptionEnd();
  void optionBack();
  void SetCtrlActKC();
  void chooseKeyConfig(int sound);
  void KeyConfigInit();
  void KeyConfigCtrl();
  void KeyConfigDraw();
  void KeyConfigEnd();
  void GameOptionInit();
  void GameOptionCtrl();
  void GameOptionDraw();
  void GameOptionEnd();
  void gameOptionBack();

  // stage_select.cpp
  void StageSelectInit();
  void StageSelectCtrl();
  void StageSelectDraw();
  void stageSelectBack();
  void BG_StageSelectInit();
  void BG_StageSelectCtrl();
  void BG_StageSelectDraw();

  // castle_intro.cpp, fortress_map.cpp
  void SC_GormAnimInit();
  void SC_GormAnim();
  void GormStageSelectInit();
  void GormStageSelectCtrl();
  void GormStageSelectDraw();
  void gormStageSelectBack();

  // weapon_overlay.cpp
  void WeaponSelectInit();
  void WeaponSelectCtrl();
  void WeaponSelectCkpt();
  void WeaponSelectEnd();
  void WeaponPltUpdate();
  void WeaponAutoSelect();

  // continue_screen.cpp, game_over.cpp, weapon_get.cpp
  void GameContinueInit();
  void GameContinueCtrl();
  void GameContinueDraw();
  void GameOverInit();
  void GameOverCtrl();
  void GameOverDraw();
  void WeaponGetInit();
  void WeaponGetCtrl();
  void WeaponGetDraw();

  // boss_rush.cpp, ranking.cpp
  void setBossRushStageListMake();
  void SC_RoundDispInit();
  void SC_RoundDisp();
  void RankingInit();
  void RankingCtrl();
  void RankingDraw();

  // ending.cpp
  void EndingInit();
  void EndingCtrl();
  void EndingDraw();
  void EndNextBoss();
  void EndStrBoss(std::string_view text, int dx, int y);

  // ==== actors/ =================================================================================

  // Creation, at positions in pixels. Each gives null when the pool refuses.
  GENERAL_TASK* PlayerCreate(int imageSet, int x, int y, int dir);
  GENERAL_TASK* EnemyCreate(int link, int chara, int x, int y, int dir);
  GENERAL_TASK* EnemyShotCreate(int chara, int x, int y, int dir);
  GENERAL_TASK* ItemCreate(int link, int type, int x, int y);
  GENERAL_TASK* ItemCreate2(int type, int x, int y);
  GENERAL_TASK* ObjCreate(int kind, int chara, int imageSet, int x, int y, int anim);
  void ClearTask();

  // loaded_tables.cpp
  void SetActionData();
  void SetConvData();
  void SetConvPatData();
  void SetConvPatMaxData();
  void SetSavePointData();
  void SetSavePointCorrectionData();
  void SetSavePointCheckData();  // for the present gameMode
  void ReleaseActionData();
  void ReleaseConvPatData();
  void ReleaseSavePointData();
  void ReleaseSavePointCheckData();
};

template <void (APPLET::*Member)()>
void forwardScene(APPLET* applet) {
  (applet->*Member)();
}

// The SCENE_FUNC that runs a member function: ctrlFunc = scene<&APPLET::MenuInit>;
template <void (APPLET::*Member)()>
inline constexpr SCENE_FUNC scene = &forwardScene<Member>;
