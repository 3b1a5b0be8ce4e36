#pragma once

namespace tg {

class ProfileEditor;
class Scene;

// The developer panel's objects: its own canvas over everything, the four
// invisible areas of the access sequence (top, right, bottom and left edges)
// and the column of the main and crash panels, in the plain look of a
// debugging overlay.
class ProfileEditorArt {
public:
    static ProfileEditor& Add(Scene& scene);
};

} // namespace tg
