#pragma once

#include "platform/engine/Ref.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

class InputField;
class Localize;
class SceneObject;
class Text;

// Moves the learner's progress to another device under a PIN the service
// gives out, takes it in on the other one, or deletes it. Opened from the
// account dialog's main panel.
class ManageProgressPopup : public SingletonPopup<ManageProgressPopup> {
public:
    Ref<SceneObject> mainPanel, exportPanel, importPanel, deletePanel;
    Ref<ButtonAnimated> showExportButton, showImportButton, showDeleteButton, exportButton;
    Ref<SceneObject> exportLoadingPanel, exportSuccessMessage;
    Ref<Text> exportPinText;
    Ref<Localize> exportInstructionText; // parameter "label"
    Ref<SceneObject> exportFailureMessage;
    Ref<ButtonAnimated> importButton;
    Ref<SceneObject> importLoadingPanel;
    Ref<InputField> importPinInput;
    Ref<SceneObject> importErWrongPinMessage;
    Ref<Localize> importErVersionMessage; // parameters "profile_ver" and "app_ver"
    Ref<SceneObject> importErDecodeMessage, importErUnknownMessage;
    Ref<ButtonAnimated> deleteButton;

    void Start() override;
    void Show() override;

private:
    void ShowOnly(const Ref<SceneObject>& panel);
    void ShowExport();
    void ShowImport();
    void Export();
    void Import();
    void Delete();
};

} // namespace tg
