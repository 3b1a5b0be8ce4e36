#pragma once

#include "app/Script.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class SceneLoad;
class SceneObject;

// Runs a script's steps from the frame loop. BeforeFrame is called between
// frames, so the input it feeds counts for the frame that follows: a tap presses
// in one frame and releases in the next, and the steps after it run once the
// click has been delivered. Steps start once the first frame has loaded the
// entry scene and every load that scene asked for has activated (a new
// learner's setup); a load step waits for its own scene's activation, which
// may queue behind loads asked for before it.
class ScriptDriver {
public:
    // Writes the last presented frame; false when it could not.
    using Screenshot = std::function<bool(const std::string& file)>;

    ScriptDriver(std::vector<ScriptStep> steps, std::string source, Screenshot screenshot);

    void BeforeFrame();
    // The script ended, asked to quit, or an expectation failed.
    bool Finished() const { return finished_; }
    // "<source>:<line>: <step>: <what went wrong>", empty while all held.
    const std::string& FailureMessage() const { return failure_; }

private:
    // Runs one step; false when the frames must go on before the next one.
    bool Run(const ScriptStep& step);
    // True while a load the steps wait for has not activated yet.
    bool WaitingForLoads();
    void Fail(const ScriptStep& step, const std::string& what);
    // The object at a path in the active scene, else in the kept-across-scenes one.
    static SceneObject* Find(const std::string& path);

    std::vector<ScriptStep> steps_;
    std::string source_;
    Screenshot screenshot_;
    std::size_t next_ = 0;
    int framesLeft_ = 0;
    double waitUntil_ = 0;
    std::chrono::steady_clock::time_point realWaitUntil_;
    // A press to release in the next frame: a pointer, or a key.
    enum class Release { None, Pointer, Key } release_ = Release::None;
    Vector2 releaseAt_;
    Key releaseKey_ = Key::Unknown;
    // The script's scene load, until it has activated; frames waited on loads.
    std::shared_ptr<SceneLoad> loading_;
    int loadFrames_ = 0;
    bool finished_ = false;
    std::string failure_;
};

} // namespace tg
