#pragma once

#include <memory>
#include <string>

namespace tg {

// Base of scene objects and components: carries the liveness token that Refs
// share, so a destroyed object reads as absent without dangling.
class Object {
public:
    Object() : token_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *token_ = false; }

    // False once the object has been destroyed (at the end of the frame of Destroy).
    bool IsAlive() const { return *token_; }
    const std::shared_ptr<bool>& LifeToken() const { return token_; }

protected:
    void MarkDestroyed() { *token_ = false; }

private:
    std::shared_ptr<bool> token_;
};

} // namespace tg
