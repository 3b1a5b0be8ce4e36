#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "shell/neighbours/Neighbours.h"

#include <string>
#include <vector>

namespace tg::test {

// A neighbour's popup as a test sees it: what it was shown with, and its
// events, which the test raises as the learner would.
class FakePopup : public Component {
public:
    Event<> OnHide, OnStartExam;
    Ref<SceneObject> priceLabel, pricePanel, startButton;
};

// Fills the neighbour entries the map and the menus use with recorders that
// write one line per call ("StartExamPopup Learn 3 0"), and empties them again.
class NeighbourRecorder {
public:
    std::vector<std::string> calls;

    NeighbourRecorder() {
        using S = ProfileEnums::SkillType;
        Neighbours::StartLessonPopup = Popup<S, int, int>("StartLessonPopup");
        Neighbours::StartExamPopup = Popup<S, int, int>("StartExamPopup");
        Neighbours::CustomLessonPopup = Popup<S>("CustomLessonPopup");
        Neighbours::LevelLockedPopup = Popup<int>("LevelLockedPopup");
        Neighbours::ReadyForExamPopup = Popup<int, int>("ReadyForExamPopup");
        Neighbours::AlphabetLessonPopup = Popup<S>("AlphabetLessonPopup");
        Neighbours::LessonDictionary = Popup<S>("LessonDictionary");
        Neighbours::PleaseRatePopup = Popup<>("PleaseRatePopup");
        Neighbours::SendMessagePopup = Popup<std::string>("SendMessagePopup");
        Neighbours::NotificationPopup = Popup<>("NotificationPopup");
        Neighbours::SyncProgressPopup = Popup<Neighbours::SyncPanel>("SyncProgressPopup");
        Neighbours::SyncProgressPopupSync = [this](bool, std::function<void(bool)>, std::function<void()> newer)
            -> std::optional<Task> { return Sync(std::move(newer)); };
    }
    ~NeighbourRecorder() {
        Neighbours::StartLessonPopup = nullptr;
        Neighbours::StartExamPopup = nullptr;
        Neighbours::CustomLessonPopup = nullptr;
        Neighbours::LevelLockedPopup = nullptr;
        Neighbours::ReadyForExamPopup = nullptr;
        Neighbours::AlphabetLessonPopup = nullptr;
        Neighbours::LessonDictionary = nullptr;
        Neighbours::PleaseRatePopup = nullptr;
        Neighbours::SendMessagePopup = nullptr;
        Neighbours::NotificationPopup = nullptr;
        Neighbours::SyncProgressPopup = nullptr;
        Neighbours::SyncProgressPopupSync = nullptr;
    }

    // The popup of that name under the layer, once made.
    static FakePopup* Find(SceneObject& layer, const std::string& name) {
        SceneObject* object = layer.Find(name);
        return object ? object->GetComponent<FakePopup>() : nullptr;
    }

    double syncSeconds = 2; // how long one upload takes

private:
    static std::string Text(ProfileEnums::SkillType skill) { return ProfileEnums::SkillName(skill); }
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(Neighbours::SyncPanel panel) { return std::to_string(static_cast<int>(panel)); }

    template <typename... A>
    std::function<NeighbourPopup<A...>(SceneObject&)> Popup(std::string name) {
        return [this, name](SceneObject& layer) {
            FakePopup* popup = Find(layer, name);
            if (!popup) popup = &SceneObject::Create(layer, name).AddComponent<FakePopup>();
            NeighbourPopup<A...> face;
            face.popup = popup;
            face.OnHide = &popup->OnHide;
            face.OnStartExam = &popup->OnStartExam;
            face.priceLabel = popup->priceLabel;
            face.pricePanel = popup->pricePanel;
            face.startButton = popup->startButton;
            Ref<FakePopup> ref(popup);
            face.Hide = [this, ref, name] {
                calls.push_back(name + " hide");
                if (ref) ref->OnHide.Invoke();
            };
            face.Show = [this, name](A... args) {
                std::string line = name;
                ((line += " " + Text(args)), ...);
                calls.push_back(line);
            };
            return face;
        };
    }

    Task Sync(std::function<void()>) {
        calls.push_back("sync");
        co_await Wait::Seconds(syncSeconds);
        calls.push_back("sync done");
    }
};

} // namespace tg::test
