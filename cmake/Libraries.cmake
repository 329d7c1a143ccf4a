# The libraries, bottom up. Each folder is one static library; the arrows
# point down only.
minigames_library(engine_core engine/core nlohmann_json::nlohmann_json Threads::Threads)
# Read at run time through Application::isDevelopmentBuild(): only the core sees the option.
if(MINIGAMES_DEVELOPMENT_BUILD)
    target_compile_definitions(engine_core PRIVATE MINIGAMES_DEVELOPMENT_BUILD)
endif()
minigames_library(engine_store engine/store engine_core SQLite::SQLite3)
minigames_library(engine_input engine/input engine_core)
minigames_library(engine_render engine/render engine_core engine_input PNG::PNG JPEG::JPEG)
# Collider presses: the physics worlds answer what is under the pointer, the
# UI whether an interface element takes the press.
minigames_library(engine_pointer engine/pointer engine_core engine_input engine_render)
# What both physics worlds share: pairs, event delivery, pose tracking.
minigames_library(engine_physics engine/physics engine_core)
minigames_library(engine_physics2d engine/physics2d engine_core engine_input engine_render engine_pointer engine_physics
                  box2d_dep)
minigames_library(engine_physics3d engine/physics3d engine_core engine_input engine_render engine_pointer engine_physics
                  bullet_dep)
minigames_library(engine_ui engine/ui engine_core engine_input engine_render engine_pointer)
minigames_library(engine_animation engine/animation engine_core engine_render engine_ui)
minigames_library(engine_audio engine/audio engine_core)
minigames_library(engine_net engine/net engine_core engine_render CURL::libcurl)
minigames_library(engine_services engine/services engine_core engine_input engine_render engine_ui engine_net)
# Resources load from the source tree's assets/ unless the program says otherwise.
target_compile_definitions(engine_services PRIVATE MINIGAMES_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
minigames_library(engine_lib engine/lib engine_core engine_render engine_ui engine_audio engine_animation
                  pugixml::pugixml)
minigames_library(platform_sdl platform/sdl engine_core engine_input engine_render engine_ui engine_audio
                  engine_services PkgConfig::SDL2)

# Everything the engine offers, for the program and the game libraries.
add_library(engine_all INTERFACE)
target_link_libraries(engine_all INTERFACE engine_core engine_store engine_input engine_render engine_pointer
                      engine_physics engine_physics2d engine_physics3d engine_ui engine_animation engine_audio engine_net engine_services engine_lib)

# Subsystem 1: the hub, start-up and monetisation.
minigames_library(hub hub engine_all)

# Subsystems 2, 3 and 5: the frameworks and the helper library the games stand on.
minigames_library(framework_input framework/input engine_all)
minigames_library(framework_support framework/support engine_all framework_input hub)
minigames_library(helpers helpers engine_all)

# The games: each folder is one library, none includes another.
minigames_library(game_snake games/snake framework_input framework_support hub)
minigames_library(game_maze_paint games/maze_paint helpers hub)
minigames_library(game_bottle_flip games/bottle_flip hub)
minigames_library(game_taxi games/taxi hub)
minigames_library(game_solitaire games/solitaire hub)

add_library(games_all INTERFACE)
target_link_libraries(games_all INTERFACE game_snake game_maze_paint game_bottle_flip game_taxi game_solitaire)
