#pragma once

namespace tg {

class Scene;

// A test-only start of the lesson screens: its buttons fill the lesson
// hand-off record with lesson 1, its first word, and load the skill's scene
// through the loader. A third button switches between the day and the
// night look.
class LessonSampleScene {
public:
    static constexpr const char* Name = "LessonSample";
    static void Build(Scene& scene);
};

} // namespace tg
