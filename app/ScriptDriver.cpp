#include "app/ScriptDriver.h"

#include "app/SceneDump.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputField.h"

#include <fstream>

namespace tg {
namespace {

using Kind = ScriptStep::Kind;
// Ten seconds of frames at the fixed step: far beyond any loading screen.
constexpr int MaxLoadFrames = 600;

std::string Describe(const ScriptStep& step) {
    switch (step.kind) {
    case Kind::Tap: return "tap " + step.argument;
    case Kind::TapChild: return "tap-child " + step.argument;
    case Kind::Type: return "type " + step.argument;
    case Kind::Load: return "load " + step.argument;
    case Kind::ExpectScene: return "expect scene";
    case Kind::ExpectActive: return "expect active " + step.argument;
    case Kind::ExpectText: return "expect text " + step.argument;
    case Kind::Dump: return "dump " + step.argument;
    case Kind::Screenshot: return "screenshot " + step.argument;
    default: return "step";
    }
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Whether an active label at or below the object shows the text.
bool Shows(const SceneObject& object, const std::string& text) {
    if (!object.ActiveInHierarchy()) return false;
    if (const auto shown = SceneDump::TextOf(object); shown && *shown == text) return true;
    for (const auto& child : object.Children())
        if (Shows(*child, text)) return true;
    return false;
}

} // namespace

ScriptDriver::ScriptDriver(std::vector<ScriptStep> steps, std::string source, Screenshot screenshot)
    : steps_(std::move(steps)), source_(std::move(source)), screenshot_(std::move(screenshot)) {}

void ScriptDriver::BeforeFrame() {
    if (finished_ || Time::frameCount() == 0) return;
    switch (std::exchange(release_, Release::None)) {
    case Release::Pointer: Input::PointerUp(0, releaseAt_); return;
    case Release::Key: Input::KeyUp(releaseKey_); return;
    case Release::None: break;
    }
    if (WaitingForLoads()) return;
    if (framesLeft_ > 0 && --framesLeft_ > 0) return;
    if (Time::time() + 1e-9 < waitUntil_) return;
    if (std::chrono::steady_clock::now() < realWaitUntil_) return;

    while (next_ < steps_.size() && !finished_) {
        if (!Run(steps_[next_++])) return;
    }
    finished_ = true;
}

bool ScriptDriver::Run(const ScriptStep& step) {
    switch (step.kind) {
    case Kind::Wait:
        waitUntil_ = Time::time() + step.seconds;
        return false;
    case Kind::WaitReal:
        realWaitUntil_ = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(step.seconds));
        return false;
    case Kind::Frames:
        framesLeft_ = step.frames;
        return false;
    case Kind::Seed:
        Random::Seed(step.seed);
        return true;
    case Kind::Tap:
    case Kind::TapChild: {
        SceneObject* object = Find(step.argument);
        if (!object || !object->ActiveInHierarchy()) {
            Fail(step, object ? "the object is inactive" : "no object at this path");
            return true;
        }
        if (step.kind == Kind::TapChild) {
            SceneObject* chosen = nullptr;
            for (const auto& child : object->Children())
                if (child->ActiveInHierarchy() && Shows(*child, step.text) != step.flag) {
                    chosen = child.get();
                    break;
                }
            if (!chosen) {
                Fail(step, "no active child " + std::string(step.flag ? "without " : "showing ") + Quoted(step.text));
                return true;
            }
            object = chosen;
        }
        releaseAt_ = object->Transform().WorldRect().Center();
        Input::PointerDown(0, releaseAt_);
        release_ = Release::Pointer;
        return false;
    }
    case Kind::Type: {
        // Focused as a tap would, then the text arrives as the platform's text
        // input of this frame.
        SceneObject* object = Find(step.argument);
        InputField* field = object ? object->GetComponent<InputField>() : nullptr;
        if (!field || !object->ActiveInHierarchy()) {
            Fail(step, !object ? "no object at this path" : !field ? "the object has no InputField" : "the object is inactive");
            return true;
        }
        field->ActivateInputField();
        Input::TextInput(step.text);
        return false;
    }
    case Kind::Back:
    case Kind::Key:
        releaseKey_ = step.kind == Kind::Back ? Key::Back : step.key;
        Input::KeyDown(releaseKey_);
        release_ = Release::Key;
        return false;
    case Kind::Focus:
        Engine::Get().NotifyFocus(step.flag);
        return false;
    case Kind::Load:
        if (!SceneManager::Get().Has(step.argument)) {
            Fail(step, "no scene of that name");
            return true;
        }
        loading_ = SceneManager::Get().LoadSceneAsync(step.argument);
        return false;
    case Kind::ExpectScene: {
        const std::string& name = SceneManager::Get().ActiveScene().Name();
        if (name != step.argument) Fail(step, "expected " + Quoted(step.argument) + " but found " + Quoted(name));
        return true;
    }
    case Kind::ExpectActive: {
        const SceneObject* object = Find(step.argument);
        if (!object) Fail(step, "no object at this path");
        else if (object->ActiveInHierarchy() != step.flag)
            Fail(step, std::string("expected ") + (step.flag ? "true" : "false") + " but found " +
                           (step.flag ? "false" : "true"));
        return true;
    }
    case Kind::ExpectText: {
        const SceneObject* object = Find(step.argument);
        const auto text = object ? SceneDump::TextOf(*object) : std::nullopt;
        if (!object) Fail(step, "no object at this path");
        else if (!text) Fail(step, "the object has no Text");
        else if (*text != step.text) Fail(step, "expected " + Quoted(step.text) + " but found " + Quoted(*text));
        return true;
    }
    case Kind::Dump: {
        std::ofstream out(step.argument, std::ios::binary);
        out << SceneDump::ToJson(SceneManager::Get().ActiveScene()).dump(2) << '\n';
        if (!out) Fail(step, "cannot write the file");
        return true;
    }
    case Kind::Screenshot:
        if (!screenshot_(step.argument)) Fail(step, "cannot write the file");
        return true;
    case Kind::Quit:
        finished_ = true;
        return true;
    }
    return true;
}

bool ScriptDriver::WaitingForLoads() {
    const bool waiting = loading_ ? !loading_->isDone : next_ == 0 && SceneManager::Get().HasPendingLoad();
    if (!waiting) {
        loading_.reset();
        loadFrames_ = 0;
        return false;
    }
    // A load held back for good would otherwise hang the run.
    if (++loadFrames_ > MaxLoadFrames) {
        if (loading_) Fail(steps_[next_ - 1], "the scene did not activate");
        else {
            failure_ = source_ + ": the entry scene's loads did not activate";
            finished_ = true;
        }
    }
    return true;
}

void ScriptDriver::Fail(const ScriptStep& step, const std::string& what) {
    failure_ = source_ + ":" + std::to_string(step.line) + ": " + Describe(step) + ": " + what;
    finished_ = true;
}

SceneObject* ScriptDriver::Find(const std::string& path) {
    SceneManager& scenes = SceneManager::Get();
    if (SceneObject* object = scenes.ActiveScene().Find(path)) return object;
    return scenes.PersistentScene().Find(path);
}

} // namespace tg
