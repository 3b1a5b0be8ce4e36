#pragma once

namespace tg {

class Scene;

// A test-only start of the lesson screens: its buttons fill the lesson
// hand-off record with lesson 1 and its first word, or with the exam of level
// 1, and load the skill's scene through the loader. Two more buttons mark the
// screens' tours as done and switch between the day and the night look.
class LessonSampleScene {
public:
    static constexpr const char* Name = "LessonSample";
    static void Build(Scene& scene);
};

} // namespace tg
