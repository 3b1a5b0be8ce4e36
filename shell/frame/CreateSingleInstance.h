#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <stdexcept>
#include <string>

namespace tg {

// The live object in `slot`, or a new one built from the template under the
// parent (which keeps the template's placement relative to it) and stored there.
template <typename T>
T& CreateSingleInstance(Ref<T>& slot, const Template& popupTemplate, SceneObject& parent) {
    if (!slot) {
        SceneObject& root = Instantiate(popupTemplate, parent);
        T* made = root.GetComponent<T>();
        if (!made) {
            Destroy(root);
            throw std::runtime_error("CreateInstance() - template '" + popupTemplate.name +
                                     "' lacks the popup's component");
        }
        slot = made;
    }
    return *slot;
}

} // namespace tg
