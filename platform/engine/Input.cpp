#include "platform/engine/Input.h"

#include <algorithm>
#include <set>

namespace tg {
namespace {

struct State {
    std::vector<Touch> touches;
    std::vector<Input::PointerChange> changes;
    std::set<Key> held, down;
    bool primaryHeld = false, primaryDown = false, primaryUp = false;
    Vector2 primaryPosition;
    float scroll = 0;
    std::string text;
};

State& S() {
    static State state;
    return state;
}

Touch* FindTouch(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// The first finger (or the mouse) is the primary pointer that mouse reads see.
bool IsPrimary(int fingerId) {
    const auto& touches = S().touches;
    return touches.empty() || touches.front().fingerId == fingerId;
}

} // namespace

bool Input::GetMouseButton(int button) { return button == 0 && S().primaryHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().primaryDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().primaryUp; }
Vector2 Input::mousePosition() { return S().primaryPosition; }
float Input::mouseScrollDelta() { return S().scroll; }
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetKeyDown(Key key) { return S().down.contains(key); }
bool Input::GetKey(Key key) { return S().held.contains(key); }
bool Input::AnyKeyDown() { return !S().down.empty(); }

bool Input::BackKeyDown() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }
const std::string& Input::inputString() { return S().text; }
const std::vector<Input::PointerChange>& Input::pointerChanges() { return S().changes; }

void Input::EndFrame() {
    State& s = S();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) t.phase = TouchPhase::Stationary;
    s.changes.clear();
    s.down.clear();
    s.primaryDown = s.primaryUp = false;
    s.scroll = 0;
    s.text.clear();
}

void Input::PointerDown(int fingerId, Vector2 position) {
    State& s = S();
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        t->phase = TouchPhase::Began;
    } else {
        s.touches.push_back({fingerId, position, TouchPhase::Began});
    }
    if (IsPrimary(fingerId)) {
        s.primaryHeld = s.primaryDown = true;
        s.primaryPosition = position;
    }
    s.changes.push_back({PointerChange::Kind::Down, fingerId, position});
}

void Input::PointerMove(int fingerId, Vector2 position) {
    State& s = S();
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        s.changes.push_back({PointerChange::Kind::Move, fingerId, position});
    }
    if (IsPrimary(fingerId)) s.primaryPosition = position;
}

void Input::PointerUp(int fingerId, Vector2 position) {
    State& s = S();
    const bool primary = IsPrimary(fingerId);
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        t->phase = TouchPhase::Ended;
        s.changes.push_back({PointerChange::Kind::Up, fingerId, position});
    }
    if (primary) {
        s.primaryHeld = false;
        s.primaryUp = true;
        s.primaryPosition = position;
    }
}

void Input::Scroll(float delta) { S().scroll += delta; }

void Input::KeyDown(Key key) {
    if (S().held.insert(key).second) S().down.insert(key);
}

void Input::KeyUp(Key key) { S().held.erase(key); }

void Input::TextInput(const std::string& utf8) { S().text += utf8; }

void Input::Reset() { S() = State{}; }

} // namespace tg

