/*
 * Keeps one marker object per word id and swaps its sprite as the word's state changes.
 * SetWordIdList rebuilds the markers and lays them out; the Set methods then find a marker by its
 * id. Update watches the screen size and has Arrange run again at the end of the frame in which it
 * changed.
 */
#include "lessons/Progress.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

Vector2 ScreenSize() { return Engine::Get().ScreenSize(); }

} // namespace

void Progress::Awake() {
    lastScreenWidth = static_cast<int>(ScreenSize().x);
    lastScreenHeight = static_cast<int>(ScreenSize().y);
}

void Progress::Update() {
    const int width = static_cast<int>(ScreenSize().x), height = static_cast<int>(ScreenSize().y);
    if (width == lastScreenWidth && height == lastScreenHeight) return;
    lastScreenWidth = width;
    lastScreenHeight = height;
    StartTask(ArrangeAtEndOfFrame());
}

Task Progress::ArrangeAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    Arrange();
}

void Progress::SetWordIdList(const std::vector<std::string>& wordIdList) {
    if (item) item->SetActive(false);
    // Markers bear word ids as names, so the old ones go and the inactive item stays, which
    // Arrange needs as its first child for the marker size.
    ClearContainer(Owner(), {item ? item->Name() : std::string()});
    itemList.clear();
    for (const std::string& id : wordIdList) {
        if (!itemTemplate) break;
        SceneObject& marker = Instantiate(itemTemplate, Owner());
        marker.SetName(id); // apart from the template, which the next rebuild keeps
        marker.SetActive(true);
        // lastSprite starts empty, so a mode has to be set before RestoreActive has a sprite to
        // bring back.
        itemList.push_back({id, marker.GetComponent<Image>(), {}});
    }
    Arrange();
}

void Progress::ClearContainer(SceneObject& container, const std::vector<std::string>& skipNameList) {
    for (const auto& child : container.Children())
        if (std::find(skipNameList.begin(), skipNameList.end(), child->Name()) == skipNameList.end())
            Destroy(*child);
}

// Gives null for an id that is not in the strip; SetMode and RestoreActive then do nothing.
Progress::ProgressItem* Progress::Find(std::string_view wordId) {
    for (ProgressItem& record : itemList)
        if (record.wordId == wordId) return &record;
    return nullptr;
}

void Progress::SetMode(std::string_view wordId, ModeType mode) {
    if (ProgressItem* record = Find(wordId)) UpdateItemMode(*record, mode);
}

void Progress::RestoreActive(std::string_view wordId) {
    if (ProgressItem* record = Find(wordId)) RestoreItemMode(*record);
}

void Progress::UpdateItemMode(ProgressItem& record, ModeType mode) {
    if (!record.image) return;
    // Must be saved before the switch overwrites it. One step is remembered, so two changes in a
    // row lose the first sprite.
    record.lastSprite = record.image->sprite;
    switch (mode) {
    case ModeType::Normal: record.image->sprite = normal; break;
    case ModeType::Active: record.image->sprite = active; break;
    case ModeType::Correct: record.image->sprite = correct; break;
    case ModeType::Wrong: record.image->sprite = wrong; break;
    }
}

void Progress::RestoreItemMode(ProgressItem& record) {
    if (record.image) record.image->sprite = record.lastSprite;
}

void Progress::Arrange() {
    if (Owner().ChildCount() == 0) return;
    std::vector<SceneObject*> markers;
    // Destroyed markers can still be listed as children right after a rebuild; they and the
    // inactive item must not take up a place.
    for (const auto& child : Owner().Children())
        if (child->ActiveSelf() && !child->IsDestroying()) markers.push_back(child.get());
    const int n = static_cast<int>(markers.size());
    if (n < 1) return;
    const Vector2 size = Transform().Size();
    const Vector2 marker = Owner().Child(0).Transform().Size();
    // A strip narrower than one marker still takes one a row.
    const int fit = std::max(1, static_cast<int>(std::floor(size.x / (marker.x + Gap))));
    // Balances the rows instead of filling the first ones: 10 markers with room for 8 need 2 rows,
    // so each gets 5 rather than 8 and 2.
    const int rowsFirst = static_cast<int>(std::ceil(static_cast<float>(n) / fit));
    const int perRow = static_cast<int>(std::ceil(static_cast<float>(n) / rowsFirst));
    const int rows = static_cast<int>(std::ceil(static_cast<float>(n) / perRow));
    float y = (size.y - marker.y * rows - Gap * (rows - 1)) / 2;
    for (int first = 0; first < n; first += perRow) {
        const int k = std::min(perRow, n - first);
        // Each row is centred by its own count, so a shorter last row sits in the middle.
        float x = (size.x - marker.x * k - Gap * (k - 1)) / 2;
        for (int i = first; i < first + k; ++i) {
            RectTransform& rect = markers[i]->Transform();
            // Position is measured from the strip's top left corner with y pointing up, hence the
            // minus sign on y, which grows downwards here.
            rect.SetAnchors({0, 1}, {0, 1});
            rect.pivot = {0, 1};
            rect.anchoredPosition = {x, -y};
            x += rect.Size().x + Gap;
        }
        y += marker.y + Gap;
    }
}

} // namespace tg
