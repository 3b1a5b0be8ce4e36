#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace tg {

// The list containers of the dictionary browser: rows are made from their
// kind's template at the end of a container, and cleared all at once.
class RowList {
public:
    // Destroys every child, or at most `limit` of them, at the end of the frame
    // as Destroy does; how many it destroyed.
    static int DestroyChildren(SceneObject& container, int limit = -1);
    // A new row at the end of the container; null, and no row, when the
    // template lacks the component.
    template <typename T>
    static T* Add(const Template& rowTemplate, SceneObject& container) {
        if (!rowTemplate) return nullptr;
        SceneObject& row = Instantiate(rowTemplate, container);
        row.SetAsLastSibling();
        T* made = row.GetComponent<T>();
        if (!made) Destroy(row);
        return made;
    }
    // A row's expanded twin, made from the template right after the row;
    // null, and nothing made, when the template lacks the component.
    template <typename T>
    static T* MakeTwin(const Template& twinTemplate, SceneObject& row) {
        if (!twinTemplate || !row.Parent()) return nullptr;
        SceneObject& made = Instantiate(twinTemplate, *row.Parent());
        T* twin = made.GetComponent<T>();
        if (!twin) {
            Destroy(made);
            return nullptr;
        }
        made.SetSiblingIndex(row.SiblingIndex() + 1);
        return twin;
    }
    // The live rows of the container that carry T.
    template <typename T>
    static std::vector<T*> Live(const SceneObject& container) {
        std::vector<T*> rows;
        for (const auto& child : container.Children())
            if (!child->IsDestroying())
                if (T* row = child->GetComponent<T>()) rows.push_back(row);
        return rows;
    }
};

} // namespace tg
