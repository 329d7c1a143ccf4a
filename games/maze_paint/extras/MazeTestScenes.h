#pragma once
// The testers' scenes beside the maze game: the test menu "_TestMenuScene"
// and the two haptic test scenes, "_VibroTestScene" and "Sample UI" (a title
// and a "Back" to the menu each).
namespace maze_paint {

class MazeTestScenes {
public:
    static constexpr const char* TEST_MENU_SCENE = "_TestMenuScene";
    static constexpr const char* VIBRO_TEST_SCENE = "_VibroTestScene";
    static constexpr const char* SAMPLE_UI_SCENE = "Sample UI";

    static void Register();
    static void BuildTestMenuScene();
    static void BuildVibroTestScene();
    static void BuildSampleUiScene();
};

} // namespace maze_paint
