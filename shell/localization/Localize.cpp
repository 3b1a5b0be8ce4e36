#include "shell/localization/Localize.h"

#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/NativeTextShaper.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/RtlLineBreaker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tg {
namespace {

bool IsRightToLeftLanguage(const std::string& code) { return LocalizationManager::IsRightToLeft(code); }

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Alignment RightAligned(Alignment alignment) {
    switch (alignment) {
    case Alignment::UpperLeft: return Alignment::UpperRight;
    case Alignment::MiddleLeft: return Alignment::MiddleRight;
    case Alignment::LowerLeft: return Alignment::LowerRight;
    default: return alignment;
    }
}

// The text with its own rich-text tags taken out, so that no colour or sprite
// of it shows through the transparent first frame.
std::string Hidden(std::string_view text) {
    std::vector<TextSpan> spans;
    RichText::Parse(text, TextSpan{}, {}, spans);
    std::string hidden = "<color=#00000000>";
    for (const TextSpan& span : spans) hidden += span.text;
    return hidden + "</color>";
}

float SquaredDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

std::string Localize::TargetFieldInfo::ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

Localize::Localize(TargetFieldInfo target, std::string_view keyName, std::vector<StringParameter> parameters)
    : targetField(std::move(target)), isConnected(true), stringParameters(std::move(parameters)) {
    if (const LocalizationKey* key = LocalizationTable::FindKey(keyName))
        keyUId = key->id;
    else
        Log::Error("Localize:Localize() no key '" + std::string(keyName) + "'");
}

Localize::~Localize() { Unsubscribe(); }

const LocalizationKey* Localize::Key() const { return LocalizationTable::FindKeyById(keyUId); }

const StringParameter* Localize::GetStringParameter(std::string_view name) const {
    for (const StringParameter& parameter : stringParameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

void Localize::ApplyLocalization() {
    const LocalizationKey* key = Key();
    // Only texts: a picture's or a sound's path is no label text.
    if (!key || key->type != targetField.type) return;
    Component* target = targetField.Find(Owner());
    if (!target) return;
    const std::string* translation = LocalizationTable::Translate(*key);
    if (!translation) return;

    std::string text = *translation;
    std::string placeholder;
    for (const StringParameter& parameter : stringParameters) {
        placeholder.assign("{").append(parameter.name).append("}");
        ReplaceAll(text, placeholder, parameter.value);
    }
    originalText = text;

    if (!IsBlank(text)) {
        const std::string& language = LocalizationTable::CurrentLanguage();
        const bool label = targetField.Is(typeid(Text));
        // Invisible until the right-to-left layout replaces it, a frame later.
        if (label && IsRightToLeftLanguage(language)) text = Hidden(text);
        if (label && language == "hi") text = NativeTextShaper::CorrectHindi(text);
    }
    targetField.write(*target, std::move(text));
}

void Localize::SetStringParameter(std::string_view name, std::string value) {
    for (StringParameter& parameter : stringParameters) {
        if (parameter.name != name) continue;
        parameter.value = std::move(value);
        ApplyLocalization();
        return;
    }
}

void Localize::QuickConnect(std::string_view keyName) {
    const LocalizationKey* key = LocalizationTable::FindKey(keyName);
    if (!key || !isConnected || !targetField.Find(Owner())) return;
    if (key->type != targetField.type) {
        Log::Error("Localize: Can't QuickConnect to key with other type that was Connected.");
        return;
    }
    keyUId = key->id;
    ApplyLocalization();
}

void Localize::OnEnable() {
    ApplyLocalization();
    Unsubscribe();
    languageListener_ = LocalizationTable::languageChanged.Add([this](const std::string&) { ApplyLocalization(); });
}

void Localize::OnDisable() { Unsubscribe(); }

void Localize::Unsubscribe() {
    if (languageListener_) LocalizationTable::languageChanged.Remove(languageListener_);
    languageListener_ = 0;
}

bool Localize::LaysOutRightToLeft() const {
    return targetField.Is(typeid(Text)) && IsRightToLeftLanguage(LocalizationTable::CurrentLanguage());
}

// The check armed in one frame runs in the next, after that frame's updates,
// and only while the component is still enabled: a caller that has disabled it
// and written plain text meanwhile keeps its text.
void Localize::Update() {
    const std::int64_t frame = Time::frameCount();
    checkDue_ = armedFrame_ == frame - 1;
    if (LaysOutRightToLeft()) armedFrame_ = frame;
}

void Localize::LateUpdate() {
    // A blank text stays as written, and before any translation the label keeps its own.
    if (checkDue_ && LaysOutRightToLeft() && !IsBlank(originalText)) RelayoutRightToLeft();
    checkDue_ = false;
}

void Localize::RelayoutRightToLeft() {
    auto* label = static_cast<Text*>(targetField.Find(Owner()));
    if (!label) return;
    // The rect's size: its size delta when the anchors meet, and it follows a
    // stretched label's parent too.
    const Vector2 size = label->Transform().Size();
    if (label->text == lastText && SquaredDistance(size, lastSizeDelta) < 1e-10f && label->fontSize == lastFontSize)
        return;
    const bool persian = LocalizationTable::CurrentLanguage() == "fa";
    label->text = RtlLineBreaker::Break(originalText, persian,
                                        [label](std::string_view candidate) { return label->CountLines(candidate); });
    label->alignment = RightAligned(label->alignment);
    lastText = label->text;
    lastSizeDelta = size;
    lastFontSize = label->fontSize;
}

} // namespace tg
