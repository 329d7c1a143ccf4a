#pragma once
// The taxi game's world, shared by road/, driving/ and shell/.
//
// Physics: 2D only (engine/physics2d, Box2D). The hub sets nothing for this
// game, so gravity stays (0, -9.81) and the step 0.02 s: nothing may fall.
// The taxi and the passengers are kinematic bodies moved by MovePosition
// (their moves raise triggers); vehicles and trains are dynamic bodies with
// gravity scale 0, driven by velocity. Body angles read in (-180, 180].
//
// Units and orientation: world units, x right, y up, every object at z = 0
// (the draw order is the sprite sorting order). The camera is orthographic,
// size 8 at 9:16 (16 units of height), and looks from z = -10.
// Road runs: run 0 drives up (+y), 1 down (-y), 2 right (+x), 3 left (-x).
// A straight piece (ids 0 to 3 and the "other" ids that run 0 -> 0) is
// PIECE_LENGTH long and ROAD_WIDTH wide, its position at its centre; pieces
// of runs 2 and 3 are turned by -90 and +90 degrees about z. Piece offsets
// (`placeGap`, `nextPlaceGap`) are world vectors, never turned.
// "Initial Road 1" stands at (0, 0), so the taxi starts at TAXI_START, below
// the start line at START_LINE_Y; the first laid piece is centred at y 8.32.
//
// Tags: "Car" (the taxi), "Start", "PickUp", "Drop", "Stop", "Finish",
// "LastDestination", "EnemyCar", "EnemyCarDestroyer",
// "TrainCollisionEnabler", "TrainCollisionDisabler", "ManDropDetector",
// "ManDropPoint". Layer ENEMY_CAR_LAYER is named "EnemyCar" by the scene.
//
// Who builds what (templates are active objects under the scene's inactive
// "Templates" holder, so a copy at the root or under a live parent is live):
// - road/ (taxi::...): LevelGenerator, GenerateRoad, PathPoints, the road
//   piece, crossing, decoration and line templates (RoadContent), the start
//   and finish lines, IndexControl, PickUpLineControl, DropLineControl,
//   StartLineControl, NodeBehaviour, LastDestinationControl,
//   PickUpGameManager, Singleton<T>, and the scene "Game" (TaxiScene).
// - driving/: TargetWalker, FollowPath, NodePath, BezierPath, CrossingControl,
//   CarSpawner, TrainSpwaner, EnemyCarControl, EnemyCarFollowScript,
//   EnemyCarDetector, ManSpawner, ManController, LocationControl,
//   LocationGenerator and the sprite helpers, and their templates.
// - shell/: GameCanvasControl, TimerManager, GameOverPanelControl,
//   ProgresBarControl, CashAnimation, CashDisplay, HomePanelControl,
//   HomePanelCanvasControl, SettingsPanelControl, ToggleButton, URLButton,
//   AudioManager, CarEngineSimulator, Cam, DeviceSupport, UICameraControl,
//   StartSceneControl, CanvasSplash, and the scene's interface objects.
//
// Sorting orders: map -10, road 0, road marks 1, lines 2, decorations and
// crossing signs 3, passengers 4, taxi 5, traffic 6, crash circle 7, trains 8,
// bubble texts 9, fly-over vehicles 12.
#include "engine/core/Vector3.h"

namespace taxi {

constexpr float PIECE_LENGTH = 8.32f;
constexpr float ROAD_WIDTH = 3.2f;
// Turn pieces are squares of this side; connectors are straight and short.
constexpr float TURN_SIZE = 3.2f;
constexpr float CONNECTOR_LENGTH = 1.6f;
// Centre distance of the two legs of a U-turn piece.
constexpr float U_TURN_WIDTH = 4.4f;
constexpr float U_TURN_HEIGHT = 4.4f;
constexpr float CAMERA_ORTHO_SIZE = 8.0f;
constexpr float CAMERA_Z = -10.0f;
constexpr float START_LINE_Y = 2.0f;
inline const engine::Vector3 TAXI_START{0.0f, -1.5f, 0.0f};
constexpr int ENEMY_CAR_LAYER = 8;
// Segments per curve of every drivable path.
constexpr int PATH_SEGMENTS = 10;

} // namespace taxi

// What road/ calls on the others (by these names; Ref<T> fields, std::vector for
// lists and arrays, std::string for texts):
// - TargetWalker: Ref<engine::Transform> Roads; bool m_running, GameOver,
//   ContinueState, LevelComplete; float m_speed; int MenDropped;
//   Ref<engine::ParticleSystem> CarSmoke; a BoxCollider2D on its object.
// - FollowPath: on the "Path" child of every road piece (PathPoints keeps it).
// - CrossingControl: setCrossingParameters(engine::GameObject* container,
//   TargetWalker* car), setRotationAndPosition(float), StartSpawningCar(),
//   StopSpawningCar(), destoryTheCrossingCar(). Crossing templates are built
//   by road/ from driving/'s lane components and vehicle templates.
// - ManSpawner: std::vector<Ref<PickUpLineControl>> PickUpPoints;
//   std::vector<Ref<DropLineControl>> DropOffPoints; SpawnMen(); GCC, Car, LDC.
// - LocationControl::setLoationName(const std::string&).
// - GameCanvasControl: static Instance; int cityInfoIndex; Car; bool
//   permitTouching; Ref<engine::ui::Image> OverlayImage; Ref GOPC;
//   std::vector<std::string> lastLocation (14 entries).
// - Cam: Car, bool followCamera.  AudioManager: Car, BGMusicActivity().
// - DeviceSupport: static Instance, GCC, setUpDeviceSupport().
