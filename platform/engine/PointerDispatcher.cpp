#include "platform/engine/PointerDispatcher.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"

namespace tg {
namespace {

bool PassesFilters(const SceneObject& target, Vector2 point) {
    for (const SceneObject* o = &target; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()))
                if (c->Enabled() && !filter->IsRaycastLocationValid(point, target)) return false;
    return true;
}

bool IsHit(const SceneObject& object, Vector2 point) {
    for (const auto& c : object.Components()) {
        auto* target = dynamic_cast<const IRaycastTarget*>(c.get());
        if (target && c->Enabled() && target->IsRaycastTarget() && object.Transform().ContainsWorldPoint(point))
            return PassesFilters(object, point);
    }
    return false;
}

// Last child first: the reverse of draw order.
SceneObject* HitInSubtree(SceneObject& object, Vector2 point) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return nullptr;
    const auto& children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = HitInSubtree(**it, point)) return hit;
    return IsHit(object, point) ? &object : nullptr;
}

template <typename Handler>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return o;
    return nullptr;
}

template <typename Handler, typename Call>
void Send(SceneObject* object, Call call) {
    if (!object) return;
    for (const auto& c : object->Components())
        if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->IsActiveAndEnabled()) {
            Guarded([&] { return c->ToString() + ":pointer event"; }, [&] { call(*handler); });
            return;
        }
}

} // namespace

SceneObject* PointerDispatcher::Raycast(Vector2 point) {
    std::vector<SceneObject*> roots;
    Engine::Get().RootsInDrawOrder(roots);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (SceneObject* hit = HitInSubtree(**it, point)) return hit;
    return nullptr;
}

void PointerDispatcher::Dispatch() {
    for (const Input::PointerChange& change : Input::pointerChanges()) {
        switch (change.kind) {
        case Input::PointerChange::Kind::Down: Down(change.fingerId, change.position); break;
        case Input::PointerChange::Kind::Move: Move(change.fingerId, change.position); break;
        case Input::PointerChange::Kind::Up: Up(change.fingerId, change.position); break;
        }
    }
    if (Input::mouseScrollDelta() != 0) Scroll();
}

void PointerDispatcher::Down(int finger, Vector2 position) {
    Press press;
    press.data.pointerId = finger;
    press.data.position = press.data.pressPosition = position;
    SceneObject* target = Raycast(position);
    press.data.pressTarget = target;
    press.downHandler = FindHandler<IPointerDownHandler>(target);
    press.clickHandler = FindHandler<IPointerClickHandler>(target);
    press.dragHandler = FindHandler<IDragHandler>(target);
    presses_[finger] = press;
    Send<IPointerDownHandler>(press.downHandler.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(presses_[finger].data); });
}

void PointerDispatcher::Move(int finger, Vector2 position) {
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    Press& press = it->second;
    press.data.delta = position - press.data.position;
    press.data.position = position;
    if (!press.data.dragging) {
        if ((position - press.data.pressPosition).Length() < DragThreshold || !press.dragHandler) return;
        press.data.dragging = true;
        Send<IBeginDragHandler>(press.dragHandler.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(press.data); });
    }
    Send<IDragHandler>(press.dragHandler.Get(), [&](IDragHandler& h) { h.OnDrag(press.data); });
}

void PointerDispatcher::Up(int finger, Vector2 position) {
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    Press press = it->second;
    presses_.erase(it);
    press.data.delta = position - press.data.position;
    press.data.position = position;
    Send<IPointerUpHandler>(press.downHandler.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
    if (press.data.dragging) {
        Send<IEndDragHandler>(press.dragHandler.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(press.data); });
        return;
    }
    SceneObject* releasedOver = FindHandler<IPointerClickHandler>(Raycast(position));
    if (press.clickHandler && releasedOver == press.clickHandler.Get())
        Send<IPointerClickHandler>(releasedOver, [&](IPointerClickHandler& h) { h.OnPointerClick(press.data); });
}

void PointerDispatcher::Scroll() {
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = Input::mouseScrollDelta();
    Send<IScrollHandler>(FindHandler<IScrollHandler>(Raycast(data.position)), [&](IScrollHandler& h) { h.OnScroll(data); });
}

} // namespace tg
