#pragma once

#include <functional>
#include <string>

namespace tg {

class SceneObject;

// A stored template: a builder that makes a subtree under a given parent and
// returns its root. Instantiating it calls the builder again.
struct Template {
    std::string name;
    std::function<SceneObject&(SceneObject& parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

inline SceneObject& Instantiate(const Template& t, SceneObject& parent) { return t.build(parent); }

} // namespace tg
