#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

class Image;
class SceneObject;

// The strip of markers over a lesson, one per word of the run, each showing
// whether its word waits, is being asked, or was answered right or wrong. The
// markers are laid out in balanced, centred rows, again after a rotation.
class Progress : public Component {
public:
    enum class ModeType { Normal = 0, Active = 1, Correct = 2, Wrong = 3 };
    struct ProgressItem {
        std::string wordId;
        Ref<Image> image;
        Sprite lastSprite; // shown before the last change of mode
    };
    static constexpr float Gap = 16;

    Template itemTemplate;  // builds a marker
    Ref<SceneObject> item;  // the strip's first child, built from it and kept inactive
    Sprite normal, active, correct, wrong;
    std::vector<ProgressItem> itemList;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;

    int amount() const { return static_cast<int>(itemList.size()); }

    void SetWordIdList(const std::vector<std::string>& wordIdList);
    void SetNormal(std::string_view wordId) { SetMode(wordId, ModeType::Normal); }
    void SetActive(std::string_view wordId) { SetMode(wordId, ModeType::Active); }
    void SetCorrect(std::string_view wordId) { SetMode(wordId, ModeType::Correct); }
    void SetWrong(std::string_view wordId) { SetMode(wordId, ModeType::Wrong); }
    // Back to the sprite shown before the last change; the stored one stays.
    void RestoreActive(std::string_view wordId);
    void UpdateItemMode(ProgressItem& record, ModeType mode);
    static void RestoreItemMode(ProgressItem& record);
    void Arrange();
    // Destroys every child whose name is not in skipNameList.
    static void ClearContainer(SceneObject& container, const std::vector<std::string>& skipNameList);

    void Awake() override;
    void Update() override;

private:
    ProgressItem* Find(std::string_view wordId);
    void SetMode(std::string_view wordId, ModeType mode);
    Task ArrangeAtEndOfFrame();
};

} // namespace tg
