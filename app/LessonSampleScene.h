#pragma once

namespace tg {

class Scene;

// A test-only start of the lesson screens: its buttons fill the lesson
// hand-off record with lesson 1, its first word, and load the skill's scene
// through the loader. Until a level map exists it also stands in for one,
// so that a finished lesson has somewhere to go. A third button switches
// between the day and the night look.
class LessonSampleScene {
public:
    static constexpr const char* Name = "LessonSample";
    static constexpr const char* LevelMapName = "LevelMap";
    static void Build(Scene& scene);
};

} // namespace tg
