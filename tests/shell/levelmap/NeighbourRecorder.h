/*
 * Takes the place of the popups and the sync that the map and the menus reach through the
 * Neighbours entries, so that a test can read one ordered list of calls. The constructor puts
 * factories into the entries; a factory finds or makes a FakePopup under the given layer and
 * returns a face whose Show and Hide write to that list. The factories hold a pointer to the
 * recorder, so it must stay where it is until its destructor empties the entries.
 */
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
    // Nothing here fills these, so a face carries empty references unless a test sets them before
    // the face is made.
    Ref<SceneObject> priceLabel, pricePanel, startButton;
};

// Fills the neighbour entries the map and the menus use with recorders that
// write one line per call ("StartExamPopup Learn 3 0"), and empties them again.
class NeighbourRecorder {
public:
    std::vector<std::string> calls;

    NeighbourRecorder() {
        using S = ProfileEnums::SkillType;
        Fill(Neighbours::StartLessonPopup, Popup<S, int, int>("StartLessonPopup"));
        Fill(Neighbours::StartExamPopup, Popup<S, int, int>("StartExamPopup"));
        Fill(Neighbours::CustomLessonPopup, Popup<S>("CustomLessonPopup"));
        Fill(Neighbours::LevelLockedPopup, Popup<int>("LevelLockedPopup"));
        Fill(Neighbours::ReadyForExamPopup, Popup<int, int>("ReadyForExamPopup"));
        Fill(Neighbours::AlphabetLessonPopup, Popup<S>("AlphabetLessonPopup"));
        Fill(Neighbours::LessonDictionary, Popup<S>("LessonDictionary"));
        Fill(Neighbours::PleaseRatePopup, Popup<>("PleaseRatePopup"));
        Fill(Neighbours::SendMessagePopup, Popup<std::string>("SendMessagePopup"));
        Fill(Neighbours::NotificationPopup, Popup<>("NotificationPopup"));
        Fill(Neighbours::CrossPromoPopup, Popup<>("CrossPromoPopup"));
        Fill(Neighbours::TovrikPromoPopup, Popup<Sprite>("TovrikPromoPopup"));
        Fill(Neighbours::SyncProgressPopup, Popup<Neighbours::SyncPanel>("SyncProgressPopup"));
        Fill(Neighbours::SyncProgressPopupSync,
             std::function<std::optional<Task>(bool, std::function<void(bool)>, std::function<void()>)>(
                 [this](bool, std::function<void(bool)>, std::function<void()>) -> std::optional<Task> {
                     // The arguments are dropped and neither callback is called; the task itself
                     // is what a caller can wait for.
                     return Sync();
                 }));
    }
    ~NeighbourRecorder() {
        for (const auto& empty : empties_) empty();
    }

    // The popup of that name under the layer, once made.
    static FakePopup* Find(SceneObject& layer, const std::string& name) {
        SceneObject* object = layer.Find(name);
        return object ? object->GetComponent<FakePopup>() : nullptr;
    }

    double syncSeconds = 2; // how long one upload takes
    std::vector<std::function<void()>> empties_;

private:
    static std::string Text(ProfileEnums::SkillType skill) { return ProfileEnums::SkillName(skill); }
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(const std::string& value) { return value; }
    // Every sprite is written as the same word, so a line shows that one was passed but not which.
    static std::string Text(const Sprite&) { return "banner"; }
    static std::string Text(Neighbours::SyncPanel panel) { return std::to_string(static_cast<int>(panel)); }

    template <typename... A>
    std::function<NeighbourPopup<A...>(SceneObject&)> Popup(std::string name) {
        return [this, name](SceneObject& layer) {
            // A popup already under the layer is used again, so handlers added to its events last
            // from one showing to the next.
            FakePopup* popup = Find(layer, name);
            if (!popup) popup = &SceneObject::Create(layer, name).AddComponent<FakePopup>();
            NeighbourPopup<A...> face;
            face.popup = popup;
            // These point into the component, so they hold no longer than the popup does.
            face.OnHide = &popup->OnHide;
            face.OnStartExam = &popup->OnStartExam;
            face.priceLabel = popup->priceLabel;
            face.pricePanel = popup->pricePanel;
            face.startButton = popup->startButton;
            // Hide may be called after the popup has gone; the Ref then reads as empty, and the
            // line is written without an event.
            Ref<FakePopup> ref(popup);
            face.Hide = [this, ref, name] {
                // Written before the event is raised, so calls made by its listeners are listed
                // after the hide.
                calls.push_back(name + " hide");
                if (ref) ref->OnHide.Invoke();
            };
            face.Show = [this, name](A... args) {
                // Arguments follow the name in order, each after a space; with none the line is
                // the bare name.
                std::string line = name;
                ((line += " " + Text(args)), ...);
                calls.push_back(line);
            };
            return face;
        };
    }

    template <typename Entry, typename F>
    void Fill(Entry& entry, F function) {
        entry = std::move(function);
        // Captures the entry by reference, which works because the entries live outside the
        // recorder and outlast it.
        empties_.push_back([&entry] { entry = nullptr; });
    }

    Task Sync() {
        calls.push_back("sync");
        // syncSeconds is read when the sync gets here, so a test can change it beforehand.
        co_await Wait::Seconds(syncSeconds);
        calls.push_back("sync done");
    }
};

} // namespace tg::test
