#include "shell/widgets/DotSlider.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Image.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>

namespace tg {
namespace {

bool SameSprite(const Sprite& a, const Sprite& b) {
    return a.texture == b.texture && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height;
}

} // namespace

void DotSlider::Awake() {
    for (const auto& child : Owner().Children())
        if (Image* image = child->GetComponent<Image>()) itemList.push_back({image, image->sprite});
    max = static_cast<int>(itemList.size());
    progress(std::min(progress_, max));
    if (decreaseButton) decreaseHandle_ = decreaseButton->onClick.Add([this] { Decrease(); });
    if (increaseButton) increaseHandle_ = increaseButton->onClick.Add([this] { Increase(); });
}

void DotSlider::OnDestroy() {
    if (decreaseButton) decreaseButton->onClick.Remove(decreaseHandle_);
    if (increaseButton) increaseButton->onClick.Remove(increaseHandle_);
}

void DotSlider::progress(int value) {
    const int old = progress_;
    progress_ = value;
    OnChange.Invoke();
    const int count = static_cast<int>(itemList.size());
    int changed = 0;
    if (value >= old)
        for (int i = 0; i < count; ++i) UpdateDot(i, changed);
    else
        for (int i = count - 1; i >= 0; --i) UpdateDot(i, changed);
}

void DotSlider::UpdateDot(int index, int& changed) {
    DotSliderItemImageSprite& item = itemList[index];
    const Sprite& target = index < progress_ ? fullSprite : emptySprite;
    if (SameSprite(item.sprite, target)) return;
    if (auto running = progressSequenceList.find(index); running != progressSequenceList.end()) {
        if (running->second->IsActive()) running->second->Complete();
        progressSequenceList.erase(running);
    }
    item.sprite = target;
    Ref<Image> image = item.image;
    auto sequence = Sequence::Create(image);
    sequence->AppendInterval(0.2f * static_cast<float>(changed))
        ->Append(TransformTween::Scale(*image, {0, 0}, 0.25f)->SetEase(Ease::OutSine))
        ->AppendCallback([image, target] { image->sprite = target; })
        ->Append(TransformTween::Scale(*image, {1, 1}, 0.75f)->SetEase(Ease::OutBounce))
        ->AppendCallback([image] { image->Transform().localScale = {1, 1}; });
    progressSequenceList[index] = sequence;
    ++changed;
}

void DotSlider::SetProgress(int value) {
    progress_ = value;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        DotSliderItemImageSprite& item = itemList[i];
        item.sprite = static_cast<int>(i) < value ? fullSprite : emptySprite;
        if (item.image) item.image->sprite = item.sprite;
    }
}

void DotSlider::Increase() {
    if (progress_ < max) progress(progress_ + 1);
}

void DotSlider::Decrease() {
    if (min < progress_) progress(progress_ - 1);
}

} // namespace tg
